#include "app/domain/SeedFile.h"

#include "app/text/XmlText.h"
#include "platform/text/CharsetConverter.h"
#include "platform/text/Unicode.h"

namespace app::domain {
namespace {

// The QVOD player reads the file as GBK whatever its declaration says.
constexpr std::string_view kQvodHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qsed version=\"5.2.99.0\"><entry><ref href=\"";
constexpr std::string_view kQvodTail = "\"/></entry></qsed>\r\n";
constexpr std::string_view kBaiduHead =
    "{\r\n\"bsed\":{\"version\":\"1,14,0,69\",\r\n\t\"seeds_href\":{\"bdhd\":\"";
constexpr std::string_view kBaiduTail = "\"\r\n\t\t\t\t}\r\n\t}\r\n}";

// Escaped text also stays inside the double-quoted attribute.
std::string XmlAttributeText(std::string_view text) {
    std::string out;
    for (char c : text::XmlEscape(platform::text::WithoutControlsOrOverrides(text))) {
        if (c == '"') {
            out += "&quot;";
        } else {
            out += c;
        }
    }
    return out;
}

// Markup characters are written as escapes, so that a desktop that sniffs the file's type never
// takes it for a web page; every other character keeps its bytes.
std::string StringLiteralText(std::string_view text) {
    std::string out;
    for (char c : platform::text::WithoutControlsOrOverrides(text)) {
        switch (c) {
            case '<':
                out += "\\u003c";
                break;
            case '>':
                out += "\\u003e";
                break;
            case '&':
                out += "\\u0026";
                break;
            case '"':
            case '\\':
                out += '\\';
                out += c;
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string SeedFileBytes(Player player, std::string_view link) {
    const std::string text =
        player == Player::kQvod ? std::string(kQvodHead) + XmlAttributeText(link) + std::string(kQvodTail)
                                : std::string(kBaiduHead) + StringLiteralText(link) + std::string(kBaiduTail);
    return platform::text::ConvertCharset(text, "utf-8", "gb2312");
}

}  // namespace app::domain
