#include "app/FilmSearch.h"

#include "app/MainLayout.h"

#include "app/domain/FilmRecords.h"
#include "app/domain/Player.h"
#include "app/domain/StatusTexts.h"

namespace app {

void FilmSearch::Run() {
    platform::ui::Ui().ProcessPendingMessages();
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

    main_.progressBar.SecondaryValue(50);
    const std::string_view tag = domain::SourceTag(player);
    const std::size_t records = domain::CountFilmRecords(result.text);
    main_.filmList.ReserveRows(records);
    domain::ForEachFilmRecord(result.text, [&](const domain::FilmRecord& record) {
        main_.filmList.AppendRow({record.title, record.code, tag});
    });
    main_.filmList.Refresh();
    const bool failed = result.outcome == service::ExchangeResult::Outcome::kFailed;
    main_.statusLabel.Text(failed ? domain::SearchFailedStatus(result)
                                  : domain::SearchDoneStatus(records, keyword));
    main_.progressBar.SecondaryValue(100);
}

void FilmSearch::ShowFilmListAlone() {
    main_.episodeList.Visible(0);
    PlaceFilmListAlone(main_);
    main_.filmList.ClearRows();
}

}  // namespace app
