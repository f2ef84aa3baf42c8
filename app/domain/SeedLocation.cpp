#include "app/domain/SeedLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "app/domain/EpisodeLink.h"
#include "app/domain/SafeFileName.h"

namespace app::domain {
namespace {

constexpr std::string_view kDataFolderName = "searcher";
// packaging/CMakeLists.txt installs the program into PREFIX/lib/searcher.
constexpr std::string_view kInstalledParentName = "lib";
constexpr std::string_view kInstalledFolderName = "searcher";

// The folder an environment variable names, when it is set to an absolute path.
std::optional<std::filesystem::path> AbsoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !std::filesystem::path(value).is_absolute()) {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

// HOME, or the home folder of the user's account entry when HOME is unusable.
std::filesystem::path HomeFolder() {
    if (std::optional<std::filesystem::path> home = AbsoluteFolder("HOME")) {
        return *home;
    }
    const passwd* account = getpwuid(getuid());
    return account && account->pw_dir ? std::filesystem::path(account->pw_dir) : std::filesystem::path("/");
}

std::filesystem::path UserDataFolder() {
    if (std::optional<std::filesystem::path> dataHome = AbsoluteFolder("XDG_DATA_HOME")) {
        return *dataHome / kDataFolderName;
    }
    return HomeFolder() / ".local" / "share" / kDataFolderName;
}

// An installed program's folder is no place for files: it may be writable (an installation into the
// user's own ~/.local) and is still the installation's, which removing the package takes away.
bool IsInstalledProgramFolder(const std::filesystem::path& folder) {
    std::filesystem::path normal = folder.lexically_normal();
    if (!normal.has_filename()) {
        normal = normal.parent_path();  // "…/searcher/"
    }
    return normal.filename() == kInstalledFolderName &&
           normal.parent_path().filename() == kInstalledParentName;
}

}  // namespace

std::filesystem::path SeedBaseFolder(const std::filesystem::path& programFolder) {
    if (!IsInstalledProgramFolder(programFolder) && access(programFolder.c_str(), W_OK) == 0) {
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

}  // namespace app::domain
