/*
 * Cleans a name from the network in passes. Invalid UTF-8 is replaced first, then the characters
 * are filtered as UTF-16 code units. Leading and trailing blanks and dots are trimmed, the name is
 * cut to kMaxSafeNameBytes, and it is trimmed again.
 */
#include "app/domain/SafeFileName.h"

#include "platform/text/Unicode.h"

namespace app::domain {
namespace {

constexpr std::string_view kUnnamed = "未命名";

bool IsReserved(char16_t c) {
    // Only ASCII code units are looked up, so the narrowing cast cannot turn a wider unit into a
    // reserved byte.
    return c < 0x80 && std::string_view("/\\<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos;
}

// Controls, and the invisible characters that change how a name reads (zero widths, direction
// marks, embeddings, overrides and isolates, the byte-order mark).
bool IsHidden(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

std::string_view Trimmed(std::string_view name) {
    const std::size_t first = name.find_first_not_of(" .");
    if (first == std::string_view::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(" .") - first + 1);
}

std::string PlainCharacters(std::string_view name) {
    std::u16string plain;
    for (char16_t c : platform::text::Utf8ToUtf16(platform::text::ValidUtf8(name))) {
        if (IsReserved(c)) {
            plain += u'_';
        } else if (!IsHidden(c)) {
            plain += c;
        }
    }
    return platform::text::Utf16ToUtf8(plain);
}

}  // namespace

std::string SafeFileName(std::string_view name) {
    const std::string plain = PlainCharacters(name);
    // Trimming again after the cut removes a blank or dot the cut left at the end, such as a space
    // just before the 200th byte.
    const std::string_view bounded = Trimmed(platform::text::Utf8Prefix(Trimmed(plain), kMaxSafeNameBytes));
    return bounded.empty() ? std::string(kUnnamed) : std::string(bounded);
}

}  // namespace app::domain
