/*
 * Checks how a search result is cut into numbered episode rows, and how each row's size text is
 * read from its link. Records are separated by "$$". Each non-empty record becomes one episode,
 * numbered from 1 in order, and a result with no episodes yields a single failure row instead.
 * ReadEntries gathers what ForEachEpisodeEntry hands its callback and compares that with the
 * returned count, so every test also pins the count. EpisodeSizeText is also tested on its own for
 * prefix matching, digit reading and its upper bound.
 */
#include "app/domain/EpisodeEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app::domain {
namespace {

// One episode as the tests compare it, with each part held as an owned std::string.
struct Row {
    std::string name;
    std::string sizeText;
    std::string link;
};

std::vector<Row> ReadEntries(std::string_view result, Player player, std::string_view title) {
    std::vector<Row> rows;
    // The returned count must equal the number of rows the callback received; a mismatch fails the
    // calling test too.
    const std::size_t count = ForEachEpisodeEntry(result, player, title, [&](const EpisodeEntry& entry) {
        rows.push_back({entry.name, entry.sizeText, std::string(entry.link)});
    });
    EXPECT_EQ(count, rows.size());
    return rows;
}

TEST(EpisodeEntries, NumbersTheEpisodesOfAResultInOrder) {
    const std::string links[] = {"qvod://1048576|AB|one.rmvb|", "qvod://524288|CD|two.rmvb|",
                                 "qvod://734003200|EF|three.rmvb|"};
    const std::vector<Row> entries =
        ReadEntries(links[0] + "$$" + links[1] + "$$" + links[2] + "$$", Player::kQvod, "T");
    ASSERT_EQ(entries.size(), 3u);
    // Sizes are whole MiB rounded down: 1048576 / 1048576 = 1, 524288 is half a MiB and gives 0,
    // and 734003200 / 1048576 = 700.
    const char* sizes[] = {"1MB", "0MB", "700MB"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i].name, "第" + std::to_string(i + 1) + "集");
        EXPECT_EQ(entries[i].sizeText, sizes[i]);
        EXPECT_EQ(entries[i].link, links[i]);
    }
}

TEST(EpisodeEntries, ASingleLinkIsTheFirstEpisode) {
    // LinkPrefix gives each player its own scheme, so the same size field reads as 2MB (2097152 /
    // 1048576) under either player.
    for (Player player : {Player::kQvod, Player::kBaidu}) {
        const std::string link = std::string(LinkPrefix(player)) + "2097152|AB|电影.rmvb|";
        const std::vector<Row> entries = ReadEntries(link, player, "T");
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, "第1集");
        EXPECT_EQ(entries[0].sizeText, "2MB");
        EXPECT_EQ(entries[0].link, link);
    }
}

TEST(EpisodeEntries, AResultWithoutEpisodesGivesTheFailureRow) {
    // The empty result and results made only of separators hold no episode. The one row then
    // carries "?" as its size and, as its link, the failure message naming the title.
    for (const char* result : {"", "$$", "$$$$"}) {
        const std::vector<Row> entries = ReadEntries(result, Player::kBaidu, "天龙八部");
        ASSERT_EQ(entries.size(), 1u) << result;
        EXPECT_EQ(entries[0].name, "第1集");
        EXPECT_EQ(entries[0].sizeText, "?");
        EXPECT_EQ(entries[0].link, "无法读取天龙八部 的视频列表...请稍后再试");
    }
}

TEST(EpisodeEntries, SkipsEmptyRecordsAndNumbersTheRest) {
    // The leading "$$" and the "$$$$" pair enclose empty records, which are dropped without taking
    // a number, so the two links become episodes 1 and 2.
    const std::vector<Row> entries = ReadEntries("$$bdhd://1|A|a|$$$$bdhd://2|B|b|", Player::kBaidu, "T");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "第1集");
    EXPECT_EQ(entries[0].link, "bdhd://1|A|a|");
    EXPECT_EQ(entries[1].name, "第2集");
    EXPECT_EQ(entries[1].link, "bdhd://2|B|b|");
}

