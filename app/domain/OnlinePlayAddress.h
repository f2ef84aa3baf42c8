// The address of the online-play page for a QVOD link: the page's query carries the link's size,
// hash and file name, each percent-encoded over its GBK bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app::domain {

// Every byte of the text's GBK form except "*,-./", the digits, "@", the ASCII letters and "_"
// written as "%" and two upper-case hexadecimal digits. A character GBK lacks becomes "?" first.
std::string PercentEncodeGbk(std::string_view text);

// "http://<host>/qvod/index.php?s=<size>&h=<hash>&f=<file name>"; nothing when the link is not a
// QVOD link with a size, a hash and a file name field.
std::optional<std::string> OnlinePlayAddress(std::string_view host, std::string_view link);

}  // namespace app::domain
