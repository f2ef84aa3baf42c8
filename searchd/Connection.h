// One client's keep-alive connection as the HTTP library reads and writes it.
//
// Every exchange is bounded: from BeginExchange on, the request must arrive and its reply leave
// within the time given, and the request may not be longer than the byte limit; past either, reads
// fail and Failure says which. Input is read ahead into a buffer (the library reads the head a byte
// at a time), and the reply is gathered and sent in one piece by Flush (which has a time of its own,
// so that a reply to a request that overstayed still leaves), or before the connection waits to read
// (an interim "100 Continue" then leaves in time).
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

#include "searchd/SocketEndpoint.h"

namespace searchd {

class Connection : public httplib::Stream {
  public:
    using Clock = std::chrono::steady_clock;
    enum class Failure { kNone, kTimedOut, kTooLarge };

    // Takes the socket, which the destructor closes.
    explicit Connection(int socket);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() override;

    void BeginExchange(std::chrono::milliseconds timeout, size_t maxRequestBytes);
    Failure ExchangeFailure() const { return failure_; }
    // The reply gathered and not sent yet, and a new one in its place.
    std::string_view GatheredReply() const { return output_; }
    void ReplaceReply(std::string_view reply);
    // Sends what is gathered; false when the client does not take it within the time given.
    bool Flush(std::chrono::milliseconds timeout);

    // True as soon as there is input (or the client has gone), false when none comes within wait.
    bool AwaitInput(std::chrono::milliseconds wait);
    bool HasBufferedInput() const { return readFrom_ < input_.size(); }
    // Gives back the buffers' memory while the connection idles (it keeps input read ahead).
    void ReleaseBuffers();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return socket_; }

  private:
    // Waits for the socket to be ready for events until the deadline.
    bool Ready(short events, Clock::time_point deadline) const;
    bool Send(Clock::time_point deadline);
    bool Fail(Failure failure);

    int socket_;
    SocketEndpoint peer_;
    std::string input_;
    size_t readFrom_ = 0;
    std::string output_;
    Clock::time_point deadline_;
    size_t requestBytesLeft_ = 0;
    Failure failure_ = Failure::kNone;
};

}  // namespace searchd
