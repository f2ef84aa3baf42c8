// The contents of the seed files the players open: a QVOD seed file (".qsed", XML) or a Baidu
// Player seed file (".bsed", JSON-like text), each holding one episode link.
#pragma once

#include <string>
#include <string_view>

#include "app/domain/Player.h"

namespace app::domain {

// The seed file's bytes in GBK, without a byte-order mark, lines ending in CR LF. The link is
// escaped for the file's syntax (XML attribute or string literal; in the string literal "<", ">"
// and "&" are also written as "\u003c", "\u003e" and "\u0026") and loses its control characters
// and direction overrides (WithoutControlsOrOverrides); a character GBK lacks becomes "?".
std::string SeedFileBytes(Player player, std::string_view link);

}  // namespace app::domain
