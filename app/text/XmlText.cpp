#include "app/text/XmlText.h"

#include <charconv>
#include <optional>

#include "platform/text/Unicode.h"

namespace app::text {
namespace {

// The longest reference body this decodes: "#x" and eight hexadecimal digits.
constexpr std::size_t kLongestReference = 10;

constexpr std::string_view kEntities[][2] = {
    {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"},
};

bool IsXmlChar(unsigned long c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The character a numeric reference body ("#38", "#x26") stands for; nothing when it is malformed.
std::optional<char32_t> NumericReference(std::string_view body) {
    body.remove_prefix(1);
    int base = 10;
    if (!body.empty() && (body.front() == 'x' || body.front() == 'X')) {
        base = 16;
        body.remove_prefix(1);
    }
    if (body.empty() || body.size() > 8) {
        return std::nullopt;
    }
    unsigned long value = 0;
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value, base);
    if (error != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return IsXmlChar(value) ? static_cast<char32_t>(value) : U'\uFFFD';
}

}  // namespace

std::string XmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string DecodeXmlReferences(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        size_t amp = text.find('&', at);
        if (amp == std::string_view::npos) {
            break;
        }
        // The ";" is looked for only as far as a reference can reach, so that a long run of "&"
        // without one costs one pass, not one pass per "&".
        size_t semicolon = text.substr(0, amp + 2 + kLongestReference).find(';', amp + 1);
        if (semicolon == std::string_view::npos) {
            out.append(text.substr(at, amp + 1 - at));
            at = amp + 1;
            continue;
        }
        out.append(text.substr(at, amp - at));
        std::string_view body = text.substr(amp + 1, semicolon - amp - 1);
        at = semicolon + 1;
        if (!body.empty() && body.front() == '#') {
            if (auto c = NumericReference(body)) {
                platform::text::AppendUtf8(out, *c);
                continue;
            }
        }
        bool named = false;
        for (const auto& [name, value] : kEntities) {
            if (body == name) {
                out += value;
                named = true;
                break;
            }
        }
        if (!named) {
            // Not a reference: keep the ampersand and go on right after it.
            out += '&';
            at = amp + 1;
        }
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace app::text
