// Conversions between the program's UTF-8 texts and UTF-16. Malformed input (a bad or truncated
// UTF-8 sequence, an unpaired surrogate) becomes U+FFFD; nothing fails.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// The text with every invalid UTF-8 sequence replaced by U+FFFD, one for each byte it cannot use.
// Keeps no state, so any number of threads may call it at once.
std::string ValidUtf8(std::string_view text);
// Decodes the scalar value at text[i] and moves i past it; a malformed sequence gives U+FFFD and moves
// i one byte on. i must be inside the text.
char32_t DecodeUtf8(std::string_view text, std::size_t& i);
// The text without the characters that must not reach the screen or the clipboard from outside:
// the C0 and C1 controls, DEL, and the bidirectional embeddings, overrides and isolates (U+202A to
// U+202E, U+2066 to U+2069) that make a text read otherwise than it is ("exe" shown as "gpj").
// The result is valid UTF-8: each byte the text cannot use becomes U+FFFD, as in ValidUtf8.
std::string WithoutControlsOrOverrides(std::string_view text);
// The same written into out, replacing what it held: a caller that cleans many texts one after
// another reuses one buffer.
void AssignWithoutControlsOrOverrides(std::string& out, std::string_view text);
// Appends the UTF-8 bytes of one scalar value.
void AppendUtf8(std::string& out, char32_t c);
// The longest start of the text of at most maxBytes bytes that does not end inside a character
// (a cut backs off over at most three continuation bytes, the tail of one character).
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace platform::text
