// The texts the status label shows while the film search and the episode listing run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/service/ServiceExchange.h"

namespace app::domain {

std::string SearchingStatus(std::string_view keyword);
std::string SearchDoneStatus(std::size_t filmCount, std::string_view keyword);
std::string FetchingEpisodesStatus(std::string_view filmTitle);
std::string EpisodesDoneStatus(std::string_view filmTitle, std::size_t episodeCount);

// Why an exchange with the search service failed, in a few words ("无法连接到搜索服务").
std::string ExchangeFailureReason(const service::ExchangeResult& result);
std::string SearchFailedStatus(const service::ExchangeResult& result);
std::string EpisodesFailedStatus(std::string_view filmTitle, const service::ExchangeResult& result);

// The user stopped the exchange.
std::string SearchStoppedStatus();
std::string EpisodesStoppedStatus(std::string_view filmTitle);

}  // namespace app::domain
