// One HTTP exchange at a time on libcurl, shaped like the system request component the web layer
// was written for: open a method and address, set headers in order, send a body, then read the
// status, the headers, the body and the final address.
//
// Our additions for an interactive program: a connect timeout and a whole-request timeout, caps on
// the reply body and on its headers (ReplyHeaders), a way to stop an exchange at once from another
// thread, and an error text for transport failures (the component itself reports none). Only http
// and https are spoken, so a reply can never make the program read a local file.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/ReplyHeaders.h"

namespace platform::net {

// Why an exchange got no reply.
enum class TransportFailure {
    kNone,
    kConnect,   // the server could not be reached
    kTimeout,   // no whole reply within the time limit
    kTooLarge,  // the reply's body or headers passed their size limit
    kStopped,   // the exchange was asked to stop
    kOther,     // anything else: a bad address, a broken reply
};

// Told of every request a transport sends, before it goes out (for automation and diagnostics).
using RequestObserver = std::function<void(std::string_view method, std::string_view address)>;

struct TransportLimits {
    std::chrono::milliseconds connect{5000};
    std::chrono::milliseconds total{20000};
    size_t maxBodyBytes = 32u << 20;
};

class HttpTransport {
  public:
    // The observer, when given, is told of every request this transport sends.
    explicit HttpTransport(TransportLimits limits = {}, RequestObserver observer = {});
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;
    ~HttpTransport();

    // Starts a new request; forgets the headers, body and reply of the previous one.
    void Open(std::string_view method, std::string_view address);
    void SetFollowRedirects(bool follow) { followRedirects_ = follow; }
    // Headers reach the server in the order they were set; an empty value is sent as "Name:".
    void SetRequestHeader(std::string_view name, std::string_view value);
    void SetCredentials(std::string_view user, std::string_view password);
    void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
    void SetClientCertificate(std::string_view certificateFile);
    void SetProxy(std::string_view proxyServer);
    // A stop asked for through the token, from any thread, ends the exchange at once; it then fails
    // as kStopped. A stop asked for before Send sends nothing.
    void SetStopToken(std::stop_token stop) { stop_ = std::move(stop); }

    // Performs the request and waits for the whole reply.
    void Send(std::string_view body);

    // The reply's status code; 0 when there was no reply.
    int Status() const { return status_; }
    // Empty after a successful exchange; says what failed otherwise.
    const std::string& Error() const { return error_; }
    TransportFailure Failure() const { return failure_; }
    // Every header line of the final reply, each ending in CR LF, without the status line.
    const std::string& AllResponseHeaders() const { return headers_.Text(); }
    // The value of the first header of that name (letter case ignored); empty when absent.
    std::string ResponseHeader(std::string_view name) const { return headers_.Value(name); }
    const std::string& ResponseBody() const { return body_; }
    // The address of the request once sent; empty when the exchange failed.
    const std::string& CurrentAddress() const { return address_; }

  private:
    struct Curl;

    void ClearReply();
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);

    TransportLimits limits_;
    RequestObserver observer_;
    std::unique_ptr<Curl> curl_;
    std::string method_;
    std::string address_;
    std::vector<std::string> requestHeaders_;
    std::stop_token stop_;
    bool followRedirects_ = false;
    // The body or the headers passed their bound.
    bool replyTooLarge_ = false;
    int status_ = 0;
    std::string error_;
    TransportFailure failure_ = TransportFailure::kNone;
    ReplyHeaders headers_;
    std::string body_;
};

}  // namespace platform::net
