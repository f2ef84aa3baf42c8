// The reply cache alone: what it keeps and evicts, and what threads asking at once wait for. The
// server's use of it is in ServerTest; the preset under ThreadSanitizer runs both.
#include "searchd/ReplyCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace searchd {
namespace {

// Makes "reply to KEY" and counts the calls by key.
struct CountingMaker {
    std::function<std::string()> For(const std::string& key) {
        return [this, key] {
            std::lock_guard lock(mutex);
            ++calls[key];
            return "reply to " + key;
        };
    }
    int Calls(const std::string& key) {
        std::lock_guard lock(mutex);
        return calls[key];
    }
    std::mutex mutex;
    std::map<std::string, int> calls;
};

TEST(ReplyCache, MakesEachReplyOnceWhileItIsKept) {
    ReplyCache cache(1 << 20);
    CountingMaker maker;
    for (int round = 0; round < 3; ++round) {
        for (const std::string key : {"searchvod\n地球", "searchvod\n", "su\n地球"}) {
            EXPECT_EQ(*cache.Get(key, maker.For(key)), "reply to " + key);
        }
    }
    for (const std::string key : {"searchvod\n地球", "searchvod\n", "su\n地球"}) {
        EXPECT_EQ(maker.Calls(key), 1) << key;
    }
}

TEST(ReplyCache, StaysWithinItsBytesEvictingTheLeastRecentlyUsed) {
    // 16 shards of 64 KiB; replies of 4 KiB, so that each shard holds a dozen or so.
    constexpr size_t kCapacity = 16 * 64 * 1024;
    ReplyCache cache(kCapacity);
    int made = 0;
    const auto reply = [&made] {
        ++made;
        return std::string(4096, 'r');
    };
    cache.Get("kept", reply);
    for (int i = 0; i < 2000; ++i) {
        cache.Get("key " + std::to_string(i), reply);
        // Used all along, so never the least recently used of its shard.
        cache.Get("kept", reply);
        ASSERT_LE(cache.ChargedBytes(), kCapacity);
    }
    EXPECT_GT(cache.ChargedBytes(), kCapacity / 2);
    EXPECT_EQ(made, 2001);
    cache.Get("kept", reply);
    EXPECT_EQ(made, 2001);
    // The first keys have been pushed out by the later ones.
    cache.Get("key 0", reply);
    EXPECT_EQ(made, 2002);
    // A reply larger than a quarter of a shard is made every time and never kept.
    const size_t before = cache.ChargedBytes();
    int large = 0;
    for (int i = 0; i < 2; ++i) {
        cache.Get("large", [&large] {
            ++large;
            return std::string(20 * 1024, 'L');
        });
    }
    EXPECT_EQ(large, 2);
    EXPECT_EQ(cache.ChargedBytes(), before);
}

TEST(ReplyCache, WithoutCapacityEveryCallMakesItsReply) {
    ReplyCache cache(0);
    CountingMaker maker;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(*cache.Get("k", maker.For("k")), "reply to k");
    }
    EXPECT_EQ(maker.Calls("k"), 3);
    EXPECT_EQ(cache.ChargedBytes(), 0u);
}

TEST(ReplyCache, AFailedReplyReachesItsCallerAndIsNotKept) {
    ReplyCache cache(1 << 20);
    EXPECT_THROW(cache.Get("k", []() -> std::string { throw std::runtime_error("catalogue failed"); }),
                 std::runtime_error);
    EXPECT_EQ(cache.ChargedBytes(), 0u);
    EXPECT_EQ(*cache.Get("k", [] { return std::string("made again"); }), "made again");
}

// While one reply takes long to make, the threads asking for it wait for that one, and threads
// asking for other keys (in every shard, that of the slow key included) are answered at once.
TEST(ReplyCache, OnlyThoseAskingForTheSameKeyWait) {
    ReplyCache cache(1 << 20);
    CountingMaker maker;
    std::latch slowStarted(1);
    std::latch release(1);
    std::atomic<int> slowCalls = 0;
    const auto slow = [&] {
        ++slowCalls;
        slowStarted.count_down();
        release.wait();
        return std::string("slow reply");
    };
    std::vector<std::thread> askingSlow;
    askingSlow.emplace_back([&] { EXPECT_EQ(*cache.Get("slow", slow), "slow reply"); });
    slowStarted.wait();
    for (int i = 0; i < 4; ++i) {
        askingSlow.emplace_back([&] { EXPECT_EQ(*cache.Get("slow", slow), "slow reply"); });
    }
    std::vector<std::thread> askingOthers;
    std::atomic<int> answered = 0;
    for (int t = 0; t < 4; ++t) {
        askingOthers.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                const std::string key = "other " + std::to_string(t * 100 + i);
                answered += *cache.Get(key, maker.For(key)) == "reply to " + key;
            }
        });
    }
    for (std::thread& thread : askingOthers) {
        thread.join();
    }
    EXPECT_EQ(answered, 400);
    release.count_down();
    for (std::thread& thread : askingSlow) {
        thread.join();
    }
    EXPECT_EQ(slowCalls, 1);
}

// Many threads on a few keys with a small cache, so that entries are made, shared, evicted and made
// again while other threads read them: ThreadSanitizer watches the shards' locking.
TEST(ReplyCache, ManyThreadsOnFewKeysShareConsistentReplies) {
    ReplyCache cache(16 * 8 * 1024);
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                // Appended piece by piece: GCC's optimiser takes a text prepended to a temporary
                // for an overlapping copy (-Wrestrict).
                std::string key = "k";
                key += std::to_string((t * 7 + i) % 40);
                const ReplyCache::Reply reply = cache.Get(key, [&key] {
                    std::string made = key;
                    return made.append(1500, '.');
                });
                wrong += !reply->starts_with(key + ".");
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(cache.ChargedBytes(), 16u * 8 * 1024);
}

}  // namespace
}  // namespace searchd
