/*
 * Checks that PlayerForTag maps only the exact Qvod source tag to the Qvod player; empty,
 * other-case, padded or unknown tags all fall back to the Baidu player.
 */
#include "app/domain/Player.h"

#include <gtest/gtest.h>

namespace app::domain {
namespace {

TEST(Player, OnlyTheExactQvodTagIsTheQvodPlayer) {
    EXPECT_EQ(PlayerForTag(SourceTag(Player::kQvod)), Player::kQvod);
    EXPECT_EQ(PlayerForTag(SourceTag(Player::kBaidu)), Player::kBaidu);
    for (const char* tag : {"", "QVOD", "qvod ", "Qvod", "bdhd"}) {
        EXPECT_EQ(PlayerForTag(tag), Player::kBaidu) << tag;
    }
}

}  // namespace
}  // namespace app::domain
