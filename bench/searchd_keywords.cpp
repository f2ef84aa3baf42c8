// searchd_keywords: writes keywords drawn from a catalogue data file's titles, one a line, the most
// popular first (bench/KeywordDraw.h says how they are drawn), for bench/searchd_keywords.lua.
//
//   searchd_keywords DATA_FILE COUNT SEED > keywords.txt
#include <iostream>
#include <limits>

#include "bench/KeywordDraw.h"
#include "searchd/CatalogueFile.h"
#include "searchd/DecimalNumber.h"

int main(int argc, char** argv) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    const std::optional<int64_t> count = argc == 4 ? searchd::ParseDecimal(argv[2], 1, kMost) : std::nullopt;
    const std::optional<int64_t> seed = argc == 4 ? searchd::ParseDecimal(argv[3], 0, kMost) : std::nullopt;
    if (!count || !seed) {
        std::cerr << "usage: searchd_keywords DATA_FILE COUNT SEED > FILE\n";
        return 2;
    }
    std::vector<std::string> titles;
    try {
        searchd::ReadCatalogueFile(
            argv[1], [&titles](const searchd::CatalogueEntry& entry) { titles.push_back(entry.title); });
    } catch (const searchd::CatalogueFileError& error) {
        std::cerr << "searchd_keywords: " << error.what() << "\n";
        return 1;
    }
    for (const std::string& keyword : bench_support::DrawKeywords(titles, *count, *seed)) {
        std::cout << keyword << '\n';
    }
    return std::cout.good() ? 0 : 1;
}
