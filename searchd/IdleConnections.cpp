/*
 * Keeps idle keep-alive connections in one epoll set watched by its own thread. Park either hands
 * a connection with input already buffered straight to the ready callback, or records it in
 * parked_ with its park time and registers its socket. The watcher passes each socket that turns
 * readable or hung up to HandOver and, about once per sweep interval, drops entries past the
 * keep-alive time. parked_ and stopped_ are shared under mutex_, and the callback is only called
 * with the lock released.
 */
#include "searchd/IdleConnections.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>

namespace searchd {
namespace {

// How often silent connections are looked for; they may outstay the keep-alive time by this much.
constexpr int kSweepMilliseconds = 100;

}  // namespace

IdleConnections::IdleConnections(Ready ready, std::chrono::milliseconds keepAlive, size_t capacity)
    : ready_(std::move(ready)),
      keepAlive_(keepAlive),
      capacity_(capacity),
      epoll_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = wake_;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
    watcher_ = std::thread([this] { Watch(); });
}

IdleConnections::~IdleConnections() {
    Stop();
    close(wake_);
    close(epoll_);
}

void IdleConnections::Park(std::unique_ptr<Connection> connection) {
    if (connection->HasBufferedInput()) {
        ready_(std::move(connection));
        return;
    }
    std::lock_guard lock(mutex_);
    // Once stopped, the watcher is gone; the connection is not registered and is destroyed on
    // return.
    if (stopped_) {
        return;
    }
    if (parked_.size() >= capacity_) {
        MakeRoom();
    }
    connection->ReleaseBuffers();
    const int socket = connection->socket();
    parked_[socket] = {std::move(connection), Connection::Clock::now()};
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP;
    event.data.fd = socket;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
}

void IdleConnections::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) {
            return;
        }
        // Set under the lock before the watcher is woken, so no later Park registers a socket that
        // nobody watches.
        stopped_ = true;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
    watcher_.join();
    // Swapped out so the callback runs unlocked; each remaining connection with input waiting is
    // handed over, and the rest are destroyed with this map.
    std::unordered_map<int, Parked> parked;
    {
        std::lock_guard lock(mutex_);
        parked.swap(parked_);
    }
    for (auto& [socket, entry] : parked) {
        if (entry.connection->AwaitInput(std::chrono::milliseconds(0))) {
            ready_(std::move(entry.connection));
        }
    }
}

void IdleConnections::Watch() {
    std::array<epoll_event, 64> events;
    auto nextSweep = Connection::Clock::now();
    for (;;) {
        const int count = epoll_wait(epoll_, events.data(), events.size(), kSweepMilliseconds);
        for (int i = 0; i < count; ++i) {
            if (events[i].data.fd == wake_) {
                // The rest of this batch is not handed over; those entries stay parked and Stop
                // checks them.
                return;
            }
            HandOver(events[i].data.fd);
        }
        if (Connection::Clock::now() >= nextSweep) {
            CloseExpired();
            nextSweep = Connection::Clock::now() + std::chrono::milliseconds(kSweepMilliseconds);
        }
    }
}

void IdleConnections::HandOver(int socket) {
    std::unique_ptr<Connection> connection;
    {
        std::lock_guard lock(mutex_);
        const auto found = parked_.find(socket);
        if (found == parked_.end()) {
            // The entry may already be gone, dropped by a sweep or by MakeRoom since epoll_wait
            // returned.
            return;
        }
        epoll_ctl(epoll_, EPOLL_CTL_DEL, socket, nullptr);
        connection = std::move(found->second.connection);
        parked_.erase(found);
    }
    // Outside the lock, so a callback that parks the connection again does not deadlock on mutex_.
    ready_(std::move(connection));
}

void IdleConnections::CloseExpired() {
    // With a 5000 ms keep-alive, an entry parked at t=0 is dropped by the first sweep at or after
    // t=5000.
    const auto oldest = Connection::Clock::now() - keepAlive_;
    std::lock_guard lock(mutex_);
    std::erase_if(parked_, [&](const auto& entry) {
        if (entry.second.since > oldest) {
            return false;
        }
        epoll_ctl(epoll_, EPOLL_CTL_DEL, entry.first, nullptr);
        return true;
    });
}

void IdleConnections::MakeRoom() {
    auto longest = parked_.begin();
    for (auto it = parked_.begin(); it != parked_.end(); ++it) {
        if (it->second.since < longest->second.since) {
            longest = it;
        }
    }
    epoll_ctl(epoll_, EPOLL_CTL_DEL, longest->first, nullptr);
    parked_.erase(longest);
}

}  // namespace searchd
