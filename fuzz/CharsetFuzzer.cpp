// Charset conversion and the UTF-8 helpers. Whatever the bytes: ValidUtf8 gives valid UTF-8, keeps
// valid UTF-8 as it is and changes nothing the second time; a text taken to GBK and back is valid
// UTF-8 that goes to the same GBK bytes again; a GBK text read as UTF-8 is valid UTF-8; UTF-16 round
// trips valid UTF-8; a UTF-8 prefix is a prefix within its bound that cuts no character apart.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/text/CharsetConverter.h"
#include "platform/text/Unicode.h"

namespace {

using platform::text::ConvertCharset;

void CheckValidUtf8(std::string_view text) {
    const std::string valid = platform::text::ValidUtf8(text);
    FUZZ_CHECK(fuzz::IsValidUtf8(valid));
    FUZZ_CHECK(platform::text::ValidUtf8(valid) == valid);
    FUZZ_CHECK(!fuzz::IsValidUtf8(text) || valid == text);
    FUZZ_CHECK(platform::text::Utf16ToUtf8(platform::text::Utf8ToUtf16(valid)) == valid);
    FUZZ_CHECK(platform::text::Utf8ToUtf16(text).size() <= text.size());
}

void CheckGbkRoundTrip(std::string_view text) {
    const std::string gbk = ConvertCharset(text, "utf-8", "gb2312");
    const std::string back = ConvertCharset(gbk, "gb2312", "utf-8");
    FUZZ_CHECK(gbk.find('\0') == std::string::npos);
    FUZZ_CHECK(fuzz::IsValidUtf8(back));
    FUZZ_CHECK(ConvertCharset(back, "utf-8", "gb2312") == gbk);
    FUZZ_CHECK(fuzz::IsValidUtf8(ConvertCharset(text, "gb2312", "utf-8")));
}

void CheckPrefix(std::string_view text, size_t maxBytes) {
    const std::string_view prefix = platform::text::Utf8Prefix(text, maxBytes);
    FUZZ_CHECK(prefix.size() <= maxBytes);
    FUZZ_CHECK(text.starts_with(prefix));
    FUZZ_CHECK(prefix.size() + 3 >= std::min(maxBytes, text.size()));
    FUZZ_CHECK(!fuzz::IsValidUtf8(text) || fuzz::IsValidUtf8(prefix));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckValidUtf8(text);
    CheckGbkRoundTrip(text);
    CheckPrefix(text, data[0]);
    return 0;
}
