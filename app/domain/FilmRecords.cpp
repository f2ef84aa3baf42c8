/*
 * Reads the film search's result line by line. Each record between "\r\n" separators is cut at its
 * first "$$" and at the first "$RU$" after that. Both parts are cleaned into two buffers that
 * every record reuses.
 */
#include "app/domain/FilmRecords.h"

#include <string>

#include "app/domain/TextSplit.h"
#include "platform/text/Unicode.h"

namespace app::domain {
namespace {

constexpr std::string_view kRecordSeparator = "\r\n";
constexpr std::string_view kCodeEnd = "$$";
constexpr std::string_view kTitleEnd = "$RU$";

// The record's parts as the service wrote them.
FilmRecord CutRecord(std::string_view record) {
    const std::size_t codeEnd = record.find(kCodeEnd);
    if (codeEnd == std::string_view::npos) {
        // A record without "$$" gives an empty code and title but is still visited.
        return {};
    }
    FilmRecord film{.code = record.substr(0, codeEnd)};
    const std::size_t titleStart = codeEnd + kCodeEnd.size();
    const std::size_t titleEnd = record.find(kTitleEnd, titleStart);
    // With "$$" but no "$RU$", the code is kept and the title stays empty; "42$$Film$RU$x" gives
    // code "42" and title "Film".
    if (titleEnd != std::string_view::npos) {
        film.title = record.substr(titleStart, titleEnd - titleStart);
    }
    return film;
}

}  // namespace

std::size_t CountFilmRecords(std::string_view result) {
    return CountPieces(result, kRecordSeparator);
}

void ForEachFilmRecord(std::string_view result, const std::function<void(const FilmRecord&)>& visit) {
    std::string code;
    std::string title;
    ForEachPiece(result, kRecordSeparator, [&](std::string_view record) {
        const FilmRecord cut = CutRecord(record);
        platform::text::AssignWithoutControlsOrOverrides(code, cut.code);
        platform::text::AssignWithoutControlsOrOverrides(title, cut.title);
        visit({code, title});
    });
}

}  // namespace app::domain
