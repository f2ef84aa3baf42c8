// The outside addresses of the program. By default every service is the companion service on
// loopback; SEARCHER_SERVICE_HOST (host:port of the search service, the online-play page, the start
// page and the maker's pages) and SEARCHER_SUGGEST_HOST (host:port of the suggestion service)
// point them elsewhere.
#pragma once

#include <string>
#include <string_view>

namespace app::service {

inline constexpr std::string_view kDefaultHost = "127.0.0.1:18086";
inline constexpr std::string_view kSearchServicePath = "/searchService.dll/soap/IqvodsearchService";

// host:port of the search service.
std::string ServiceHost();
// host:port of the suggestion service.
std::string SuggestHost();
// The maker's pages on the service host: the browser pane's start page, the home page and the
// author's micro-blog.
std::string StartPageAddress();
std::string HomePageAddress();
std::string MicroblogAddress();
// The address all four operations of the search service are posted to.
std::string SearchServiceAddress();

}  // namespace app::service
