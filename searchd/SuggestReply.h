// The suggestion service's reply: a script text that calls the function named by the request,
//   a({q:"keyword",p:false,s:["first","second"]});
// in GBK. Quotation marks, backslashes and control characters inside the strings are escaped before
// the text is converted, so a GBK trail byte that happens to be a backslash is never doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace searchd {

class SuggestReply {
  public:
    // What follows the function's name, "({q:...});", in GBK: the same for every caller with the
    // keyword, so that it can be cached.
    static std::string Arguments(std::string_view keyword, const std::vector<std::string>& suggestions);
    // The script calling the function named by callback when it is a plain script identifier, "a"
    // otherwise (an identifier is ASCII, the same in GBK).
    static std::string Script(std::string_view callback, std::string_view arguments);
};

}  // namespace searchd
