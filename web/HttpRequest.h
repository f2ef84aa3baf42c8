// Whole HTTP exchanges in one call, with browser-like headers, a cookie jar and redirects followed
// by the object itself: get or post, returning the reply body as text or as bytes.
//
// Every request sends, in order: Cookie (the given cookie or the jar), Accept, Referer (the given
// referer or the final address of the previous request), Accept-Language, Content-Type (posts only)
// and User-Agent. A reply with a Location header is followed with a GET, at most ten times in a
// chain; past that the request fails like any transport failure. The object's time limit holds for
// the whole chain, redirects included, and a stop asked for through the options' token ends the
// request at once, wherever in the chain it is.
#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "web/TransportHolder.h"

namespace web {

// The program's own text encoding: text results are converted to it.
inline constexpr std::string_view kOwnCharset = "utf-8";

struct RequestOptions {
    // The charset the reply body is in; text results are converted from it to the own encoding.
    std::string charset{kOwnCharset};
    std::optional<std::string> referer;
    // Sent as the whole Cookie header instead of the jar.
    std::optional<std::string> cookie;
    // Chooses the phone browser's User-Agent.
    bool mobile = false;
    // Asked to stop (from any thread), the request ends at once and fails as kStopped.
    std::stop_token stop;
};

struct FilePart {
    std::string fileName;
    std::string content;
    std::string fieldName;
};

struct FieldPart {
    std::string fieldName;
    std::string value;
};

class HttpRequest {
  public:
    static constexpr int kMaxRedirects = 10;

    HttpRequest() = default;
    // Every request this object sends is told to the observer first and kept within the limits.
    explicit HttpRequest(platform::net::RequestObserver observer, platform::net::TransportLimits limits = {})
        : holder_(std::move(observer), limits) {}

    TransportHolder Holder() const { return holder_; }
    const platform::net::RequestObserver& Observer() const { return holder_.Observer(); }
    const platform::net::TransportLimits& Limits() const { return holder_.Limits(); }
    void SetHolder(const TransportHolder& holder) { holder_ = holder; }

    std::string GetText(std::string_view address, const RequestOptions& options = {});
    std::string PostFormText(std::string_view address, std::string_view body,
                             const RequestOptions& options = {});
    std::string GetBytes(std::string_view address, const RequestOptions& options = {});
    std::string PostFormBytes(std::string_view address, std::string_view body,
                              const RequestOptions& options = {});
    std::string PostMultipart(std::string_view address, const std::vector<FilePart>& files,
                              const std::vector<FieldPart>& fields = {}, const RequestOptions& options = {});

    // The absolute address a Location header points to from the base address. A base without a
    // slash after its host gets one appended (in place).
    static std::string ResolveRedirect(std::string& base, std::string_view location);

    // The status code of the final reply of the last request; 0 when it got no reply.
    int LastStatus() const { return lastStatus_; }
    // Why the last request got no reply (a redirect chain past the limit counts as kOther).
    platform::net::TransportFailure LastFailure() const { return lastFailure_; }
    // The final address of the last request: the default Referer of the next one.
    const std::string& LastAddress() const { return lastAddress_; }

  private:
    struct Exchange {
        std::string_view method;
        std::string_view address;
        std::string_view body;
        std::string_view contentType;
    };

    // Runs the exchange and the redirects it leads to; returns the final reply's body bytes.
    std::string Fetch(Exchange exchange, RequestOptions options);
    // One exchange of the chain, within the time the chain has left.
    void Perform(const Exchange& exchange, const RequestOptions& options, std::chrono::milliseconds timeLeft);
    // The request got no reply: nothing to return.
    std::string Failed(platform::net::TransportFailure failure);
    std::string AsText(const std::string& bytes, const RequestOptions& options) const;

    TransportHolder holder_;
    std::string lastAddress_;
    int lastStatus_ = 0;
    platform::net::TransportFailure lastFailure_ = platform::net::TransportFailure::kNone;
};

}  // namespace web
