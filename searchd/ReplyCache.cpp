/*
 * Caches made replies in byte-bounded LRU shards. Get finds the key's shard and, under its lock,
 * does one of three things: it returns a hit after moving it to the front, waits on the shared
 * future of a reply already being made, or registers its own future. In the last case Make runs
 * make unlocked, then stores the reply and fulfils the promise. Insert charges the entry and
 * evicts from the back until the shard fits.
 */
#include "searchd/ReplyCache.h"

namespace searchd {
namespace {

// Enough shards that the worker threads rarely meet on one lock.
constexpr size_t kShards = 16;
// What an entry costs beyond its key and reply: the list node, the index slot, the reply's control
// block and the allocator's rounding.
constexpr size_t kEntryOverhead = 128;

size_t Charge(std::string_view key, const std::string& reply) {
    return key.size() + reply.size() + kEntryOverhead;
}

}  // namespace

ReplyCache::ReplyCache(size_t capacityBytes)
    : shardCapacity_(capacityBytes / kShards), shards_(capacityBytes == 0 ? 0 : kShards) {}

ReplyCache::Shard& ReplyCache::ShardOf(std::string_view key) {
    return shards_[std::hash<std::string_view>()(key) % shards_.size()];
}

ReplyCache::Reply ReplyCache::Get(std::string_view key, const std::function<std::string()>& make) {
    if (shards_.empty()) {
        return std::make_shared<const std::string>(make());
    }
    Shard& shard = ShardOf(key);
    std::promise<Reply> promise;
    {
        std::unique_lock lock(shard.mutex);
        if (const auto found = shard.index.find(key); found != shard.index.end()) {
            shard.recent.splice(shard.recent.begin(), shard.recent, found->second);
            return found->second->second;
        }
        if (const auto pending = shard.making.find(std::string(key)); pending != shard.making.end()) {
            const std::shared_future<Reply> reply = pending->second;
            lock.unlock();
            return reply.get();
        }
        shard.making.emplace(key, promise.get_future().share());
    }
    return Make(shard, key, make, promise);
}

ReplyCache::Reply ReplyCache::Make(Shard& shard, std::string_view key,
                                   const std::function<std::string()>& make, std::promise<Reply>& promise) {
    Reply reply;
    try {
        reply = std::make_shared<const std::string>(make());
    } catch (...) {
        {
            std::lock_guard lock(shard.mutex);
            // Removed before the exception is set, so a later caller makes the reply afresh
            // instead of finding the failed attempt.
            shard.making.erase(std::string(key));
        }
        promise.set_exception(std::current_exception());
        throw;
    }
    std::vector<Reply> evicted;
    {
        std::lock_guard lock(shard.mutex);
        // Erased and inserted under one lock, so no caller can find the key in neither map and
        // make it a second time.
        shard.making.erase(std::string(key));
        Insert(shard, key, reply, evicted);
    }
    promise.set_value(reply);
    return reply;
}

void ReplyCache::Insert(Shard& shard, std::string_view key, const Reply& reply, std::vector<Reply>& evicted) {
    const size_t charge = Charge(key, *reply);
    if (charge > shardCapacity_ / 4) {
        return;
    }
    shard.recent.emplace_front(std::string(key), reply);
    shard.index.emplace(shard.recent.front().first, shard.recent.begin());
    shard.charged += charge;
    while (shard.charged > shardCapacity_) {
        Entry& oldest = shard.recent.back();
        shard.charged -= Charge(oldest.first, *oldest.second);
        // The index key views the node's own string, so it is erased before pop_back destroys that
        // string.
        shard.index.erase(oldest.first);
        evicted.push_back(std::move(oldest.second));
        shard.recent.pop_back();
    }
}

size_t ReplyCache::ChargedBytes() {
    size_t charged = 0;
    for (Shard& shard : shards_) {
        std::lock_guard lock(shard.mutex);
        charged += shard.charged;
    }
    return charged;
}

}  // namespace searchd
