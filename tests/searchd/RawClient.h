// A plain TCP client for feeding the service bytes that no HTTP library would send.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace searchd::testing {

class RawClient {
  public:
    explicit RawClient(int port, const char* host = "127.0.0.1");
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient();

    bool Connected() const { return connected_; }
    bool Send(std::string_view bytes);
    void EndSending();
    // One reply, its head and the body its Content-Length announces; what came when the server
    // closed or the time ran out first.
    std::string ReadReply(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Everything until the server closes the connection.
    std::string ReadToEnd(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Whether the server closes the connection within the time, without sending anything more.
    bool ClosedSilently(std::chrono::milliseconds timeout = std::chrono::seconds(10));

  private:
    // Reads more into pending_; false when the server closed or nothing came before the deadline.
    bool Receive(std::chrono::steady_clock::time_point deadline);

    int fd_;
    bool connected_ = false;
    std::string pending_;
};

// The status code of a reply ("HTTP/1.1 200 OK..." gives 200), 0 for no reply.
int StatusOf(const std::string& reply);

}  // namespace searchd::testing
