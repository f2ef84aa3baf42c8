// The address that asks the suggestion service for completions of a keyword.
#pragma once

#include <string>
#include <string_view>

namespace app::domain {

// The keyword as UTF-8 with every byte but the letters, the digits and "-_.!~*'()"
// percent-encoded; any text encodes, quotation marks included.
std::string EncodeUriComponent(std::string_view text);

// "http://<host>/su?wd=<encoded keyword>&p=3&cb=a&t=b".
std::string SuggestionAddress(std::string_view host, std::string_view keyword);

}  // namespace app::domain
