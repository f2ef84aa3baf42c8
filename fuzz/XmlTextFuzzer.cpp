// Escaping and decoding XML text. Decoding never lengthens a text and keeps valid UTF-8 valid (a
// reference to a character XML does not allow becomes U+FFFD); an escaped text decodes to itself.
#include <string>

#include "app/text/XmlText.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string decoded = app::text::DecodeXmlReferences(text);
    FUZZ_CHECK(decoded.size() <= text.size());
    FUZZ_CHECK(!fuzz::IsValidUtf8(text) || fuzz::IsValidUtf8(decoded));

    const std::string escaped = app::text::XmlEscape(text);
    FUZZ_CHECK(escaped.find_first_of("<>") == std::string::npos);
    FUZZ_CHECK(app::text::DecodeXmlReferences(escaped) == text);
    return 0;
}
