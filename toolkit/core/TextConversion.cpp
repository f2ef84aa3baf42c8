/*
 * Both conversions hand the text straight to the platform's UTF-8 and UTF-16 converters.
 */
#include "toolkit/core/TextConversion.h"

#include "platform/text/Unicode.h"

namespace toolkit {

std::u16string AnsiToWide(std::string_view text) {
    return platform::text::Utf8ToUtf16(text);
}

std::string WideToAnsi(std::u16string_view text) {
    return platform::text::Utf16ToUtf8(text);
}

}  // namespace toolkit
