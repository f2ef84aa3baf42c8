// Where the seed files for playing go: the folder "qsed" or "bdhd" under a base folder, which is
// the program's folder when the program runs from where it was built and may write there, and
// otherwise the user's data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/domain/Player.h"

namespace app::domain {

// The program's folder when it is writable and not an installed program's ("PREFIX/lib/searcher");
// otherwise "$XDG_DATA_HOME/searcher", or "$HOME/.local/share/searcher" when XDG_DATA_HOME is unset
// or not absolute (the account's home folder standing in for an unset or relative HOME). Always an
// absolute path for an absolute program folder.
std::filesystem::path SeedBaseFolder(const std::filesystem::path& programFolder);

// base/"qsed" or base/"bdhd".
std::filesystem::path SeedFolder(Player player, const std::filesystem::path& base);

// The link's file name field made safe (SafeFileName) with the player's extension; nothing when
// the link is not one of the player's links.
std::optional<std::string> SeedFileName(Player player, std::string_view link);

// The seed file of the link inside the player's folder under base; always directly inside it.
std::optional<std::filesystem::path> SeedFilePath(Player player, const std::filesystem::path& base,
                                                  std::string_view link);

}  // namespace app::domain
