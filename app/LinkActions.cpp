#include "app/LinkActions.h"

#include <fstream>
#include <system_error>

#include "app/domain/OnlinePlayAddress.h"
#include "app/domain/SeedFile.h"
#include "app/domain/SeedLocation.h"
#include "app/service/Addresses.h"

namespace app {
namespace {

// Writes the bytes as the whole file, replacing what was there; false when any step failed.
bool WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

std::string SaveFilter(domain::Player player) {
    return player == domain::Player::kQvod ? "快播种子文件|*.qsed" : "百度影音种子文件|*.bsed";
}

}  // namespace

void LinkActions::CopyLink() {
    const bool copied = platform::ui::Ui().SetClipboardText(SelectedLink());
    main_.ShowMessage(copied ? "已经复制到剪辑板" : "复制失败");
}

void LinkActions::SaveSeedFile(domain::Player player) {
    if (!Playable(player)) {
        return;
    }
    const std::string link = SelectedLink();
    main_.commonDialog.filter = SaveFilter(player);
    main_.commonDialog.defaultExtension = std::string(domain::SeedExtension(player));
    main_.commonDialog.fileName = domain::SeedFileName(player, link).value_or("");
    const std::optional<std::string> chosen =
        platform::ui::Ui().ShowSaveDialog(main_.window, main_.commonDialog);
    if (!chosen) {
        return;
    }
    main_.commonDialog.fileName = *chosen;
    const bool saved = WriteFileBytes(*chosen, domain::SeedFileBytes(player, SelectedLink()));
    main_.ShowMessage("保存" + *chosen + (saved ? "成功" : "失败"));
}

void LinkActions::PlayLocally(domain::Player player) {
    if (!Playable(player)) {
        return;
    }
    const std::string link = SelectedLink();
    const std::filesystem::path path = *domain::SeedFilePath(player, main_.seedBase, link);
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (!WriteFileBytes(path, domain::SeedFileBytes(player, link))) {
        main_.ShowMessage("打开失败" + path.string() + "失败");
        return;
    }
    platform::ui::Ui().OpenWithDefaultProgram(path.string());
}

void LinkActions::PlayOnline() {
    if (!Playable(domain::Player::kQvod)) {
        return;
    }
    platform::ui::Ui().OpenInBrowser(*domain::OnlinePlayAddress(service::ServiceHost(), SelectedLink()));
}

std::string LinkActions::SelectedLink() const {
    return main_.episodeList.GetCellText(main_.selectedEpisodeRow, 3);
}

bool LinkActions::Playable(domain::Player player) {
    if (domain::ParseEpisodeLink(SelectedLink(), player)) {
        return true;
    }
    main_.ShowMessage("这一项没有可以播放的连接");
    return false;
}

}  // namespace app
