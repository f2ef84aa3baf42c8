// Conversions between the program's UTF-8 texts and UTF-16. Malformed input (a bad or truncated
// UTF-8 sequence, an unpaired surrogate) becomes U+FFFD; nothing fails.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Appends the UTF-8 bytes of one scalar value.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace platform::text
