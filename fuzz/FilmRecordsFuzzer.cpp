// The film search's records. Every record's code and title are parts of the result: the code is
// what stands before the record's first "$$", the title what follows it up to "$RU$", and neither
// holds a record separator.
#include <string>

#include "app/domain/FilmRecords.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view result(reinterpret_cast<const char*>(data), size);
    const std::vector<app::domain::FilmRecord> films = app::domain::ParseFilmRecords(result);

    size_t separators = 0;
    for (size_t at = result.find("\r\n"); at != std::string_view::npos; at = result.find("\r\n", at + 2)) {
        ++separators;
    }
    FUZZ_CHECK(films.size() <= separators + 1);
    FUZZ_CHECK(result.empty() == films.empty());
    for (const app::domain::FilmRecord& film : films) {
        FUZZ_CHECK(film.code.find("\r\n") == std::string::npos && film.code.find("$$") == std::string::npos);
        FUZZ_CHECK(film.title.find("\r\n") == std::string::npos &&
                   film.title.find("$RU$") == std::string::npos);
        FUZZ_CHECK(film.code.empty() || result.find(film.code + "$$") != std::string_view::npos);
        FUZZ_CHECK(film.title.empty() || result.find("$$" + film.title + "$RU$") != std::string_view::npos);
    }
    return 0;
}
