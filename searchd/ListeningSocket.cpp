/*
 * Produces the non-blocking listening socket the service accepts on, either bound here or taken
 * over from a service manager, and owns its fd. Bind resolves the address, tries each resolved
 * form in turn until one binds and listens, and reports the last failure. HandedOver reads and
 * removes the activation variables, then checks fd 3 before adopting it. Moves leave the source at
 * -1, so only one object closes the fd.
 */
#include "searchd/ListeningSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "searchd/SocketEndpoint.h"

namespace searchd {
namespace {

// The first fd a service manager passes under socket activation; only this one is used, even when
// LISTEN_FDS announces more.
constexpr int kHandedOverFd = 3;

int IntOption(int fd, int level, int name) {
    int value = 0;
    socklen_t length = sizeof value;
    // Returns -1 on failure, a value that matches neither of the options callers expect.
    return getsockopt(fd, level, name, &value, &length) == 0 ? value : -1;
}

// The accept loop waits with poll and takes every queued connection, so accept must not block.
void MakeNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    // The close-on-exec flag is set as well, which a handed-over fd may lack.
    fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// The socket bound and listening on one of the address's forms; -1 with errno set when none works.
int ListenOn(const addrinfo& candidate) {
    const int fd = socket(candidate.ai_family, candidate.ai_socktype | SOCK_CLOEXEC, candidate.ai_protocol);
    if (fd < 0) {
        return -1;
    }
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    if (bind(fd, candidate.ai_addr, candidate.ai_addrlen) != 0 || listen(fd, SOMAXCONN) != 0) {
        // errno is saved across close, so the caller reports why bind or listen failed rather than
        // close's result.
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool ReadNumber(const char* text, long& number) {
    if (text == nullptr) {
        return false;
    }
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), number);
    // Rejects null, empty text, trailing characters and overflow: "12" gives true, while "12x" or
    // "" gives false.
    return error == std::errc() && end == view.data() + view.size();
}

}  // namespace

ListeningSocket ListeningSocket::Bind(const std::string& address, int port) {
    const std::string where = address + ":" + std::to_string(port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The port is always passed as digits, so no service name is looked up.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const int resolved = getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (resolved != 0) {
        throw std::runtime_error("cannot listen on " + where + ": " + gai_strerror(resolved));
    }
    int fd = -1;
    int error = 0;
    for (const addrinfo* candidate = found; candidate != nullptr && fd < 0; candidate = candidate->ai_next) {
        fd = ListenOn(*candidate);
        // Kept per attempt, so the message names the last form's error when none works.
        error = errno;
    }
    freeaddrinfo(found);
    if (fd < 0) {
        throw std::runtime_error("cannot listen on " + where + ": " + std::strerror(error));
    }
    MakeNonBlocking(fd);
    return ListeningSocket(fd);
}

std::optional<ListeningSocket> ListeningSocket::HandedOver() {
    long pid = 0;
    long count = 0;
    const bool announced = ReadNumber(std::getenv("LISTEN_PID"), pid) && pid == getpid() &&
                           ReadNumber(std::getenv("LISTEN_FDS"), count) && count >= 1;
    // Removed whether or not they announce a socket for this process, so child processes do not
    // inherit them.
    unsetenv("LISTEN_PID");
    unsetenv("LISTEN_FDS");
    unsetenv("LISTEN_FDNAMES");
    if (!announced) {
        return std::nullopt;
    }
    struct stat status {};
    if (fstat(kHandedOverFd, &status) != 0 || !S_ISSOCK(status.st_mode) ||
        IntOption(kHandedOverFd, SOL_SOCKET, SO_TYPE) != SOCK_STREAM ||
        IntOption(kHandedOverFd, SOL_SOCKET, SO_ACCEPTCONN) != 1) {
        throw std::runtime_error("the socket handed over as fd 3 is not a listening stream socket");
    }
    MakeNonBlocking(kHandedOverFd);
    return ListeningSocket(kHandedOverFd);
}

ListeningSocket::ListeningSocket(ListeningSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ListeningSocket& ListeningSocket::operator=(ListeningSocket&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

ListeningSocket::~ListeningSocket() {
    Close();
}

void ListeningSocket::Close() {
    if (fd_ >= 0) {
        close(std::exchange(fd_, -1));
    }
}

int ListeningSocket::Port() const {
    return LocalEndpoint(fd_).port;
}

std::string ListeningSocket::Address() const {
    const SocketEndpoint local = LocalEndpoint(fd_);
    // Only an IPv6 address contains a colon, and it is bracketed so that the port stays separable.
    const bool v6 = local.ip.find(':') != std::string::npos;
    return (v6 ? "[" + local.ip + "]" : local.ip) + ":" + std::to_string(local.port);
}

}  // namespace searchd
