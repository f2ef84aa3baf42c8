// The companion service's suggestion query on the shipped catalogue. Input: the keyword parameter
// and the callback parameter separated by 0x1E, as the suggestion route takes them. The full-text
// queries made of any keyword are ones the index accepts; the suggestions are at most the limit,
// each a title of the catalogue and none twice; and the program reads the service's reply back as
// those suggestions.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/domain/SuggestionReply.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/CharsetConverter.h"
#include "platform/text/Unicode.h"
#include "searchd/Catalogue.h"
#include "searchd/CatalogueBuilder.h"
#include "searchd/CatalogueFile.h"
#include "searchd/SqliteConnection.h"
#include "searchd/SqliteStatement.h"
#include "searchd/SuggestReply.h"
#include "searchd/TitleIndexText.h"

namespace {

constexpr size_t kLimit = 10;

// The shipped catalogue, built once into a file that is unlinked as soon as it is open.
struct ShippedCatalogue {
    ShippedCatalogue() : entries(searchd::ReadCatalogueFile(SEARCHD_SHIPPED_DATA)) {
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("suggest-query-fuzzer-" + std::to_string(getpid()) + ".db");
        searchd::CatalogueBuilder::Build(entries, file);
        catalogue = std::make_unique<searchd::Catalogue>(file);
        connection =
            std::make_unique<searchd::SqliteConnection>(file, searchd::SqliteConnection::Mode::kReadOnly);
        match = std::make_unique<searchd::SqliteStatement>(
            *connection, "SELECT rowid FROM title_index WHERE title_index MATCH ?1 LIMIT 1");
        std::filesystem::remove(file);
        for (const searchd::CatalogueEntry& entry : entries) {
            titles.insert(entry.title);
        }
    }

    std::vector<searchd::CatalogueEntry> entries;
    std::set<std::string> titles;
    std::unique_ptr<searchd::Catalogue> catalogue;
    std::unique_ptr<searchd::SqliteConnection> connection;
    std::unique_ptr<searchd::SqliteStatement> match;
};

ShippedCatalogue& Shipped() {
    static ShippedCatalogue shipped;
    return shipped;
}

void CheckAccepted(searchd::SqliteStatement& match, const std::string& query) {
    if (query.empty()) {
        return;
    }
    match.Bind(1, query);
    try {
        match.Step();
    } catch (const searchd::SqliteError&) {
        FUZZ_CHECK(!"the title index refused a query made of a keyword");
    }
    match.Reset();
}

std::string AsRead(const std::string& suggestion) {
    return platform::text::ConvertCharset(platform::text::ConvertCharset(suggestion, "utf-8", "gbk"), "gbk",
                                          "utf-8");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ShippedCatalogue& shipped = Shipped();
    const std::vector<std::string_view> parts = fuzz::SplitInput(data, size, 2);
    const std::string keyword = platform::text::ValidUtf8(parts[0]);
    CheckAccepted(*shipped.match, searchd::ContainsQuery(keyword));
    CheckAccepted(*shipped.match, searchd::StartsWithQuery(keyword));

    const std::vector<std::string> suggestions = shipped.catalogue->Suggest(keyword, kLimit);
    FUZZ_CHECK(suggestions.size() <= kLimit);
    FUZZ_CHECK(std::set<std::string>(suggestions.begin(), suggestions.end()).size() == suggestions.size());
    for (const std::string& title : suggestions) {
        FUZZ_CHECK(shipped.titles.contains(title));
    }

    const std::vector<std::string> read = app::domain::ParseSuggestionReply(
        searchd::SuggestReply::Script(parts[1], searchd::SuggestReply::Arguments(keyword, suggestions)));
    FUZZ_CHECK(read.size() == suggestions.size());
    for (size_t i = 0; i < read.size(); ++i) {
        FUZZ_CHECK(read[i] == AsRead(suggestions[i]));
    }
    return 0;
}
