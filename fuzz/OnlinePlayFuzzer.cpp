// The online-play address. Input: one byte (bit 0 puts "qvod://" before the rest, so that most
// inputs are links), then the link. The address is the page's address with exactly the three query
// parameters; each value holds only the kept bytes and "%" with two upper-case hexadecimal digits,
// and decodes to the GBK bytes of its field. PercentEncodeGbk keeps the same promise for any text.
#include <string>

#include "app/domain/EpisodeLink.h"
#include "app/domain/OnlinePlayAddress.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/CharsetConverter.h"

namespace {

constexpr std::string_view kHost = "127.0.0.1:18086";

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

bool IsKept(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("*,-./@_").find(c) != std::string_view::npos;
}

// The bytes a percent-encoded value stands for; fails the run on any byte outside the kept set
// that is not escaped.
std::string PercentDecode(std::string_view encoded) {
    std::string bytes;
    for (size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] != '%') {
            FUZZ_CHECK(IsKept(encoded[at]));
            bytes += encoded[at];
            continue;
        }
        FUZZ_CHECK(at + 2 < encoded.size() && HexValue(encoded[at + 1]) >= 0 &&
                   HexValue(encoded[at + 2]) >= 0);
        const int byte = HexValue(encoded[at + 1]) * 16 + HexValue(encoded[at + 2]);
        // Bytes of the kept set are never escaped: one way to write each value.
        FUZZ_CHECK(!IsKept(static_cast<char>(byte)));
        bytes += static_cast<char>(byte);
        at += 2;
    }
    return bytes;
}

void CheckEncoded(std::string_view encoded, std::string_view text) {
    FUZZ_CHECK(PercentDecode(encoded) == platform::text::ConvertCharset(text, "utf-8", "gb2312"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckEncoded(app::domain::PercentEncodeGbk(rest), rest);

    const std::string link = (data[0] & 1 ? "qvod://" : "") + std::string(rest);
    const std::optional<std::string> address = app::domain::OnlinePlayAddress(kHost, link);
    const auto fields = app::domain::ParseEpisodeLink(link, app::domain::Player::kQvod);
    FUZZ_CHECK(address.has_value() == fields.has_value());
    if (!address) {
        return 0;
    }
    const std::string start = "http://" + std::string(kHost) + "/qvod/index.php?s=";
    FUZZ_CHECK(address->starts_with(start));
    std::string_view query = std::string_view(*address).substr(start.size());
    const size_t hash = query.find("&h=");
    FUZZ_CHECK(hash != std::string_view::npos);
    const size_t name = query.find("&f=", hash + 3);
    FUZZ_CHECK(name != std::string_view::npos);
    CheckEncoded(query.substr(0, hash), fields->size);
    CheckEncoded(query.substr(hash + 3, name - hash - 3), fields->hash);
    CheckEncoded(query.substr(name + 3), fields->fileName);
    return 0;
}
