// Safe seed file names. Input: one byte choosing the player, then a name as a link's file name
// field brings it. The safe name is one plain, visible file name: no "/" or "\" (so it can never be
// or hold a ".." component), not starting with "." or a blank and not ending with one, valid UTF-8
// without control characters, at most kMaxSafeNameBytes, and made safe again it stays as it is. The
// seed file's path lies directly inside the player's seed folder.
#include <string>

#include "app/domain/SafeFileName.h"
#include "app/domain/SeedLocation.h"
#include "fuzz/FuzzSupport.h"

namespace {

using app::domain::Player;

void CheckSafeName(std::string_view name) {
    const std::string safe = app::domain::SafeFileName(name);
    FUZZ_CHECK(!safe.empty() && safe.size() <= app::domain::kMaxSafeNameBytes);
    FUZZ_CHECK(safe.find_first_of("/\\") == std::string::npos);
    FUZZ_CHECK(safe != "." && safe != "..");
    FUZZ_CHECK(safe.front() != '.' && safe.front() != ' ' && safe.back() != '.' && safe.back() != ' ');
    FUZZ_CHECK(fuzz::IsValidUtf8(safe) && !fuzz::HasControl(safe));
    FUZZ_CHECK(safe.find_first_of("<>:\"|?*") == std::string::npos);
    FUZZ_CHECK(app::domain::SafeFileName(safe) == safe);
}

void CheckSeedPath(Player player, std::string_view name) {
    const std::filesystem::path base = "/seeds";
    const std::string link =
        std::string(app::domain::LinkPrefix(player)) + "1048576|ABCDEF|" + std::string(name) + "|";
    const std::optional<std::filesystem::path> path = app::domain::SeedFilePath(player, base, link);
    FUZZ_CHECK(path.has_value());
    FUZZ_CHECK(path->parent_path() == app::domain::SeedFolder(player, base));
    FUZZ_CHECK(path->lexically_normal() == *path);
    const std::string fileName = path->filename().string();
    FUZZ_CHECK(fileName.size() <= 255);
    // A name field without "|" reaches the seed file name whole.
    if (name.find('|') == std::string_view::npos) {
        FUZZ_CHECK(fileName ==
                   app::domain::SafeFileName(name) + std::string(app::domain::SeedExtension(player)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const Player player = (data[0] & 1) ? Player::kBaidu : Player::kQvod;
    const std::string_view name(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckSafeName(name);
    CheckSeedPath(player, name);
    return 0;
}
