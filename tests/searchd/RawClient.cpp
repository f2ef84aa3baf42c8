/*
 * A blocking TCP client over POSIX sockets that sends raw bytes and gathers what arrives in
 * pending_. Bytes beyond one reply stay in pending_ for the next ReadReply. Receive is the reader
 * that ReadReply and ReadToEnd loop on until a deadline or the server's close. ClosedSilently
 * polls the socket directly.
 */
#include "RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace searchd::testing {

RawClient::RawClient(int port, const char* host) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, host, &address.sin_addr);
    // A failed connect only leaves connected_ false; the descriptor is still closed by the
    // destructor.
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

RawClient::~RawClient() {
    close(fd_);
}

bool RawClient::Send(std::string_view bytes) {
    // MSG_NOSIGNAL makes a write to a connection the server has closed return an error instead of
    // raising SIGPIPE, so Send just returns false.
    return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

void RawClient::EndSending() {
    shutdown(fd_, SHUT_WR);
}

bool RawClient::Receive(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd watched{fd_, POLLIN, 0};
    // The remaining time is checked first, because a negative timeout would make poll wait without
    // end.
    if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
        return false;
    }
    char buffer[4096];
    const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) {
        return false;
    }
    pending_.append(buffer, n);
    return true;
}

std::string RawClient::ReadReply(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    size_t headEnd = std::string::npos;
    while ((headEnd = pending_.find("\r\n\r\n")) == std::string::npos) {
        if (!Receive(deadline)) {
            // On a close or timeout the partial bytes are handed back and the buffer emptied.
            return std::exchange(pending_, {});
        }
    }
    const size_t length = pending_.find("Content-Length: ");
    // The 16 skips "Content-Length: "; without that header in the head the body is taken as empty.
    // A head ending at offset 100 with length 20 needs 124 bytes.
    const size_t bodyBytes = length < headEnd ? std::strtoul(pending_.c_str() + length + 16, nullptr, 10) : 0;
    while (pending_.size() < headEnd + 4 + bodyBytes) {
        if (!Receive(deadline)) {
            return std::exchange(pending_, {});
        }
    }
    std::string reply = pending_.substr(0, headEnd + 4 + bodyBytes);
    pending_.erase(0, reply.size());
    return reply;
}

std::string RawClient::ReadToEnd(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Receive(deadline)) {
    }
    return std::exchange(pending_, {});
}

bool RawClient::ClosedSilently(std::chrono::milliseconds timeout) {
    pollfd watched{fd_, POLLIN, 0};
    char byte = 0;
    // True only when poll reports the socket readable and recv then reads nothing or fails; a
    // received byte means it did not close silently.
    return poll(&watched, 1, static_cast<int>(timeout.count())) > 0 && recv(fd_, &byte, 1, 0) <= 0;
}

int StatusOf(const std::string& reply) {
    // Offset 9 skips "HTTP/1.1 " to the code, and atoi stops at the space after it.
    return reply.starts_with("HTTP/1.") && reply.size() >= 12 ? std::atoi(reply.c_str() + 9) : 0;
}

}  // namespace searchd::testing
