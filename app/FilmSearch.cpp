#include "app/FilmSearch.h"

#include "app/ListFromService.h"
#include "app/MainLayout.h"
#include "app/domain/FilmRecords.h"
#include "app/domain/Player.h"
#include "app/domain/StatusTexts.h"

namespace app {

void FilmSearch::Run() {
    if (!main_.LetPendingMessagesThrough()) {
        return;
    }
    // The start page is hidden for good: the pane goes, and with it the browser's own processes.
    main_.browserPane.reset();
    main_.filmList.Focusable(1);
    main_.progressBar.SecondaryValue(0);
    main_.ShowSuggestions(false);
    const std::string keyword = main_.keywordBox->Text();
    main_.statusLabel.Text(domain::SearchingStatus(keyword));
    ShowFilmListAlone();

    const bool qvod = main_.sourceButtons[0].Checked() == 1;
    main_.sourceFlag = qvod ? 1 : 0;
    const std::string tag(domain::SourceTag(qvod ? domain::Player::kQvod : domain::Player::kBaidu));
    std::size_t found = 0;
    ListFromService(
        main_,
        {.operation = qvod ? service::Operation::kSearchVod : service::Operation::kSearchBaidu,
         .value = keyword,
         .list = main_.filmList,
         .fillRows = [&](const service::ExchangeResult& result) { found = AddFilmRows(result.text, tag); },
         .doneStatus = [&] { return domain::SearchDoneStatus(found, keyword); },
         .failedStatus = domain::SearchFailedStatus,
         .stoppedStatus = domain::SearchStoppedStatus});
}

// One row a title: the title in the shown column, the film code and the source tag in the hidden
// columns 2 and 3, which the episode listing reads.
// The rows are counted first so that the list makes room for all of them at once.
std::size_t FilmSearch::AddFilmRows(const std::string& result, const std::string& tag) {
    const std::size_t records = domain::CountFilmRecords(result);
    main_.filmList.ReserveRows(records);
    domain::ForEachFilmRecord(result, [&](const domain::FilmRecord& record) {
        main_.filmList.AppendRow({record.title, record.code, tag});
    });
    return records;
}

void FilmSearch::ShowFilmListAlone() {
    main_.episodeList.Visible(0);
    PlaceFilmListAlone(main_);
    main_.filmList.ClearRows();
}

}  // namespace app
