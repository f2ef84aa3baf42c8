// The film search's records. There are as many records as lines (a final CR LF adds none), every
// code and title is valid UTF-8 without a control character or direction override, and for a result
// that holds none of those (nothing to leave out) the code is what stands before the record's first
// "$$" and the title what follows it up to "$RU$", neither holding a record separator.
#include <string>

#include "app/domain/FilmRecords.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view result(reinterpret_cast<const char*>(data), size);
    const bool plain = fuzz::IsValidUtf8(result) && !fuzz::HasControlOrOverride(result);
    size_t records = 0;
    app::domain::ForEachFilmRecord(result, [&](const app::domain::FilmRecord& film) {
        ++records;
        FUZZ_CHECK(fuzz::IsValidUtf8(film.code) && !fuzz::HasControlOrOverride(film.code));
        FUZZ_CHECK(fuzz::IsValidUtf8(film.title) && !fuzz::HasControlOrOverride(film.title));
        if (!plain) {
            return;
        }
        FUZZ_CHECK(film.code.find("$$") == std::string::npos && film.title.find("$RU$") == std::string::npos);
        FUZZ_CHECK(film.code.empty() || result.find(std::string(film.code) + "$$") != std::string_view::npos);
        FUZZ_CHECK(film.title.empty() ||
                   result.find("$$" + std::string(film.title) + "$RU$") != std::string_view::npos);
    });

    size_t separators = 0;
    for (size_t at = result.find("\r\n"); at != std::string_view::npos; at = result.find("\r\n", at + 2)) {
        ++separators;
    }
    FUZZ_CHECK(records == (result.empty() ? 0 : separators + (result.ends_with("\r\n") ? 0 : 1)));
    FUZZ_CHECK(records == app::domain::CountFilmRecords(result));
    return 0;
}
