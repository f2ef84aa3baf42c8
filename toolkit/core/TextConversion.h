// Conversions between the program's own text encoding (UTF-8) and the wide text (UTF-16) that
// fonts and text layout take.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// Bytes that are not valid UTF-8 become U+FFFD, one per byte.
std::u16string AnsiToWide(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string WideToAnsi(std::u16string_view text);

}  // namespace toolkit
