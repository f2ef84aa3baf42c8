#include "app/FilmSearch.h"

#include "app/ListFromService.h"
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
    const std::string tag(domain::SourceTag(qvod ? domain::Player::kQvod : domain::Player::kBaidu));
    std::size_t found = 0;
    ListFromService(
        main_,
        {.operation = qvod ? service::Operation::kSearchVod : service::Operation::kSearchBaidu,
         .value = keyword,
         .list = main_.filmList,
         .fillRows = [&](const service::ExchangeResult& result) { found = AddFilmRows(result.text, tag); },
         .doneStatus = [&] { return domain::SearchDoneStatus(found, keyword); },
         .failedStatus = domain::SearchFailedStatus});
}

// One row a title: the title in the shown column, the film code and the source tag in the hidden
// columns 2 and 3, which the episode listing reads.
std::size_t FilmSearch::AddFilmRows(const std::string& result, const std::string& tag) {
    const std::vector<domain::FilmRecord> records = domain::ParseFilmRecords(result);
    for (const domain::FilmRecord& record : records) {
        const int row = main_.filmList.AddRow({.text = record.title});
        main_.filmList.SetCell(row, 2, {.text = record.code});
        main_.filmList.SetCell(row, 3, {.text = tag});
    }
    return records.size();
}

void FilmSearch::ShowFilmListAlone() {
    main_.episodeList.Visible(0);
    PlaceFilmListAlone(main_);
    main_.filmList.ClearRows();
}

}  // namespace app
