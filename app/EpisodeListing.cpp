#include "app/EpisodeListing.h"

#include "app/domain/EpisodeEntries.h"
#include "app/domain/StatusTexts.h"

namespace app {

void EpisodeListing::Run() {
    // A click that leaves no film selected (on the header, below the last row) asks for nothing.
    const int row = main_.filmList.Selection();
    if (row == 0) {
        return;
    }
    main_.progressBar.SecondaryValue(0);
    if (!main_.LetPendingMessagesThrough()) {
        return;
    }
    if (main_.episodeList.Visible() == 0) {
        ShowSideBySide();
    }
    const std::string title = main_.filmList.GetCellText(row, 1);
    main_.statusLabel.Text(domain::FetchingEpisodesStatus(title));
    main_.episodeList.ClearRows();

    const domain::Player player = domain::PlayerForTag(main_.filmList.GetCellText(row, 3));
    const service::Operation operation = player == domain::Player::kQvod
                                             ? service::Operation::kGetVodAndZhuyan
                                             : service::Operation::kGetBaidu;
    const service::ExchangeResult result = main_.AskService(operation, main_.filmList.GetCellText(row, 2));
    if (result.outcome == service::ExchangeResult::Outcome::kStopped) {
        main_.statusLabel.Text(domain::EpisodesStoppedStatus(title));
        return;
    }
    main_.progressBar.SecondaryValue(50);
    for (const domain::EpisodeEntry& entry : domain::ParseEpisodeEntries(result.text, player, title)) {
        const int episode = main_.episodeList.AddRow({.text = entry.name});
        main_.episodeList.SetCell(episode, 2, {.text = entry.sizeText});
        main_.episodeList.SetCell(episode, 3, {.text = entry.link});
    }
    main_.episodeList.Refresh();
    main_.progressBar.SecondaryValue(100);
    const bool failed = result.outcome == service::ExchangeResult::Outcome::kFailed;
    main_.statusLabel.Text(failed ? domain::EpisodesFailedStatus(title, result)
                                  : domain::EpisodesDoneStatus(main_.filmList.GetCellText(row, 1),
                                                               main_.episodeList.RowCount()));
}

void EpisodeListing::ShowSideBySide() {
    const platform::ui::Size size = main_.Size();
    main_.filmList.Move(2, 101, 250, size.height - 140);
    main_.filmList.SetColumnWidth(1, 250);
    main_.episodeList.Move(254, 101, size.width - 258, size.height - 140);
    main_.episodeList.SetColumnWidth(3, static_cast<int>(main_.episodeList.GetWidth()) - 110);
    main_.episodeList.Visible(1);
}

}  // namespace app
