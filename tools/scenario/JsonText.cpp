/*
 * Builds JSON text by hand. JsonString escapes a string after ValidUtf8 has converted it,
 * JsonStrings joins such literals into an array, and HexBytes spells out raw bytes.
 */
#include "tools/scenario/JsonText.h"

#include <cstdio>

#include "platform/text/CharsetConverter.h"

namespace scenario {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    // Escaping goes byte by byte over the converted text. Bytes of 0x80 and above fall to the
    // default branch and are copied as they are, so multi-byte UTF-8 sequences stay whole.
    for (const char c : platform::text::ValidUtf8(text)) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string JsonStrings(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (const std::string& text : texts) {
        // Before the first element only the opening bracket is there, so a size above 1 means a
        // comma is due.
        if (out.size() > 1) {
            out += ",";
        }
        out += JsonString(text);
    }
    return out + "]";
}

std::string JsonBool(bool value) {
    return value ? "true" : "false";
}

std::string HexBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        // High nibble first: byte 0xA5 gives 'a' then '5'.
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

}  // namespace scenario
