/*
 * Percent-encodes a keyword after making it valid UTF-8, and puts it into the suggestion service's
 * query address. The host is inserted as given.
 */
#include "app/domain/SuggestionRequest.h"

#include "app/domain/PercentEncoding.h"
#include "platform/text/Unicode.h"

namespace app::domain {

std::string EncodeUriComponent(std::string_view text) {
    return PercentEncode(platform::text::ValidUtf8(text), "-_.!~*'()");
}

std::string SuggestionAddress(std::string_view host, std::string_view keyword) {
    return "http://" + std::string(host) + "/su?wd=" + EncodeUriComponent(keyword) + "&p=3&cb=a&t=b";
}

}  // namespace app::domain
