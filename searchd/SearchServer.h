// The companion search service's HTTP server on loopback.
//
//   POST /searchService.dll/soap/IqvodsearchService   the four SOAP operations; a request the service
//                                                     cannot read gets a SOAP Fault with status 500
//   GET  /su?wd=&p=&cb=&t=                            keyword suggestions, a GBK script text
//   GET  //Software/Search/1.html                     the start page (also with a single slash)
//   GET  /qvod/index.php?s=&h=&f=                     the online-play page
//   GET  /  and  /microblog.html                      the maker's home and micro-blog pages
//
// Requests run on a pool of worker threads, each borrowing a catalogue connection. Bodies above the
// limit are refused with 413, slow clients are cut off by the read timeout, and Nagle's algorithm is
// off so that keep-alive replies leave at once.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "searchd/CataloguePool.h"

namespace httplib {
class Server;
}

namespace searchd {

inline constexpr int kDefaultPort = 18086;
inline constexpr std::string_view kServicePath = "/searchService.dll/soap/IqvodsearchService";

struct ServerSettings {
    size_t threads = 16;
    // The program posts its requests as form data, which the HTTP library caps at 8 KiB anyway.
    size_t maxBodyBytes = 8 * 1024;
    std::chrono::seconds readTimeout{5};
    // How long an idle keep-alive connection is kept; Stop waits for open connections to end.
    std::chrono::seconds keepAliveTimeout{5};
};

class SearchServer {
  public:
    SearchServer(CataloguePool& pool, const ServerSettings& settings);
    SearchServer(const SearchServer&) = delete;
    SearchServer& operator=(const SearchServer&) = delete;
    ~SearchServer();

    // Binds 127.0.0.1; port 0 picks a free port. Returns the port, or -1 when binding failed.
    int Bind(int port);
    // Serves until Stop; false when the server could not run.
    bool Listen();
    // Callable from any thread; Listen then returns.
    void Stop();

  private:
    void Route();

    CataloguePool& pool_;
    std::unique_ptr<httplib::Server> server_;
};

}  // namespace searchd
