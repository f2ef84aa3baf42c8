/*
 * Replaces the markup characters one by one, and the quotation marks only with kEscaped: with
 * kKept, a<"b" becomes a&lt;"b".
 */
#include "searchd/MarkupEscape.h"

namespace searchd {

std::string EscapeMarkup(std::string_view text, Quotes quotes) {
    const bool escapeQuotes = quotes == Quotes::kEscaped;
    std::string escaped;
    // Reserved at the input size, the least the result can take.
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '&') {
            escaped += "&amp;";
        } else if (c == '<') {
            escaped += "&lt;";
        } else if (c == '>') {
            escaped += "&gt;";
        } else if (c == '"' && escapeQuotes) {
            escaped += "&quot;";
        } else if (c == '\'' && escapeQuotes) {
            escaped += "&#39;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace searchd
