#include "searchd/Catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "FixtureCatalogue.h"
#include "searchd/CatalogueBuilder.h"
#include "searchd/CatalogueDatabase.h"
#include "searchd/CatalogueFile.h"
#include "searchd/CatalogueGenerator.h"

namespace searchd {
namespace {

using testing::FixtureDatabase;

std::vector<int64_t> Codes(const std::vector<TitleHit>& hits) {
    std::vector<int64_t> codes;
    for (const TitleHit& hit : hits) {
        codes.push_back(hit.code);
    }
    return codes;
}

class CatalogueTest : public ::testing::Test {
  protected:
    FixtureDatabase database_;
    Catalogue catalogue_{database_.File()};
};

TEST_F(CatalogueTest, SearchFindsPhrasesAnywhereInTheTitle) {
    struct Case {
        std::string keyword;
        Player player;
        std::vector<int64_t> codes;
    };
    const Case cases[] = {
        {"地球", Player::kQvod, {12, 18}},      // a part of a Chinese title
        {"地球", Player::kBdhd, {12, 14, 18}},  // only titles with the player's links
        {"流浪 地球", Player::kQvod, {12}},
        {"球", Player::kQvod, {12, 18}},
        {"wand", Player::kQvod, {13}},  // a prefix of a Latin word
        {"WANDERING earth", Player::kQvod, {13}},
        {"earth wandering", Player::kQvod, {}},  // a phrase, in its order
        {"cafe", Player::kQvod, {17}},           // without diacritics
        {"Tom & Jerry", Player::kQvod, {15}},
        {"流\xFF浪", Player::kQvod, {12, 16}},                // a byte that is not UTF-8 separates
        {std::string("Tom\0Jerry", 9), Player::kQvod, {15}},  // so does a control character
        {"流浪\t地球", Player::kQvod, {12}},
        {"none such", Player::kQvod, {}},
        // Prefixes of every length, the short ones answered from an index of prefixes, the long ones
        // from the words themselves.
        {"t", Player::kQvod, {13, 15}},  // The, Tom
        {"TH", Player::kQvod, {13}},
        {"the", Player::kQvod, {13}},
        {"the w", Player::kQvod, {13}},
        {"wande", Player::kQvod, {13}},
        {"wanderings", Player::kQvod, {}},
        {"s", Player::kBdhd, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}},
        {"sta", Player::kBdhd, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}},
        {"star 1", Player::kBdhd, {101, 110, 111, 112}},  // 1, 10, 11, 12
        {"star 11", Player::kBdhd, {111}},
        {"caf", Player::kQvod, {17}},
        {"地", Player::kBdhd, {12, 14, 18}},
        {"流浪者", Player::kQvod, {16}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Codes(catalogue_.Search(c.keyword, c.player, 100)), c.codes) << c.keyword;
    }
}

TEST_F(CatalogueTest, KeywordsWithoutWordsOrWithQuerySyntaxFindNothing) {
    // Query syntax in a keyword is searched as words, so none of these reaches the titles 流浪地球,
    // 地球脉动, 大地球 or Star 1..12 that the Baidu Player search could find.
    for (std::string keyword : {"", "   ", "\"", "*", "^", "\xFF\xFE", "，。", "AND", "NEAR(流浪 地球)",
                                "流浪\" OR \"Star", "title_index:流浪", "{spaced}:star"}) {
        EXPECT_TRUE(catalogue_.Search(keyword, Player::kBdhd, 100).empty()) << keyword;
    }
}

TEST_F(CatalogueTest, SearchStopsAtTheLimitInCodeOrder) {
    EXPECT_EQ(Codes(catalogue_.Search("star", Player::kBdhd, 3)), (std::vector<int64_t>{101, 102, 103}));
}

TEST_F(CatalogueTest, EpisodesComeInOrderWithTheCast) {
    const EpisodeList qvod = catalogue_.Episodes(12, Player::kQvod);
    ASSERT_EQ(qvod.links.size(), 3u);
    EXPECT_EQ(qvod.links[1],
              "qvod://2500000000|89ABCDEF0123456789ABCDEF0123456789ABCDEF|流浪地球 第02集.rmvb|");
    EXPECT_EQ(qvod.cast, "吴京 / 屈楚萧");
    EXPECT_EQ(catalogue_.Episodes(12, Player::kBdhd).links.size(), 1u);
    EXPECT_TRUE(catalogue_.Episodes(14, Player::kQvod).links.empty());
    EXPECT_TRUE(catalogue_.Episodes(999, Player::kQvod).links.empty());
}

TEST_F(CatalogueTest, SuggestionsPutTitlesStartingWithTheKeywordFirst) {
    EXPECT_EQ(catalogue_.Suggest("地球", 10), (std::vector<std::string>{"地球脉动", "流浪地球", "大地球"}));
    EXPECT_EQ(catalogue_.Suggest("流浪", 10), (std::vector<std::string>{"流浪地球", "流浪者之歌"}));
    const std::vector<std::string> stars = catalogue_.Suggest("st", 10);
    ASSERT_EQ(stars.size(), 10u);
    EXPECT_EQ(stars.front(), "Star 1");
    EXPECT_TRUE(catalogue_.Suggest("", 10).empty());
}

