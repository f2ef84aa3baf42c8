// The socket the service accepts its connections on: one it binds itself, or one a service manager
// (systemd's socket activation) listens on for it and hands over when the first client comes.
//
// A handed-over socket is fd 3, announced by LISTEN_PID (our process id) and LISTEN_FDS (at least 1).
// It is closed when the service is done, never shut down: shutting it down would stop the manager's
// own listening on it too, and the next client would be refused instead of starting the service again.
#pragma once

#include <optional>
#include <string>

namespace searchd {

class ListeningSocket {
  public:
    // Binds the address (a name or a numeric IPv4 or IPv6 address) and port, port 0 for any free one.
    // The port may be shared with another searchd of the same user (SO_REUSEPORT), so that a new
    // replica can take over while the old one drains. Throws std::runtime_error saying why it failed.
    static ListeningSocket Bind(const std::string& address, int port);

    // The socket handed over by a service manager; nothing when none was handed to this process.
    // Throws std::runtime_error when one was announced but fd 3 is not a listening stream socket.
    // Takes the announcement out of the environment.
    static std::optional<ListeningSocket> HandedOver();

    ListeningSocket(ListeningSocket&& other) noexcept;
    ListeningSocket& operator=(ListeningSocket&& other) noexcept;
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;
    ~ListeningSocket();

    int Fd() const { return fd_; }
    int Port() const;
    // Where clients reach the socket, as host:port ("127.0.0.1:18086", "[::1]:18086").
    std::string Address() const;
    // Stops accepting: closes the socket (without shutting it down).
    void Close();

  private:
    explicit ListeningSocket(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace searchd
