#include "app/EpisodeListing.h"

#include "app/ListFromService.h"
#include "app/MainLayout.h"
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
    ListFromService(
        main_,
        {.operation = player == domain::Player::kQvod ? service::Operation::kGetVodAndZhuyan
                                                      : service::Operation::kGetBaidu,
         .value = main_.filmList.GetCellText(row, 2),
         .list = main_.episodeList,
         .fillRows =
             [&](const service::ExchangeResult& result) { AddEpisodeRows(result.text, player, title); },
         .doneStatus =
             [&] {
                 return domain::EpisodesDoneStatus(main_.filmList.GetCellText(row, 1),
                                                   main_.episodeList.RowCount());
             },
         .failedStatus =
             [&](const service::ExchangeResult& result) {
                 return domain::EpisodesFailedStatus(title, result);
             },
         .stoppedStatus = [&] { return domain::EpisodesStoppedStatus(title); }});
}

// One row an episode: its name, its size and its player link.
void EpisodeListing::AddEpisodeRows(const std::string& result, domain::Player player,
                                    const std::string& title) {
    domain::ForEachEpisodeEntry(result, player, title, [&](const domain::EpisodeEntry& entry) {
        main_.episodeList.AppendRow({entry.name, entry.sizeText, entry.link});
    });
}

// The link column is the list's width less 110 here, 10 pixels more than the layout gives it later
// (MainLayout.cpp says why the two differ).
void EpisodeListing::ShowSideBySide() {
    PlaceListsSideBySide(main_);
    main_.filmList.SetColumnWidth(1, static_cast<int>(main_.filmList.GetWidth()));
    main_.episodeList.SetColumnWidth(3, static_cast<int>(main_.episodeList.GetWidth()) - 110);
    main_.episodeList.Visible(1);
}

}  // namespace app
