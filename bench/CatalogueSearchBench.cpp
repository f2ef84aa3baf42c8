// One search at a time on the catalogue itself, without HTTP and without the reply cache: the time
// of each keyword's search for the searchvod call (at most 200 titles), the most common words
// included, as the 50th and 99th percentile in microseconds. BM_SearchDrawn searches, in turn, the
// 5 000 keywords that the load scripts draw from the catalogue's titles as people type them, and
// gives the percentiles over all those searches, the slowest search and its keyword.
//
// The catalogue is the database SEARCHD_BENCH_DB names (built by searchd from any data file, e.g. one
// of a million titles: searchd_make_catalogue 1000000 20121108), or else the generated catalogue
// of 100 000 titles, built before the first figures appear.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

#include "bench/KeywordDraw.h"
#include "searchd/Catalogue.h"
#include "searchd/CatalogueBuilder.h"
#include "searchd/CatalogueGenerator.h"
#include "searchd/OperationResult.h"
#include "searchd/SqliteConnection.h"
#include "searchd/SqliteStatement.h"

namespace {

using Clock = std::chrono::steady_clock;

// Words in a great share of the titles ("The", "a", "of", single letters and characters), whole
// titles, parts of words, and one that finds nothing.
constexpr const char* kKeywords[] = {"The",        "a",        "of",           "s",          "地",
                                     "之",         "流浪",     "river",        "The Silent", "Golden Empire",
                                     "frozen sig", "古城之恋", "no such title"};

struct OpenedCatalogue {
    std::unique_ptr<searchd::Catalogue> catalogue;
    std::vector<std::string> titles;
};

// The generated catalogue, built into a temporary folder that is removed once the file is open.
OpenedCatalogue OpenGenerated() {
    std::string pattern = (std::filesystem::temp_directory_path() / "catalogue-search-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    const std::filesystem::path file = std::filesystem::path(pattern) / "catalogue.db";
    const std::vector<searchd::CatalogueEntry> entries = searchd::GenerateCatalogue(100000, 20121108);
    searchd::CatalogueBuilder::Build(entries, file);
    OpenedCatalogue opened{std::make_unique<searchd::Catalogue>(file), {}};
    std::filesystem::remove_all(pattern);
    for (const searchd::CatalogueEntry& entry : entries) {
        opened.titles.push_back(entry.title);
    }
    return opened;
}

OpenedCatalogue OpenNamed(const std::filesystem::path& file) {
    OpenedCatalogue opened{std::make_unique<searchd::Catalogue>(file), {}};
    searchd::SqliteConnection db(file, searchd::SqliteConnection::Mode::kReadOnly);
    searchd::SqliteStatement select(db, "SELECT title FROM titles ORDER BY code");
    while (select.Step()) {
        opened.titles.push_back(select.ColumnText(0));
    }
    return opened;
}

const OpenedCatalogue& Opened() {
    static const OpenedCatalogue opened = [] {
        const char* named = std::getenv("SEARCHD_BENCH_DB");
        return named != nullptr && *named != '\0' ? OpenNamed(named) : OpenGenerated();
    }();
    return opened;
}

double TimedSearch(const std::string& keyword, size_t& found) {
    const auto start = Clock::now();
    found = Opened().catalogue->Search(keyword, searchd::Player::kQvod, searchd::kMaxSearchRecords).size();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[(micros.size() - 1) * 99 / 100];
}

void BM_Search(benchmark::State& state, const char* keyword) {
    std::vector<double> micros;
    size_t found = 0;
    for (auto _ : state) {
        micros.push_back(TimedSearch(keyword, found));
    }
    ReportPercentiles(state, micros);
    state.counters["found"] = static_cast<double>(found);
}

// The slowest keyword is the one whose quickest search took longest, so that a single search that
// waited for a processor does not name it.
void BM_SearchDrawn(benchmark::State& state) {
    const std::vector<std::string> keywords = bench_support::DrawKeywords(Opened().titles, 5000, 20121108);
    std::vector<double> micros;
    std::vector<double> quickest(keywords.size(), std::numeric_limits<double>::max());
    for (auto _ : state) {
        for (size_t i = 0; i < keywords.size(); ++i) {
            size_t found = 0;
            micros.push_back(TimedSearch(keywords[i], found));
            quickest[i] = std::min(quickest[i], micros.back());
        }
    }
    ReportPercentiles(state, micros);
    const size_t slowest = std::max_element(quickest.begin(), quickest.end()) - quickest.begin();
    state.counters["slowest_us"] = quickest[slowest];
    state.SetLabel("slowest: " + keywords[slowest]);
}
BENCHMARK(BM_SearchDrawn)->Unit(benchmark::kMillisecond)->Iterations(3);

const bool kRegistered = [] {
    for (const char* keyword : kKeywords) {
        benchmark::RegisterBenchmark((std::string("BM_Search/") + keyword).c_str(), BM_Search, keyword)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
