// The suggestion service's reply: a GBK script text that calls a function with an object whose
// member s is the array of suggestions, as in a({q:"x",p:false,s:["x1","x2"]});
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::domain {

// The suggestions of the reply in UTF-8, in order. The array's strings are read as script string
// literals, so a comma, an escaped quotation mark or a backslash inside a suggestion stays in it;
// control characters and direction overrides are dropped (WithoutControlsOrOverrides). A reply whose array is
// missing, unterminated or holds anything but strings gives no suggestions.
std::vector<std::string> ParseSuggestionReply(std::string_view gbkReply);

}  // namespace app::domain
