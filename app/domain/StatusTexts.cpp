/*
 * Builds the status label's texts by joining the keyword, film title or count into fixed Chinese
 * phrases. Search and episode failures share one reason from ExchangeFailureReason, so both name
 * the same causes.
 */
#include "app/domain/StatusTexts.h"

namespace app::domain {

std::string SearchingStatus(std::string_view keyword) {
    return "正在搜索关于 " + std::string(keyword) + "  相关的影片，请稍候...";
}

// The count is written in plain decimal digits with no grouping, so 1234 films gives
// "一共搜索到1234条…".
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

std::string ExchangeFailureReason(const service::ExchangeResult& result) {
    using platform::net::TransportFailure;
    // An HTTP error status wins over the transport reason: a 404 reply gives "搜索服务返回错误 404"
    // whatever failure is set.
    if (result.status >= 400) {
        return "搜索服务返回错误 " + std::to_string(result.status);
    }
    switch (result.failure) {
        case TransportFailure::kConnect:
            return "无法连接到搜索服务";
        case TransportFailure::kTimeout:
            return "搜索服务没有及时回答";
        case TransportFailure::kTooLarge:
            return "搜索服务的回答过大";
        // Any other failure, kNone included, is reported as an unreadable reply.
        default:
            return "搜索服务的回答无法读取";
    }
}

std::string SearchFailedStatus(const service::ExchangeResult& result) {
    return "搜索失败：" + ExchangeFailureReason(result);
}

std::string EpisodesFailedStatus(std::string_view filmTitle, const service::ExchangeResult& result) {
    return "获取 " + std::string(filmTitle) + " 的视频列表失败：" + ExchangeFailureReason(result);
}

std::string SearchStoppedStatus() {
    return "搜索已取消";
}

std::string EpisodesStoppedStatus(std::string_view filmTitle) {
    return "获取 " + std::string(filmTitle) + " 的视频列表已取消";
}

}  // namespace app::domain
