// An HTTP/1.1 server on loopback for tests that must see requests byte for byte: it records every
// request as it arrived and answers with whatever raw reply the test's handler returns.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

struct RecordedRequest {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
    std::string body;
    std::string raw;

    // The value of the first header of that name (exact case); empty when absent.
    std::string Header(std::string_view name) const;
    // The names of the headers, in order.
    std::vector<std::string> HeaderNames() const;
};

// A complete reply: status line, headers with Content-Length, empty line, body.
std::string Reply(int status, std::string_view body, std::string_view extraHeaders = {});

// An address on loopback where nothing listens: a server was there and has gone.
std::string RefusingAddress(std::string_view path = "/");

class RawHttpServer {
  public:
    using Handler = std::function<std::string(const RecordedRequest&)>;

    explicit RawHttpServer(Handler handler);
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;
    ~RawHttpServer();

    int Port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by the path.
    std::string Address(std::string_view path = "/") const;
    std::vector<RecordedRequest> Requests() const;

  private:
    void Accept();
    void Serve(int client);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    std::vector<int> clients_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};

}  // namespace testing_support
