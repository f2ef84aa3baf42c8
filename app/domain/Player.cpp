/*
 * Maps each player to its fixed strings; each function tests for kQvod and gives the Baidu value
 * otherwise.
 */
#include "app/domain/Player.h"

namespace app::domain {

std::string_view LinkPrefix(Player player) {
    return player == Player::kQvod ? "qvod://" : "bdhd://";
}

std::string_view SourceTag(Player player) {
    return player == Player::kQvod ? "qvod" : "baidu";
}

Player PlayerForTag(std::string_view tag) {
    // Any tag but exactly "qvod", empty or unknown ones included, means the Baidu player.
    return tag == "qvod" ? Player::kQvod : Player::kBaidu;
}

std::string_view SeedExtension(Player player) {
    return player == Player::kQvod ? ".qsed" : ".bsed";
}

std::string_view SeedFolderName(Player player) {
    return player == Player::kQvod ? "qsed" : "bdhd";
}

}  // namespace app::domain
