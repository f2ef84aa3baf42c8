// The HTTP library's server, with connections handled so that idle clients cannot starve busy ones.
//
// A worker thread serves a connection's requests only while they come: when none arrives within a
// moment, or when other connections wait for a worker, the connection is parked with
// IdleConnections until it has input again. Each exchange is bounded in time and size (Connection);
// a request that overstays gets 408, one that is too long 431.
#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>

#include "searchd/Connection.h"
#include "searchd/IdleConnections.h"
#include "searchd/WorkerPool.h"

namespace searchd {

struct ConnectionLimits {
    size_t workers = 16;
    std::chrono::milliseconds exchangeTimeout{5000};
    size_t maxRequestBytes = 64 * 1024;
    std::chrono::milliseconds keepAlive{5000};
    size_t maxIdleConnections = 512;
};

class ConnectionServer : public httplib::Server {
  public:
    explicit ConnectionServer(const ConnectionLimits& limits);
    ~ConnectionServer() override;

    // Binds host (port 0 picks a free one) with room for a burst of new connections; the port or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when the server could not run.
    bool Listen();
    // Callable from any thread, also before Listen has begun (the library's stop() is lost then).
    void Stop();

  private:
    bool process_and_close_socket(int socket) override;
    // Serves the connection's requests on this thread while they come, then parks it.
    void Attend(std::unique_ptr<Connection> connection);
    // Attends to a parked connection again on a worker.
    void Resume(std::unique_ptr<Connection> connection);
    bool ServeOne(Connection& connection);
    bool Stopping() const;

    const ConnectionLimits limits_;
    WorkerPool workers_;
    IdleConnections idle_;
};

}  // namespace searchd
