// Finished replies by key (an operation and its keyword), so that what people search for over and
// over is answered without asking the catalogue again. A cache serves one catalogue and goes with it.
//
// A least-recently-used cache bounded in bytes, split into shards by the key's hash, each with a
// lock of its own that is held only to look up, insert and evict, never while a reply is made. A
// reply not cached yet is made by the first thread that asks for it; threads asking for the same key
// meanwhile wait for that one reply, threads asking for other keys do not wait. Each entry is charged
// its key, its reply and a fixed overhead; a reply larger than a quarter of a shard is not kept.
#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace searchd {

class ReplyCache {
  public:
    using Reply = std::shared_ptr<const std::string>;

    // A capacity of 0 keeps nothing: every call makes its reply.
    explicit ReplyCache(size_t capacityBytes);
    ReplyCache(const ReplyCache&) = delete;
    ReplyCache& operator=(const ReplyCache&) = delete;

    // The reply for the key: the cached one, or the one make returns (then cached). When make throws,
    // nothing is cached and the exception reaches this caller and those waiting for the same key.
    Reply Get(std::string_view key, const std::function<std::string()>& make);

    // The bytes charged for what is cached now.
    size_t ChargedBytes();

  private:
    using Entry = std::pair<std::string, Reply>;

    struct Shard {
        std::mutex mutex;
        std::list<Entry> recent;                                                 // most recently used first
        std::unordered_map<std::string_view, std::list<Entry>::iterator> index;  // keys point into recent
        std::unordered_map<std::string, std::shared_future<Reply>> making;
        size_t charged = 0;
    };

    Shard& ShardOf(std::string_view key);
    // Makes the reply and caches it; the waiters for the key get it through the promise.
    Reply Make(Shard& shard, std::string_view key, const std::function<std::string()>& make,
               std::promise<Reply>& promise);
    // Inserts under the shard's lock; the entries pushed out are handed back to be freed after it.
    void Insert(Shard& shard, std::string_view key, const Reply& reply, std::vector<Reply>& evicted);

    const size_t shardCapacity_;
    std::vector<Shard> shards_;
};

}  // namespace searchd
