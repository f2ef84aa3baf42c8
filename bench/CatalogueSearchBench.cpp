// One search at a time on the catalogue itself, without HTTP and without the reply cache: the time
// of each keyword's search for the searchvod call (at most 200 titles), the most common words
// included, as the 50th and 99th percentile in microseconds.
//
// The catalogue is the database SEARCHD_BENCH_DB names (built by searchd from any data file, e.g. one
// of a million titles: searchd_make_catalogue 1000000 20121108), or else the generated catalogue
// of 100 000 titles, built before the first figures appear.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "searchd/Catalogue.h"
#include "searchd/CatalogueBuilder.h"
#include "searchd/CatalogueGenerator.h"
#include "searchd/OperationResult.h"

namespace {

using Clock = std::chrono::steady_clock;

// Words in a great share of the titles ("The", "a", "of", single letters and characters), whole
// titles, parts of words, and one that finds nothing.
constexpr const char* kKeywords[] = {"The",        "a",        "of",           "s",          "地",
                                     "之",         "流浪",     "river",        "The Silent", "Golden Empire",
                                     "frozen sig", "古城之恋", "no such title"};

// The generated catalogue, built into a temporary folder that is removed once the file is open.
std::unique_ptr<searchd::Catalogue> OpenGenerated() {
    std::string pattern = (std::filesystem::temp_directory_path() / "catalogue-search-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    const std::filesystem::path file = std::filesystem::path(pattern) / "catalogue.db";
    searchd::CatalogueBuilder::Build(searchd::GenerateCatalogue(100000, 20121108), file);
    auto catalogue = std::make_unique<searchd::Catalogue>(file);
    std::filesystem::remove_all(pattern);
    return catalogue;
}

searchd::Catalogue& Opened() {
    static const std::unique_ptr<searchd::Catalogue> catalogue = [] {
        const char* named = std::getenv("SEARCHD_BENCH_DB");
        return named != nullptr && *named != '\0' ? std::make_unique<searchd::Catalogue>(named)
                                                  : OpenGenerated();
    }();
    return *catalogue;
}

void BM_Search(benchmark::State& state, const char* keyword) {
    searchd::Catalogue& catalogue = Opened();
    std::vector<double> micros;
    size_t found = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        found = catalogue.Search(keyword, searchd::Player::kQvod, searchd::kMaxSearchRecords).size();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[(micros.size() - 1) * 99 / 100];
    state.counters["found"] = static_cast<double>(found);
}

const bool kRegistered = [] {
    for (const char* keyword : kKeywords) {
        benchmark::RegisterBenchmark((std::string("BM_Search/") + keyword).c_str(), BM_Search, keyword)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
