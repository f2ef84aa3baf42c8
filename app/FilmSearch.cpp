#include "app/FilmSearch.h"

#include "app/MainLayout.h"

#include "app/domain/FilmRecords.h"
#include "app/domain/Player.h"
#include "app/domain/StatusTexts.h"

namespace app {

void FilmSearch::Run() {
    if (!main_.LetPendingMessagesThrough()) {
        return;
    }
    main_.browserPane->Show(false);
    main_.progressBar.SecondaryValue(0);
    main_.suggestionList->Show(false);
    const std::string keyword = main_.keywordBox->Text();
    main_.statusLabel.Text(domain::SearchingStatus(keyword));
    ShowFilmListAlone();

    const bool qvod = main_.sourceButtons[0].Checked() == 1;
    main_.sourceFlag = qvod ? 1 : 0;
    const domain::Player player = qvod ? domain::Player::kQvod : domain::Player::kBaidu;
    const service::ExchangeResult result =
        main_.AskService(qvod ? service::Operation::kSearchVod : service::Operation::kSearchBaidu, keyword);
    if (result.outcome == service::ExchangeResult::Outcome::kStopped) {
        main_.statusLabel.Text(domain::SearchStoppedStatus());
        return;
    }

    const std::vector<domain::FilmRecord> records = domain::ParseFilmRecords(result.text);
    main_.progressBar.SecondaryValue(50);
    const std::string tag(domain::SourceTag(player));
    for (const domain::FilmRecord& record : records) {
        const int row = main_.filmList.AddRow({.text = record.title});
        main_.filmList.SetCell(row, 2, {.text = record.code});
        main_.filmList.SetCell(row, 3, {.text = tag});
    }
    main_.filmList.Refresh();
    const bool failed = result.outcome == service::ExchangeResult::Outcome::kFailed;
    main_.statusLabel.Text(failed ? domain::SearchFailedStatus(result)
                                  : domain::SearchDoneStatus(records.size(), keyword));
    main_.progressBar.SecondaryValue(100);
}

void FilmSearch::ShowFilmListAlone() {
    main_.episodeList.Visible(0);
    PlaceFilmListAlone(main_);
    main_.filmList.ClearRows();
}

}  // namespace app
