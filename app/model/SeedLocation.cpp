/*
 * Picks the folder that seed files go into and the path of a link's seed file. That folder is the
 * program's folder when it is writable, otherwise the user's data folder; the player's subfolder
 * and a safe file name go under it.
 */
#include "app/model/SeedLocation.h"

#include <unistd.h>

#include <cstdlib>

#include "app/model/EpisodeLink.h"
#include "app/model/SafeFileName.h"

namespace app::model {
namespace {

constexpr std::string_view kDataFolderName = "searcher";

std::filesystem::path UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, and the HOME-based folder is used instead.
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / kDataFolderName;
    }
    const char* home = std::getenv("HOME");
    // With HOME unset the path starts empty, which gives the relative ".local/share/searcher".
    return std::filesystem::path(home ? home : "") / ".local" / "share" / kDataFolderName;
}

}  // namespace

std::filesystem::path SeedBaseFolder(const std::filesystem::path& programFolder) {
    // Only write access decides. When the check fails for any reason, a missing folder included,
    // the user's data folder is used.
    if (access(programFolder.c_str(), W_OK) == 0) {
        return programFolder;
    }
    return UserDataFolder();
}

std::filesystem::path SeedFolder(Player player, const std::filesystem::path& base) {
    return base / SeedFolderName(player);
}

std::optional<std::string> SeedFileName(Player player, std::string_view link) {
    const std::optional<EpisodeLinkFields> fields = ParseEpisodeLink(link, player);
    if (!fields) {
        return std::nullopt;
    }
    return SafeFileName(fields->fileName) + std::string(SeedExtension(player));
}

std::optional<std::filesystem::path> SeedFilePath(Player player, const std::filesystem::path& base,
                                                  std::string_view link) {
    const std::optional<std::string> name = SeedFileName(player, link);
    if (!name) {
        return std::nullopt;
    }
    return SeedFolder(player, base) / *name;
}

}  // namespace app::model
