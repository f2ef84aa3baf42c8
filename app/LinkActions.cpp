/*
 * Carries out the episode menu's actions on the link stored in selectedEpisodeRow, column 3 of the
 * episode list. Every play or save path first runs Playable, which tells the user when the link is
 * not a valid link for that player. Results are reported through ShowMessage.
 */
#include "app/LinkActions.h"

#include "app/domain/OnlinePlayAddress.h"
#include "app/domain/SafeFileWrite.h"
#include "app/domain/SeedFile.h"
#include "app/domain/SeedLocation.h"
#include "app/service/Addresses.h"

namespace app {
namespace {

constexpr char kNoPlayableLink[] = "这一项没有可以播放的连接";

// Each filter is a description and a file pattern, separated by "|".
std::string SaveFilter(domain::Player player) {
    return player == domain::Player::kQvod ? "快播种子文件|*.qsed" : "百度影音种子文件|*.bsed";
}

}  // namespace

// A click on no episode (below the last row) leaves nothing to copy: the clipboard keeps what the
// user had.
void LinkActions::CopyLink() {
    const std::string link = SelectedLink();
    if (link.empty()) {
        main_.ShowMessage(kNoPlayableLink);
        return;
    }
    const bool copied = platform::ui::Ui().SetClipboardText(link);
    main_.ShowMessage(copied ? "已经复制到剪辑板" : "复制失败");
}

void LinkActions::SaveSeedFile(domain::Player player) {
    if (!Playable(player)) {
        return;
    }
    const std::string link = SelectedLink();
    main_.commonDialog.filter = SaveFilter(player);
    main_.commonDialog.defaultExtension = std::string(domain::SeedExtension(player));
    // The dialog suggests a name taken from the link, or an empty name if none can be made from
    // it.
    main_.commonDialog.fileName = domain::SeedFileName(player, link).value_or("");
    const std::optional<std::string> chosen =
        platform::ui::Ui().ShowSaveDialog(main_.window, main_.commonDialog);
    if (!chosen) {
        return;
    }
    // Kept so that the next save dialog opens with the last name chosen.
    main_.commonDialog.fileName = *chosen;
    const bool saved = domain::WriteFileNoFollow(*chosen, domain::SeedFileBytes(player, SelectedLink()));
    main_.ShowMessage("保存" + *chosen + (saved ? "成功" : "失败"));
}

void LinkActions::PlayLocally(domain::Player player) {
    if (!Playable(player)) {
        return;
    }
    const std::string link = SelectedLink();
    // Playable has already accepted this link for the player. The file goes under seedBase.
    const std::filesystem::path path = *domain::SeedFilePath(player, main_.seedBase, link);
    if (!domain::WriteIntoPrivateFolder(path.parent_path(), path.filename(),
                                        domain::SeedFileBytes(player, link))) {
        main_.ShowMessage("打开失败" + path.string() + "失败");
        return;
    }
    // Only the no-program result is reported. Any other result shows nothing.
    if (platform::ui::Ui().OpenWithDefaultProgram(path.string()) == platform::ui::OpenResult::kNoProgram) {
        main_.ShowMessage("没有找到可以打开" + path.string() + "的程序，请先安装播放器");
    }
}

void LinkActions::PlayOnline() {
    if (!Playable(domain::Player::kQvod)) {
        return;
    }
    platform::ui::Ui().OpenInBrowser(*domain::OnlinePlayAddress(service::ServiceHost(), SelectedLink()));
}

std::string LinkActions::SelectedLink() const {
    // The row is the one EpisodeMenu stored, not necessarily the current selection.
    return main_.episodeList.GetCellText(main_.selectedEpisodeRow, 3);
}

bool LinkActions::Playable(domain::Player player) {
    if (domain::ParseEpisodeLink(SelectedLink(), player)) {
        return true;
    }
    main_.ShowMessage(kNoPlayableLink);
    return false;
}

}  // namespace app
