// The film search's result: one record per line, each "film code$$title$RU$anything".
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace app::domain {

struct FilmRecord {
    std::string_view code;   // the service's identifier of the film; empty when the record has no "$$"
    std::string_view title;  // empty when the record lacks "$$" or the "$RU$" after it
};

// The number of records in the result, empty and malformed ones included: the number of films the
// search reports.
std::size_t CountFilmRecords(std::string_view result);

// Calls visit with every record of the result, in order, including empty and malformed ones (as
// many as CountFilmRecords says). Code and title lose their control characters and direction
// overrides (WithoutControlsOrOverrides), as everything the lists show from the network does. What
// visit gets lives only during the call: the records are read one after another through two
// buffers, never gathered in a list.
void ForEachFilmRecord(std::string_view result, const std::function<void(const FilmRecord&)>& visit);

}  // namespace app::domain
