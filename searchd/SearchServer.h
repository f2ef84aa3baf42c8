// The companion search service's HTTP server on loopback.
//
//   POST /searchService.dll/soap/IqvodsearchService   the four SOAP operations; a request the service
//                                                     cannot read gets a SOAP Fault with status 500
//   GET  /su?wd=&p=&cb=&t=                            keyword suggestions, a GBK script text
//   GET  //Software/Search/1.html                     the start page (also with a single slash)
//   GET  /qvod/index.php?s=&h=&f=                     the online-play page
//   GET  /  and  /microblog.html                      the maker's home and micro-blog pages
//   GET  /health                                      200 while serving, 503 while draining
//
// Requests run on a pool of worker threads, each borrowing a catalogue connection; idle keep-alive
// connections hold no worker (ConnectionServer). Bodies above the limit are refused with 413, and a
// request must arrive whole within the exchange timeout. Serving ends in a drain that answers what
// is in flight (ConnectionServer). The SOAP replies and the suggestion lists are cached by operation
// and keyword (ReplyCache), for as long as the server serves its catalogue.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "searchd/CataloguePool.h"
#include "searchd/ListeningSocket.h"
#include "searchd/ReplyCache.h"

namespace searchd {

class ConnectionServer;

inline constexpr int kDefaultPort = 18086;
inline constexpr std::string_view kServicePath = "/searchService.dll/soap/IqvodsearchService";

struct ServerSettings {
    size_t threads = 16;
    // The program posts its requests as form data, which the HTTP library caps at 8 KiB anyway.
    size_t maxBodyBytes = 8 * 1024;
    // A request must arrive, and its reply leave, within this time from the request's first byte.
    std::chrono::seconds readTimeout{5};
    // How long an idle keep-alive connection is kept, and how many are kept at most.
    std::chrono::seconds keepAliveTimeout{5};
    size_t maxIdleConnections = 512;
    // Serving ends after this long without a request while none is in flight; zero for never.
    std::chrono::seconds idleExit{0};
    // What the reply cache may hold; zero for no cache.
    size_t cacheBytes = 64 * 1024 * 1024;
};

class SearchServer {
  public:
    SearchServer(CataloguePool& pool, const ServerSettings& settings);
    SearchServer(const SearchServer&) = delete;
    SearchServer& operator=(const SearchServer&) = delete;
    ~SearchServer();

    // Serves the connections that come to the listener until Stop is called, stopFd (when given)
    // becomes readable, or the idle time has passed; then drains and returns.
    void Serve(ListeningSocket& listener, int stopFd = -1);
    // Callable from any thread, also before Serve has begun: Serve drains and returns.
    void Stop();

  private:
    void Route();

    CataloguePool& pool_;
    ReplyCache cache_;
    size_t maxBodyBytes_;
    std::unique_ptr<ConnectionServer> server_;
};

}  // namespace searchd
