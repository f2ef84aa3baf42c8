// Keep-alive connections between requests, watched by one thread so that they hold no worker.
//
// A parked connection that receives input (or is closed by its client) is handed to the ready
// callback; one that stays silent for the keep-alive time is closed. When the most allowed are
// parked, the one parked longest is closed to make room.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "searchd/Connection.h"

namespace searchd {

class IdleConnections {
  public:
    using Ready = std::function<void(std::unique_ptr<Connection>)>;

    IdleConnections(Ready ready, std::chrono::milliseconds keepAlive, size_t capacity);
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;
    ~IdleConnections();

    // A connection with input already read ahead goes straight back to the ready callback.
    void Park(std::unique_ptr<Connection> connection);
    // Hands the parked connections that have input waiting to the ready callback, and closes the
    // others and those parked later.
    void Stop();

  private:
    struct Parked {
        std::unique_ptr<Connection> connection;
        Connection::Clock::time_point since;
    };

    void Watch();
    void HandOver(int socket);
    void CloseExpired();
    void MakeRoom();

    const Ready ready_;
    const std::chrono::milliseconds keepAlive_;
    const size_t capacity_;
    const int epoll_;
    const int wake_;
    std::mutex mutex_;
    std::unordered_map<int, Parked> parked_;
    bool stopped_ = false;
    std::thread watcher_;
};

}  // namespace searchd
