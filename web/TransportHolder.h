// Holds the current HTTP transport of the request object and the cookie jar, and forwards the
// transport's operations. Every open makes a new transport with the holder's limits, told to the
// holder's request observer; a copy of the holder copies the jar, the limits and the observer and
// shares the same transport. Operations on a holder that was never opened read as empty.
#pragma once

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

#include "platform/net/HttpTransport.h"
#include "web/CookieJar.h"

namespace web {

class TransportHolder {
  public:
    TransportHolder() = default;
    explicit TransportHolder(platform::net::RequestObserver observer,
                             platform::net::TransportLimits limits = {})
        : observer_(std::move(observer)), limits_(limits) {}

    const platform::net::RequestObserver& Observer() const { return observer_; }
    const platform::net::TransportLimits& Limits() const { return limits_; }
    std::shared_ptr<platform::net::HttpTransport> Object() const { return transport_; }
    void SetObject(std::shared_ptr<platform::net::HttpTransport> transport) {
        transport_ = std::move(transport);
    }

    void Open(std::string_view method, std::string_view address);
    // Sends the request with the body as it stands.
    void Send(std::string_view body);
    void SetRequestHeader(std::string_view name, std::string_view value);
    std::string ResponseHeader(std::string_view name) const;
    std::string AllResponseHeaders() const;

    // The cookies are those of the host of the address opened last (see CookieJar). CookieValue and
    // AllCookies update the jar from the current reply first.
    std::string CookieValue(std::string_view name);
    std::string AllCookies();
    void UpdateCookieJar();
    void SendCookieJar();

    void SetCredentials(std::string_view user, std::string_view password);
    void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
    void SetClientCertificate(std::string_view certificateFile);
    void SetProxy(std::string_view proxyServer);
    void SetStopToken(std::stop_token stop);

    std::string ResponseBody() const;
    // The body as UTF-8 text, converted from the charset the reply's Content-Type names.
    std::string ResponseText() const;
    std::string CurrentAddress() const;
    void SetRedirects(bool follow);
    // The status code of the current reply; 0 when there was none.
    int Status() const;
    // Why the current exchange got no reply.
    platform::net::TransportFailure Failure() const;

  private:
    platform::net::RequestObserver observer_;
    platform::net::TransportLimits limits_;
    std::shared_ptr<platform::net::HttpTransport> transport_;
    // The address opened last: the host whose cookies go out and come in.
    std::string address_;
    CookieJar cookieJar_;
};

}  // namespace web