TEST(CatalogueFile, RejectsLinesThatWouldBreakTheReplies) {
    const std::string title = "title\t1\tA\t2000\t\n";
    const std::string hash(40, 'a');
    struct Case {
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"qvod\tqvod://1|" + hash + "|a|\n", 1},            // an episode before any title
        {"title\t1\tA\t2000\n", 1},                         // a field missing
        {"title\t01\tA\t2000\t\n", 1},                      // not a plain positive number
        {"title\t1\t\t2000\t\n", 1},                        // no title
        {"title\t1\tA$$B\t2000\t\n", 1},                    // a record separator in the title
        {title + title, 2},                                 // a code used twice
        {title + "qvod\tbdhd://1|" + hash + "|a|\n", 2},    // the other player's prefix
        {title + "qvod\tqvod://1|" + hash + "|a\n", 2},     // no closing "|"
        {title + "qvod\tqvod://x|" + hash + "|a|\n", 2},    // a size that is not decimal
        {title + "qvod\tqvod://1|abc|a|\n", 2},             // a short hash
        {title + "bdhd\tbdhd://1|" + hash + "|a&b|\n", 2},  // a name the reply would escape
        {title + "bdhd\tbdhd://1|" + hash + "||\n", 2},     // no name
        {"# comment\n\nfilm\t1\n", 3},                      // an unknown kind of line
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        try {
            ReadCatalogue(in, "data");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const CatalogueFileError& error) {
            EXPECT_EQ(std::string(error.what()).substr(0, 7), "data:" + std::to_string(c.line) + ":")
                << c.text;
        }
    }
}

// Entries are handed over as soon as they are whole, so that a large file is never held at once; at
// a fault, those before the title holding it have been handed over.
TEST(CatalogueFile, HandsOverEachTitleOnceItsLinksAreRead) {
    const std::string hash(40, 'A');
    std::istringstream in("title\t1\tA\t2000\t\nqvod\tqvod://1|" + hash + "|a|\n" +
                          "title\t2\tB\t2000\t\nbdhd\tbdhd://1|" + hash + "|b|\nqvod\tqvod://1|short|b|\n");
    std::vector<std::string> handed;
    EXPECT_THROW(ReadCatalogue(in, "data",
                               [&handed](const CatalogueEntry& entry) {
                                   handed.push_back(entry.title + " " + std::to_string(entry.qvod.size()));
                               }),
                 CatalogueFileError);
    EXPECT_EQ(handed, std::vector<std::string>{"A 1"});
}

TEST(CatalogueFile, ShippedDataFileIsTheGeneratedOneAndReadsBack) {
    const std::vector<CatalogueEntry> shipped = ReadCatalogueFile(SEARCHD_SHIPPED_DATA);
    const std::vector<CatalogueEntry> generated = GenerateCatalogue(300, 20121108);
    ASSERT_EQ(shipped.size(), generated.size());
    std::ostringstream a;
    std::ostringstream b;
    for (size_t i = 0; i < shipped.size(); ++i) {
        WriteCatalogueEntry(a, shipped[i]);
        WriteCatalogueEntry(b, generated[i]);
    }
    EXPECT_EQ(a.str(), b.str());
}

TEST(CatalogueGenerator, SizesReachBeyondTwoGibibytes) {
    bool small = false;
    bool large = false;
    for (const CatalogueEntry& entry : GenerateCatalogue(300, 20121108)) {
        for (const std::string& link : entry.qvod) {
            const long long size = std::stoll(link.substr(7));
            small = small || size < 40LL * 1048576;
            large = large || size > 2147483647LL;
        }
    }
    EXPECT_TRUE(small);
    EXPECT_TRUE(large);
}

TEST(CatalogueBuilder, AFailedBuildLeavesNoFileBehind) {
    testing::TempFolder folder;
    const std::filesystem::path target = folder.Path() / "missing-folder" / "catalogue.db";
    EXPECT_THROW(CatalogueBuilder::Build(testing::FixtureEntries(), target), std::exception);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// A database built by an older searchd may lack what searches now rely on (an index of prefixes), so
// it is built again from the same data file; a current one is kept.
TEST(CatalogueDatabase, ADatabaseOfAnOlderSchemaIsBuiltAgain) {
    testing::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "catalogue.txt";
    const std::filesystem::path database = folder.Path() / "catalogue.db";
    testing::WriteFixtureDataFile(data);
    const std::optional<SourceStamp> current = SourceStamp::Of(data);
    ASSERT_TRUE(current);
    SourceStamp older = *current;
    older.schema -= 1;
    CatalogueBuilder::Build([](const EntrySink&) {}, database, older);

    std::ostringstream log;
    CatalogueDatabase::Prepare(data, database, log);
    EXPECT_NE(log.str().find("building"), std::string::npos);
    EXPECT_EQ(SourceStamp::RecordedIn(database), current);
    EXPECT_EQ(Codes(Catalogue(database).Search("wand", Player::kQvod, 10)), std::vector<int64_t>{13});

    std::ostringstream again;
    CatalogueDatabase::Prepare(data, database, again);
    EXPECT_EQ(again.str(), "");
}

}  // namespace
}  // namespace searchd
