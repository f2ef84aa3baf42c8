/*
 * Formats the progress texts for the search and the episode listing. The keyword, film title and
 * decimal counts go into fixed Chinese phrases, and nothing in them is escaped.
 */
#include "app/model/StatusTexts.h"

namespace app::model {

std::string SearchingStatus(std::string_view keyword) {
    return "正在搜索关于 " + std::string(keyword) + "  相关的影片，请稍候...";
}

std::string SearchDoneStatus(std::size_t filmCount, std::string_view keyword) {
    return "一共搜索到" + std::to_string(filmCount) + "条与  " + std::string(keyword) + " 相关的影片";
}

std::string FetchingEpisodesStatus(std::string_view filmTitle) {
    return "正在获取 " + std::string(filmTitle) + " 的视频列表，请稍候.....";
}

std::string EpisodesDoneStatus(std::string_view filmTitle, std::size_t episodeCount) {
    return "获取完毕，一共读取到关于 " + std::string(filmTitle) + " 的信息" + std::to_string(episodeCount) +
           "集, 右击项目可以复制和更多操作。";
}

}  // namespace app::model
