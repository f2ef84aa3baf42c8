#include "app/domain/OnlinePlayAddress.h"

#include "app/domain/EpisodeLink.h"
#include "app/domain/PercentEncoding.h"
#include "platform/text/CharsetConverter.h"

namespace app::domain {

std::string PercentEncodeGbk(std::string_view text) {
    return PercentEncode(platform::text::ConvertCharset(text, "utf-8", "gb2312"), "*,-./@_");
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

}  // namespace app::domain
