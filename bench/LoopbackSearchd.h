// searchd serving a catalogue from a temporary folder on a loopback port, in the benchmark's own
// process, for as long as the object lives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "searchd/CatalogueEntry.h"
#include "searchd/CataloguePool.h"
#include "searchd/SearchServer.h"

namespace bench_support {

class LoopbackSearchd {
  public:
    explicit LoopbackSearchd(const std::vector<searchd::CatalogueEntry>& entries);
    LoopbackSearchd(const LoopbackSearchd&) = delete;
    LoopbackSearchd& operator=(const LoopbackSearchd&) = delete;
    ~LoopbackSearchd();

    int Port() const { return listener_.Port(); }
    // host:port
    std::string Host() const { return listener_.Address(); }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<searchd::CataloguePool> pool_;
    std::unique_ptr<searchd::SearchServer> server_;
    searchd::ListeningSocket listener_ = searchd::ListeningSocket::Bind("127.0.0.1", 0);
    std::thread thread_;
};

}  // namespace bench_support
