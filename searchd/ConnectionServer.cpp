#include "searchd/ConnectionServer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace searchd {
namespace {

// How long a worker stays with a connection for its next request before parking it: a client that
// sends its requests back to back keeps its worker and pays no hand-over.
constexpr std::chrono::milliseconds kLinger{2};

// Hands the library's new connections to the worker pool, which outlives the library's use of it.
class PoolQueue : public httplib::TaskQueue {
  public:
    explicit PoolQueue(WorkerPool& workers) : workers_(workers) {}
    void enqueue(std::function<void()> job) override { workers_.Run(std::move(job)); }
    void shutdown() override {}

  private:
    WorkerPool& workers_;
};

constexpr const char* kTimedOut =
    "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr const char* kTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

}  // namespace

ConnectionServer::ConnectionServer(const ConnectionLimits& limits)
    : limits_(limits),
      workers_(limits.workers),
      idle_([this](std::unique_ptr<Connection> connection) { Resume(std::move(connection)); },
            limits.keepAlive, limits.maxIdleConnections) {
    new_task_queue = [this] { return new PoolQueue(workers_); };
}

ConnectionServer::~ConnectionServer() {
    idle_.Stop();
    workers_.Stop();
}

int ConnectionServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (bound >= 0) {
        // The library listens with a backlog of 5; a burst of clients would wait for SYN retries.
        ::listen(svr_sock_, SOMAXCONN);
    }
    return bound;
}

bool ConnectionServer::Listen() {
    const bool served = listen_after_bind();
    idle_.Stop();
    workers_.Stop();
    return served;
}

void ConnectionServer::Stop() {
    const int socket = svr_sock_.exchange(INVALID_SOCKET);
    if (socket != INVALID_SOCKET) {
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }
}

bool ConnectionServer::Stopping() const {
    return svr_sock_ == INVALID_SOCKET;
}

bool ConnectionServer::process_and_close_socket(int socket) {
    Attend(std::make_unique<Connection>(socket));
    return true;
}

void ConnectionServer::Resume(std::unique_ptr<Connection> connection) {
    auto held = std::make_shared<std::unique_ptr<Connection>>(std::move(connection));
    workers_.Run([this, held] { Attend(std::move(*held)); });
}

void ConnectionServer::Attend(std::unique_ptr<Connection> connection) {
    while (!Stopping() &&
           connection->AwaitInput(workers_.Waiting() ? std::chrono::milliseconds(0) : kLinger)) {
        if (!ServeOne(*connection)) {
            return;
        }
        if (workers_.Waiting()) {
            break;
        }
    }
    if (!Stopping()) {
        idle_.Park(std::move(connection));
    }
}

bool ConnectionServer::ServeOne(Connection& connection) {
    connection.BeginExchange(limits_.exchangeTimeout, limits_.maxRequestBytes);
    bool closed = false;
    const bool processed = process_request(connection, false, closed, nullptr);
    const Connection::Failure failure = connection.ExchangeFailure();
    // The library answers a request it could not read with a plain 400 (or not at all); say why.
    const std::string_view gathered = connection.GatheredReply();
    if (failure != Connection::Failure::kNone &&
        (gathered.empty() || gathered.starts_with("HTTP/1.1 400 "))) {
        connection.ReplaceReply(failure == Connection::Failure::kTimedOut ? kTimedOut : kTooLarge);
    }
    return connection.Flush(limits_.exchangeTimeout) && processed && !closed &&
           failure == Connection::Failure::kNone;
}

}  // namespace searchd
