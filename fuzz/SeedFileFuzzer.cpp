// Seed file contents. Input: one byte choosing the player, then the link. The file is the player's
// frame around the link, in GBK; read back (the QVOD file as XML, the Baidu Player file's string
// literal unescaped) the link is exactly what the player should get: the link less its control
// characters and direction overrides, with "?" for a character GBK lacks. The Baidu Player file
// holds no markup character.
#include <pugixml.hpp>

#include <string>

#include "app/domain/SeedFile.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/CharsetConverter.h"
#include "platform/text/Unicode.h"

namespace {

using app::domain::Player;
using platform::text::ConvertCharset;

std::string QvodLink(const std::string& file) {
    pugi::xml_document document;
    FUZZ_CHECK(document.load_buffer(file.data(), file.size(), pugi::parse_default, pugi::encoding_utf8));
    const pugi::xml_node ref = document.child("qsed").child("entry").child("ref");
    FUZZ_CHECK(ref && ref.attribute("href"));
    return ref.attribute("href").value();
}

std::string BaiduLink(const std::string& file) {
    constexpr std::string_view kBefore = "\"bdhd\":\"";
    constexpr std::string_view kAfter = "\"\r\n\t\t\t\t}\r\n\t}\r\n}";
    const size_t start = file.find(kBefore);
    FUZZ_CHECK(start != std::string::npos && file.ends_with(kAfter));
    const std::string_view literal = std::string_view(file).substr(
        start + kBefore.size(), file.size() - kAfter.size() - start - kBefore.size());
    FUZZ_CHECK(literal.find_first_of("<>&") == std::string_view::npos);
    std::string link;
    for (size_t at = 0; at < literal.size(); ++at) {
        FUZZ_CHECK(literal[at] != '"');
        if (literal.substr(at, 2) == "\\u") {
            const std::string_view escape = literal.substr(at, 6);
            FUZZ_CHECK(escape == "\\u003c" || escape == "\\u003e" || escape == "\\u0026");
            link += escape == "\\u003c" ? '<' : escape == "\\u003e" ? '>' : '&';
            at += 5;
            continue;
        }
        if (literal[at] == '\\') {
            ++at;
            FUZZ_CHECK(at < literal.size() && (literal[at] == '"' || literal[at] == '\\'));
        }
        link += literal[at];
    }
    return link;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const Player player = (data[0] & 1) ? Player::kBaidu : Player::kQvod;
    const std::string_view link(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string bytes = app::domain::SeedFileBytes(player, link);
    FUZZ_CHECK(bytes.find('\0') == std::string::npos);
    const std::string file = ConvertCharset(bytes, "gb2312", "utf-8");
    FUZZ_CHECK(ConvertCharset(file, "utf-8", "gb2312") == bytes);

    const std::string expected =
        ConvertCharset(ConvertCharset(platform::text::WithoutControlsOrOverrides(link), "utf-8", "gb2312"),
                       "gb2312", "utf-8");
    FUZZ_CHECK((player == Player::kQvod ? QvodLink(file) : BaiduLink(file)) == expected);
    return 0;
}
