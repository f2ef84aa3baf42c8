// The film search's result: one record per line, each "film code$$title$RU$anything".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::domain {

struct FilmRecord {
    std::string code;   // the service's identifier of the film; empty when the record has no "$$"
    std::string title;  // empty when the record lacks "$$" or the "$RU$" after it
};

// Every record of the result, in order, including empty and malformed ones: the number of records
// is the number of films the search reports.
std::vector<FilmRecord> ParseFilmRecords(std::string_view result);

}  // namespace app::domain
