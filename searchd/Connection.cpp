/*
 * Wraps a socket as the HTTP library's stream, bounded per exchange by the deadline and byte
 * budget BeginExchange sets. read fills input_ in chunks and hands it out piece by piece, first
 * sending any gathered reply; write appends to output_, which Send pushes out whole under a
 * deadline.
 */
#include "searchd/Connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace searchd {
namespace {

constexpr size_t kReadAhead = 16 * 1024;
// write sends early once this much is gathered, so a long body does not pile up in memory.
constexpr size_t kGatherLimit = 64 * 1024;

}  // namespace

Connection::Connection(int socket) : socket_(socket), peer_(PeerEndpoint(socket)) {
    // Replies leave whole (see Flush), so there is nothing for Nagle's algorithm to gather.
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Connection::~Connection() {
    shutdown(socket_, SHUT_RDWR);
    close(socket_);
}

void Connection::BeginExchange(std::chrono::milliseconds timeout, size_t maxRequestBytes) {
    deadline_ = Clock::now() + timeout;
    requestBytesLeft_ = maxRequestBytes;
    failure_ = Failure::kNone;
}

void Connection::ReleaseBuffers() {
    if (!HasBufferedInput()) {
        // Unread bytes of a pipelined next request are kept, since dropping them would lose that
        // request.
        input_ = std::string();
        readFrom_ = 0;
    }
    output_ = std::string();
}

void Connection::ReplaceReply(std::string_view reply) {
    output_ = reply;
}

bool Connection::Fail(Failure failure) {
    failure_ = failure;
    return false;
}

bool Connection::Ready(short events, Clock::time_point deadline) const {
    for (;;) {
        // The time left is worked out again on each pass, so an interrupted poll does not stretch
        // the deadline; rounding up gives a last sub-millisecond a 1 ms poll rather than none.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd watched{socket_, events, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

bool Connection::AwaitInput(std::chrono::milliseconds wait) {
    if (HasBufferedInput()) {
        return true;
    }
    pollfd watched{socket_, POLLIN, 0};
    // A zero wait only checks without blocking; a hang-up also counts as ready, so the next read
    // sees the close.
    return poll(&watched, 1, static_cast<int>(wait.count())) > 0;
}

bool Connection::is_readable() const {
    return HasBufferedInput() || Ready(POLLIN, deadline_);
}

bool Connection::is_writable() const {
    return Ready(POLLOUT, deadline_);
}

ssize_t Connection::read(char* ptr, size_t size) {
    if (!HasBufferedInput()) {
        if (!output_.empty() && !Send(deadline_)) {
            return -1;
        }
        if (requestBytesLeft_ == 0) {
            Fail(Failure::kTooLarge);
            return -1;
        }
        if (!Ready(POLLIN, deadline_)) {
            Fail(Failure::kTimedOut);
            return -1;
        }
        // Each recv is capped by the budget, so a request cannot pass it: with 64 KiB allowed and
        // 16 KiB reads, four full reads use it up and the next read fails as too large.
        input_.resize(std::min(kReadAhead, requestBytesLeft_));
        readFrom_ = 0;
        const ssize_t received = recv(socket_, input_.data(), input_.size(), 0);
        // On end of stream or an error the buffer is left empty, and 0 or -1 goes back to the
        // library with no failure set.
        input_.resize(std::max<ssize_t>(received, 0));
        if (received <= 0) {
            return received;
        }
        requestBytesLeft_ -= static_cast<size_t>(received);
    }
    const size_t taken = std::min(size, input_.size() - readFrom_);
    std::copy_n(input_.data() + readFrom_, taken, ptr);
    readFrom_ += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t Connection::write(const char* ptr, size_t size) {
    output_.append(ptr, size);
    if (output_.size() >= kGatherLimit && !Send(deadline_)) {
        return -1;
    }
    return static_cast<ssize_t>(size);
}

bool Connection::Flush(std::chrono::milliseconds timeout) {
    return Send(Clock::now() + timeout);
}

bool Connection::Send(Clock::time_point deadline) {
    size_t sent = 0;
    while (sent < output_.size()) {
        if (!Ready(POLLOUT, deadline)) {
            // A reply that cannot leave in time is dropped, so no later Send retries it.
            output_.clear();
            return false;
        }
        const ssize_t n = send(socket_, output_.data() + sent, output_.size() - sent, MSG_NOSIGNAL);
        // An interrupted or would-block send adds nothing and loops back to wait for the socket.
        if (n < 0 && errno != EINTR && errno != EAGAIN) {
            output_.clear();
            return false;
        }
        sent += static_cast<size_t>(std::max<ssize_t>(n, 0));
    }
    output_.clear();
    return true;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = peer_.ip;
    port = peer_.port;
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    const SocketEndpoint local = LocalEndpoint(socket_);
    ip = local.ip;
    port = local.port;
}

}  // namespace searchd
