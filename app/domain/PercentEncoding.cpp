/*
 * Percent-encodes byte by byte, keeping ASCII letters, digits and the caller's bytes as they are.
 */
#include "app/domain/PercentEncoding.h"

namespace app::domain {
namespace {

bool IsAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string PercentEncode(std::string_view bytes, std::string_view kept) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : bytes) {
        if (IsAlphanumeric(c) || kept.find(c) != std::string_view::npos) {
            encoded += c;
            continue;
        }
        // The byte is read unsigned so its two halves index kHex; 0xC4 becomes "%C4" even where
        // char is signed.
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 0x0F];
    }
    return encoded;
}

}  // namespace app::domain
