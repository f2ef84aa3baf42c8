/*
 * The constructor makes a unique folder with mkdtemp, builds the catalogue database in it, opens a
 * pool and a server over it, and starts Serve on a thread; the destructor stops the server, joins
 * the thread and removes the folder.
 */
#include "bench/LoopbackSearchd.h"

#include <stdlib.h>

#include <chrono>
#include <stdexcept>

#include "searchd/CatalogueBuilder.h"

namespace bench_support {

LoopbackSearchd::LoopbackSearchd(const std::vector<searchd::CatalogueEntry>& entries) {
    std::string pattern = (std::filesystem::temp_directory_path() / "searchd-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    folder_ = pattern;
    searchd::CatalogueBuilder::Build(entries, folder_ / "catalogue.db");
    pool_ =
        std::make_unique<searchd::CataloguePool>(folder_ / "catalogue.db", searchd::ServerSettings().threads);
    server_ = std::make_unique<searchd::SearchServer>(
        *pool_, searchd::ServerSettings{.keepAliveTimeout = std::chrono::seconds(1)});
    // listener_ is bound by its member initializer before this body runs, so Port can be read as
    // soon as construction ends.
    thread_ = std::thread([this] { server_->Serve(listener_); });
}

LoopbackSearchd::~LoopbackSearchd() {
    server_->Stop();
    thread_.join();
    std::filesystem::remove_all(folder_);
}

}  // namespace bench_support
