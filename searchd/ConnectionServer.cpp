#include "searchd/ConnectionServer.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>

namespace searchd {
namespace {

// How long a worker stays with a connection for its next request before parking it: a client that
// sends its requests back to back keeps its worker and pays no hand-over.
constexpr std::chrono::milliseconds kLinger{2};
// How often an idle service that still has a request in flight looks again.
constexpr std::chrono::milliseconds kIdleRecheck{100};
// How long the accept loop rests when the process is out of file descriptors.
constexpr std::chrono::milliseconds kOutOfDescriptors{10};

constexpr const char* kTimedOut =
    "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr const char* kTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

}  // namespace

ConnectionServer::ConnectionServer(const ConnectionLimits& limits)
    : limits_(limits),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      lastActivity_(Clock::now().time_since_epoch().count()),
      workers_(limits.workers),
      idle_([this](std::unique_ptr<Connection> connection) { Dispatch(std::move(connection)); },
            limits.keepAlive, limits.maxIdleConnections) {
    // A reply written during the drain says the connection closes, also when its request came before.
    set_post_routing_handler([this](const httplib::Request&, httplib::Response& res) {
        if (draining_ && !res.has_header("Connection")) {
            res.headers.erase("Keep-Alive");
            res.set_header("Connection", "close");
        }
    });
}

ConnectionServer::~ConnectionServer() {
    idle_.Stop();
    workers_.Stop();
    close(wake_);
}

void ConnectionServer::Serve(ListeningSocket& listener, int stopFd) {
    AcceptUntilStopped(listener.Fd(), stopFd);
    Drain(listener);
}

void ConnectionServer::Stop() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
}

void ConnectionServer::AcceptUntilStopped(int listener, int stopFd) {
    // poll passes over the entry of a negative descriptor.
    std::array<pollfd, 3> watched{{{listener, POLLIN, 0}, {wake_, POLLIN, 0}, {stopFd, POLLIN, 0}}};
    for (;;) {
        const std::optional<int> wait = IdleWait();
        if (!wait) {
            return;
        }
        const int ready = poll(watched.data(), watched.size(), *wait);
        if (ready < 0 && errno != EINTR) {
            return;
        }
        if (ready <= 0) {
            continue;
        }
        if (watched[1].revents != 0 || watched[2].revents != 0 ||
            (watched[0].revents & (POLLERR | POLLNVAL))) {
            return;
        }
        if (watched[0].revents != 0) {
            AcceptQueued(listener);
        }
    }
}

void ConnectionServer::AcceptQueued(int listener) {
    for (;;) {
        const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0) {
            NoteActivity();
            Dispatch(std::make_unique<Connection>(socket));
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) {
            continue;
        }
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            std::this_thread::sleep_for(kOutOfDescriptors);
        }
        return;
    }
}

std::optional<int> ConnectionServer::IdleWait() {
    if (limits_.idleExit.count() == 0) {
        return -1;
    }
    const auto idleFor = Clock::now() - Clock::time_point(Clock::duration(lastActivity_.load()));
    if (idleFor >= limits_.idleExit && active_.Empty()) {
        return std::nullopt;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(limits_.idleExit - idleFor);
    return static_cast<int>(std::max(left, kIdleRecheck).count());
}

void ConnectionServer::Drain(ListeningSocket& listener) {
    draining_ = true;
    AcceptQueued(listener.Fd());
    listener.Close();
    idle_.Stop();
    if (!active_.WaitUntilEmpty(Clock::now() + limits_.drainTime)) {
        active_.Cut();
    }
    workers_.Stop();
}

void ConnectionServer::NoteActivity() {
    lastActivity_ = Clock::now().time_since_epoch().count();
}

void ConnectionServer::Dispatch(std::unique_ptr<Connection> connection) {
    active_.Add(connection->socket());
    auto held = std::make_shared<std::unique_ptr<Connection>>(std::move(connection));
    workers_.Run([this, held] { Attend(std::move(*held)); });
}

void ConnectionServer::Attend(std::unique_ptr<Connection> connection) {
    const int socket = connection->socket();
    bool open = true;
    while (open && connection->AwaitInput(workers_.Waiting() ? std::chrono::milliseconds(0) : kLinger)) {
        open = ServeOne(*connection) && !draining_;
        if (workers_.Waiting()) {
            break;
        }
    }
    // No longer in flight, before the connection can close its socket (see ActiveConnections).
    active_.Remove(socket);
    if (open && !draining_) {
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
    NoteActivity();
    return connection.Flush(limits_.exchangeTimeout) && processed && !closed &&
           failure == Connection::Failure::kNone;
}

}  // namespace searchd
