/*
 * Forwards request operations to a shared HttpTransport and keeps a cookie jar keyed by the
 * address opened last. Open makes the transport, so until it runs every setter and sender does
 * nothing and every reader returns empty, 0 or kOther. Settings must be applied after each Open,
 * since the fresh transport starts without them. The cookie calls pass the current reply's headers
 * through the jar before reading it or sending it.
 */
#include "web/TransportHolder.h"

#include "platform/text/CharsetConverter.h"
#include "platform/text/Unicode.h"

namespace web {

void TransportHolder::Open(std::string_view method, std::string_view address) {
    // A new transport per open means copies of the holder that share the old one keep it; only
    // this holder moves on.
    transport_ = std::make_shared<platform::net::HttpTransport>(limits_, observer_);
    transport_->Open(method, address);
    address_ = address;
}

void TransportHolder::Send(std::string_view body) {
    if (transport_) {
        transport_->Send(body);
    }
}

void TransportHolder::SetRequestHeader(std::string_view name, std::string_view value) {
    if (transport_) {
        transport_->SetRequestHeader(name, value);
    }
}

std::string TransportHolder::ResponseHeader(std::string_view name) const {
    return transport_ ? transport_->ResponseHeader(name) : std::string();
}

std::string TransportHolder::AllResponseHeaders() const {
    return transport_ ? transport_->AllResponseHeaders() : std::string();
}

std::string TransportHolder::CookieValue(std::string_view name) {
    // Reading first applies the current reply's Set-Cookie lines, so a value set by the last reply
    // is seen without a separate UpdateCookieJar call.
    UpdateCookieJar();
    return cookieJar_.Value(address_, name);
}

std::string TransportHolder::AllCookies() {
    UpdateCookieJar();
    return cookieJar_.Header(address_);
}

void TransportHolder::UpdateCookieJar() {
    cookieJar_.Update(address_, AllResponseHeaders());
}

// The jar is read for the address opened last, so this call has to follow Open to match the
// request.
void TransportHolder::SendCookieJar() {
    SetRequestHeader("Cookie", cookieJar_.Header(address_));
}

void TransportHolder::SetCredentials(std::string_view user, std::string_view password) {
    if (transport_) {
        transport_->SetCredentials(user, password);
    }
}

void TransportHolder::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    if (transport_) {
        transport_->SetTimeouts(connect, total);
    }
}

void TransportHolder::SetClientCertificate(std::string_view certificateFile) {
    if (transport_) {
        transport_->SetClientCertificate(certificateFile);
    }
}

void TransportHolder::SetProxy(std::string_view proxyServer) {
    if (transport_) {
        transport_->SetProxy(proxyServer);
    }
}

void TransportHolder::SetStopToken(std::stop_token stop) {
    if (transport_) {
        transport_->SetStopToken(std::move(stop));
    }
}

std::string TransportHolder::ResponseBody() const {
    return transport_ ? transport_->ResponseBody() : std::string();
}

std::string TransportHolder::ResponseText() const {
    std::string type = platform::text::AsciiLower(ResponseHeader("Content-Type"));
    size_t at = type.find("charset=");
    if (at == std::string::npos) {
        return platform::text::ValidUtf8(ResponseBody());
    }
    // The charset runs to the next ";" or blank, or to the end: "text/html; charset=UTF-8" is
    // lowered first and gives "utf-8".
    std::string charset = type.substr(at + 8, type.find_first_of("; ", at + 8) - at - 8);
    return platform::text::ConvertCharset(ResponseBody(), charset, "utf-8");
}

std::string TransportHolder::CurrentAddress() const {
    return transport_ ? transport_->CurrentAddress() : std::string();
}

void TransportHolder::SetRedirects(bool follow) {
    if (transport_) {
        transport_->SetFollowRedirects(follow);
    }
}

platform::net::TransportFailure TransportHolder::Failure() const {
    // With no transport the failure reads as kOther, while Status reads 0.
    return transport_ ? transport_->Failure() : platform::net::TransportFailure::kOther;
}

int TransportHolder::Status() const {
    return transport_ ? transport_->Status() : 0;
}

}  // namespace web
