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
    // The callback name is used when it is a plain script identifier, "a" otherwise.
    static std::string Script(std::string_view callback, std::string_view keyword,
                              const std::vector<std::string>& suggestions);
};

}  // namespace searchd
