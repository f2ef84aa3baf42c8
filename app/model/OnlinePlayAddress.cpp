#include "app/model/OnlinePlayAddress.h"

#include "app/model/EpisodeLink.h"
#include "platform/text/CharsetConverter.h"

namespace app::model {
namespace {

bool KeptUnencoded(unsigned char byte) {
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
        return true;
    }
    return std::string_view("*,-./@_").find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

std::string PercentEncodeGbk(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char byte : platform::text::ConvertCharset(text, "utf-8", "gb2312")) {
        if (KeptUnencoded(byte)) {
            encoded += static_cast<char>(byte);
            continue;
        }
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 0x0F];
    }
    return encoded;
}

std::optional<std::string> OnlinePlayAddress(std::string_view host, std::string_view link) {
    const std::optional<EpisodeLinkFields> fields = ParseEpisodeLink(link, Player::kQvod);
    if (!fields) {
        return std::nullopt;
    }
    // The size and the hash are digits and letters in every link the service gives; encoding them
    // as well keeps a stray "&" or "#" from changing the query.
    return "http://" + std::string(host) + "/qvod/index.php?s=" + PercentEncodeGbk(fields->size) +
           "&h=" + PercentEncodeGbk(fields->hash) + "&f=" + PercentEncodeGbk(fields->fileName);
}

}  // namespace app::model
