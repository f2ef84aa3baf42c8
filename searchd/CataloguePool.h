// A fixed set of catalogue connections shared by the server's worker threads. Borrow blocks until a
// connection is free and hands it back when the lease ends.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "searchd/Catalogue.h"

namespace searchd {

class CataloguePool {
  public:
    class Lease {
      public:
        Lease(CataloguePool& pool, std::unique_ptr<Catalogue> catalogue);
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();
        Catalogue* operator->() const { return catalogue_.get(); }
        Catalogue& operator*() const { return *catalogue_; }

      private:
        CataloguePool& pool_;
        std::unique_ptr<Catalogue> catalogue_;
    };

    CataloguePool(const std::filesystem::path& file, size_t connections);

    Lease Borrow();

  private:
    void Return(std::unique_ptr<Catalogue> catalogue);

    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Catalogue>> idle_;
};

}  // namespace searchd
