/*
 * Checks that ParseEpisodeLink splits a link of the given player into its size, hash and file
 * name, cutting at "|" after the player's prefix. A link needs the exact prefix at its very start
 * and at least two "|" after it. Fields may be empty, and a link with no closing "|" or with extra
 * trailing fields still parses.
 */
#include "app/domain/EpisodeLink.h"

#include <gtest/gtest.h>

namespace app::domain {
namespace {

TEST(EpisodeLink, SplitsTheLinkOfEitherPlayerIntoItsFields) {
    struct Case {
        const char* link;
        Player player;
        const char* size;
        const char* hash;
        const char* fileName;
    };
    const Case cases[] = {
        {"qvod://734003200|0A1B2C|电影 01.rmvb|", Player::kQvod, "734003200", "0A1B2C", "电影 01.rmvb"},
        {"bdhd://1048576|FFEE|ep.rmvb|", Player::kBaidu, "1048576", "FFEE", "ep.rmvb"},
        {"qvod://1|H|name", Player::kQvod, "1", "H", "name"},  // no closing "|"
        {"qvod://1|H|name|extra|more|", Player::kQvod, "1", "H", "name"},
        {"qvod://||", Player::kQvod, "", "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<EpisodeLinkFields> fields = ParseEpisodeLink(c.link, c.player);
        // ASSERT returns from the whole test, so once one case fails to parse, the later cases are
        // not checked.
        ASSERT_TRUE(fields) << c.link;
        EXPECT_EQ(fields->size, c.size) << c.link;
        EXPECT_EQ(fields->hash, c.hash) << c.link;
        EXPECT_EQ(fields->fileName, c.fileName) << c.link;
    }
}

TEST(EpisodeLink, RejectsWhatIsNotALinkOfThePlayer) {
    struct Case {
        const char* link;
        Player player;
    };
    // The prefix is matched with case and only at the very start, and the other player's prefix
    // does not count.
    const Case cases[] = {
        {"", Player::kQvod},
        {"qvod://", Player::kQvod},
        {"qvod://1|H", Player::kQvod},  // no file name field
        {"无法读取天龙八部 的视频列表...请稍后再试", Player::kQvod},
        {"bdhd://1|H|n|", Player::kQvod},
        {"qvod://1|H|n|", Player::kBaidu},
        {"QVOD://1|H|n|", Player::kQvod},
        {" qvod://1|H|n|", Player::kQvod},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseEpisodeLink(c.link, c.player)) << c.link;
    }
}

}  // namespace
}  // namespace app::domain