// What the list shows and the clipboard gets carries no control character or direction override:
// a pasted link with a newline would run what follows it in a terminal.
TEST(EpisodeEntries, LinksLoseControlsAndOverrides) {
    // The newline inside the first record is removed, which joins its text. The middle record is
    // only CR, LF and ESC. The right-to-left override in the last name is dropped.
    const std::vector<Row> entries = ReadEntries(
        "qvod://1048576|H|a.rmvb|\nrm -rf ~$$\r\n\x1B$$qvod://2|H|\xE2\x80\xAEgpj.exe|", Player::kQvod, "T");
    ASSERT_EQ(entries.size(), 2u);  // a record of controls alone is no episode
    EXPECT_EQ(entries[0].link, "qvod://1048576|H|a.rmvb|rm -rf ~");
    EXPECT_EQ(entries[0].sizeText, "1MB");
    EXPECT_EQ(entries[1].name, "第2集");
    EXPECT_EQ(entries[1].link, "qvod://2|H|gpj.exe|");
}

TEST(EpisodeSizeText, ReadsTheDigitsAfterThePrefixInTheFirstField) {
    struct Case {
        const char* link;
        Player player;
        const char* expected;
    };
    // Only the digits right after the player's prefix count, read up to the first non-digit.
    // Leading zeros are accepted, and the prefix need not start the link. Above 1 PiB
    // (1125899906842624 bytes, which is 1073741824 MiB) the text is "?".
    const Case cases[] = {
        {"qvod://1048576|H|n|", Player::kQvod, "1MB"},
        {"qvod://1048575|H|n|", Player::kQvod, "0MB"},
        {"bdhd://3145728|H|n|", Player::kBaidu, "3MB"},
        {"bdhd://3145728|H|n|", Player::kQvod, "0MB"},  // the other player's prefix
        {"http://3145728|H|n|", Player::kQvod, "0MB"},
        {"qvod://|H|n|", Player::kQvod, "0MB"},
        {"qvod://", Player::kQvod, "0MB"},
        {"", Player::kQvod, "0MB"},
        {"qvod://2097152", Player::kQvod, "2MB"},          // no "|" at all
        {"qvod://2097152xyz|H|n|", Player::kQvod, "2MB"},  // leading digits only
        {"qvod://abc|H|n|", Player::kQvod, "0MB"},
        {"qvod://-1048576|H|n|", Player::kQvod, "0MB"},  // no sign: sizes are never negative
        {"qvod:// 1048576|H|n|", Player::kQvod, "0MB"},
        {"qvod://|qvod://1048576|n|", Player::kQvod, "0MB"},  // only the first field counts
        {"x qvod://1048576|H|n|", Player::kQvod, "1MB"},
        {"qvod://0001048576|H|n|", Player::kQvod, "1MB"},
        // Sizes past 2 GiB are real file sizes.
        {"qvod://2147483648|H|n|", Player::kQvod, "2048MB"},
        {"qvod://5368709120|H|n|", Player::kQvod, "5120MB"},
        {"qvod://1125899906842624|H|n|", Player::kQvod, "1073741824MB"},  // 1 PiB, the largest
        {"qvod://1125899906842625|H|n|", Player::kQvod, "?"},
        {"qvod://99999999999999999999999999999999|H|n|", Player::kQvod, "?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EpisodeSizeText(c.link, c.player), c.expected) << c.link;
    }
}

TEST(EpisodeSizeText, SurvivesAHugeDigitRun) {
    // A run of 1<<20 nines is past the limit and gives "?". A million leading zeros before 1048576
    // still give 1MB, so zeros alone do not count toward the limit.
    EXPECT_EQ(EpisodeSizeText("qvod://" + std::string(1 << 20, '9'), Player::kQvod), "?");
    EXPECT_EQ(EpisodeSizeText("qvod://" + std::string(1 << 20, '0') + "1048576", Player::kQvod), "1MB");
}

}  // namespace
}  // namespace app::domain
