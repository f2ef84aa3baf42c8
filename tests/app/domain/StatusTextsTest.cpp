/*
 * Checks the exact status lines shown while searching and while listing episodes, including the
 * spaces around the keyword or title and where the counts appear.
 */
#include "app/domain/StatusTexts.h"

#include <gtest/gtest.h>

namespace app::domain {
namespace {

TEST(StatusTexts, SpellTheSearchAndTheListing) {
    EXPECT_EQ(SearchingStatus("天龙"), "正在搜索关于 天龙  相关的影片，请稍候...");
    EXPECT_EQ(SearchDoneStatus(2, "天龙"), "一共搜索到2条与  天龙 相关的影片");
    // An empty keyword with a count of zero still gives the full sentence, with its spaces left in
    // place.
    EXPECT_EQ(SearchDoneStatus(0, ""), "一共搜索到0条与   相关的影片");
    EXPECT_EQ(FetchingEpisodesStatus("天龙八部"), "正在获取 天龙八部 的视频列表，请稍候.....");
    EXPECT_EQ(EpisodesDoneStatus("天龙八部", 40),
              "获取完毕，一共读取到关于 天龙八部 的信息40集, 右击项目可以复制和更多操作。");
    EXPECT_EQ(SearchStoppedStatus(), "搜索已取消");
    EXPECT_EQ(EpisodesStoppedStatus("天龙八部"), "获取 天龙八部 的视频列表已取消");
}

}  // namespace
}  // namespace app::domain
