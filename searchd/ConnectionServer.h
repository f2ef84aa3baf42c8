// The HTTP library's server, with connections accepted and handled so that idle clients cannot
// starve busy ones, and a stop that loses no request.
//
// A worker thread serves a connection's requests only while they come: when none arrives within a
// moment, or when other connections wait for a worker, the connection is parked with
// IdleConnections until it has input again. Each exchange is bounded in time and size (Connection);
// a request that overstays gets 408, one that is too long 431.
//
// Serving ends in a drain: the connections already queued on the listener are accepted and the
// listener is closed; from then on every reply carries "Connection: close"; parked connections
// with a request waiting are served and the others closed; requests in flight are answered, and the
// connections of those still unanswered when the drain time is up are cut off.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

#include "searchd/ActiveConnections.h"
#include "searchd/Connection.h"
#include "searchd/IdleConnections.h"
#include "searchd/ListeningSocket.h"
#include "searchd/WorkerPool.h"

namespace searchd {

struct ConnectionLimits {
    size_t workers = 16;
    std::chrono::milliseconds exchangeTimeout{5000};
    size_t maxRequestBytes = 64 * 1024;
    std::chrono::milliseconds keepAlive{5000};
    size_t maxIdleConnections = 512;
    // Serving ends once no request has come for this long and none is in flight; zero for never.
    std::chrono::milliseconds idleExit{0};
    // How long a drain waits for the requests in flight.
    std::chrono::milliseconds drainTime{4000};
};

class ConnectionServer : public httplib::Server {
  public:
    explicit ConnectionServer(const ConnectionLimits& limits);
    ~ConnectionServer() override;

    // Serves the connections that come to the listener until Stop is called, stopFd (when given)
    // becomes readable, or the service has been idle for the idle time; then drains and returns.
    void Serve(ListeningSocket& listener, int stopFd = -1);
    // Callable from any thread, also before Serve has begun: Serve drains and returns.
    void Stop();
    // True from the start of the drain on.
    bool Draining() const { return draining_; }

  private:
    using Clock = Connection::Clock;

    void AcceptUntilStopped(int listener, int stopFd);
    void AcceptQueued(int listener);
    // How long the accept loop may wait before it looks at the idle time again; nothing once the
    // service has been idle long enough to end.
    std::optional<int> IdleWait();
    void Drain(ListeningSocket& listener);
    // Hands a connection to a worker, counting it as in flight until the worker is done with it.
    void Dispatch(std::unique_ptr<Connection> connection);
    // Serves the connection's requests on this thread while they come, then parks it.
    void Attend(std::unique_ptr<Connection> connection);
    bool ServeOne(Connection& connection);
    void NoteActivity();

    const ConnectionLimits limits_;
    const int wake_;
    std::atomic<bool> draining_ = false;
    std::atomic<Clock::rep> lastActivity_;
    ActiveConnections active_;
    WorkerPool workers_;
    IdleConnections idle_;
};

}  // namespace searchd
