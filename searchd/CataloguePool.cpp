/*
 * Keeps a fixed stack of catalogue connections opened up front. Borrow pops one under the mutex,
 * waiting on returned_ while the stack is empty; the lease's destructor pushes it back and wakes
 * one waiter.
 */
#include "searchd/CataloguePool.h"

namespace searchd {

CataloguePool::Lease::Lease(CataloguePool& pool, std::unique_ptr<Catalogue> catalogue)
    : pool_(pool), catalogue_(std::move(catalogue)) {}

CataloguePool::Lease::~Lease() {
    pool_.Return(std::move(catalogue_));
}

CataloguePool::CataloguePool(const std::filesystem::path& file, size_t connections) {
    for (size_t i = 0; i < connections; ++i) {
        idle_.push_back(std::make_unique<Catalogue>(file));
    }
}

CataloguePool::Lease CataloguePool::Borrow() {
    std::unique_lock lock(mutex_);
    // The predicate is checked again after every wakeup, so a spurious one simply waits again.
    returned_.wait(lock, [this] { return !idle_.empty(); });
    std::unique_ptr<Catalogue> catalogue = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(catalogue));
}

void CataloguePool::Return(std::unique_ptr<Catalogue> catalogue) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(catalogue));
    }
    returned_.notify_one();
}

}  // namespace searchd
