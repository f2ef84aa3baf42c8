#include "app/domain/FilmRecords.h"

#include "app/domain/TextSplit.h"

namespace app::domain {
namespace {

constexpr std::string_view kRecordSeparator = "\r\n";
constexpr std::string_view kCodeEnd = "$$";
constexpr std::string_view kTitleEnd = "$RU$";

FilmRecord ParseRecord(std::string_view record) {
    const std::size_t codeEnd = record.find(kCodeEnd);
    if (codeEnd == std::string_view::npos) {
        return {};
    }
    FilmRecord film{.code = std::string(record.substr(0, codeEnd))};
    const std::size_t titleStart = codeEnd + kCodeEnd.size();
    const std::size_t titleEnd = record.find(kTitleEnd, titleStart);
    if (titleEnd != std::string_view::npos) {
        film.title = std::string(record.substr(titleStart, titleEnd - titleStart));
    }
    return film;
}

}  // namespace

std::vector<FilmRecord> ParseFilmRecords(std::string_view result) {
    std::vector<FilmRecord> films;
    for (std::string_view record : SplitText(result, kRecordSeparator)) {
        films.push_back(ParseRecord(record));
    }
    return films;
}

}  // namespace app::domain
