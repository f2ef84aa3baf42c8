/*
 * Builds single-call HTTP gets and posts on top of TransportHolder. Each public method fills an
 * Exchange of views and hands it to Fetch, which runs Perform for the request and for every
 * Location reply in turn, under one deadline and the stop token; the text variants pass the final
 * body through AsText. Perform writes the headers for one hop, sends, feeds the reply's cookies to
 * the jar and records the final address, status and failure that LastStatus, LastFailure and
 * LastAddress read. ResolveRedirect turns each Location into the next hop's address.
 */
#include "web/HttpRequest.h"

#include <cctype>
#include <chrono>

#include "platform/text/CharsetConverter.h"
#include "web/MimeTable.h"

namespace web {
namespace {

// The multipart delimiter is two hyphens and the boundary the Content-Type names.
constexpr std::string_view kDelimiter = "-----------------------------7dc2421de0480";
constexpr std::string_view kFormType = "application/x-www-form-urlencoded";
constexpr std::string_view kMultipartType =
    "multipart/form-data; boundary=---------------------------7dc2421de0480";
constexpr std::string_view kDesktopAgent =
    "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1; Trident/4.0; SE 2.X MetaSr 1.0)";
constexpr std::string_view kMobileAgent = "Mot-E680G  (Linux      5.1; U; zh-cn)";

// The length of the scheme and its ":" when the address starts with one ("https:" gives 6).
size_t SchemeLength(std::string_view address) {
    // A scheme must start with a letter and continue with letters, digits, "+", "-" or "." up to
    // the ":", so "a.b/c" and "1x:" both give 0.
    if (address.empty() || !std::isalpha(static_cast<unsigned char>(address[0]))) {
        return 0;
    }
    for (size_t i = 1; i < address.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(address[i]);
        if (c == ':') {
            return i + 1;
        }
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') {
            return 0;
        }
    }
    // Reaching the end without a ":" means there is no scheme.
    return 0;
}

// Where the host part of an address begins: after "scheme://", or at its 8th character.
size_t HostStart(std::string_view address) {
    size_t scheme = SchemeLength(address);
    // "mailto:x" has a scheme but no "//", so it takes the fallback.
    if (scheme > 0 && address.substr(scheme, 2) == "//") {
        return scheme + 2;
    }
    return 7;
}

std::string MultipartBody(const std::vector<FilePart>& files, const std::vector<FieldPart>& fields) {
    std::string body;
    // File parts come before field parts; each part opens with the delimiter and its own headers,
    // then a blank line and the content.
    for (const FilePart& file : files) {
        body.append(kDelimiter).append("\r\nContent-Disposition: form-data; name=\"").append(file.fieldName);
        body.append("\"; filename=\"").append(file.fileName).append("\"\r\nContent-Type: ");
        body.append(MimeType(file.fileName)).append("\r\n\r\n").append(file.content).append("\r\n");
    }
    for (const FieldPart& field : fields) {
        body.append(kDelimiter).append("\r\nContent-Disposition: form-data; name=\"").append(field.fieldName);
        body.append("\"\r\n\r\n").append(field.value).append("\r\n");
    }
    // The last delimiter with "--" appended closes the body.
    body.append(kDelimiter).append("--");
    return body;
}

}  // namespace

std::string HttpRequest::ResolveRedirect(std::string& base, std::string_view location) {
    // A location with its own scheme is already absolute and is returned as it stands.
    if (SchemeLength(location) > 0) {
        return std::string(location);
    }
    if (location.substr(0, 2) == "//") {
        size_t scheme = SchemeLength(base);
        return (scheme > 0 ? base.substr(0, scheme) : std::string("http:")) + std::string(location);
    }
    size_t hostStart = HostStart(base);
    if (base.find('/', hostStart) == std::string::npos) {
        base += '/';
    }
    if (location.substr(0, 1) == "/") {
        return base.substr(0, base.find('/', hostStart)) + std::string(location);
    }
    return base.substr(0, base.rfind('/') + 1) + std::string(location);
}

std::string HttpRequest::GetText(std::string_view address, const RequestOptions& options) {
    return AsText(Fetch({"GET", address, {}, {}}, options), options);
}

std::string HttpRequest::PostFormText(std::string_view address, std::string_view body,
                                      const RequestOptions& options) {
    return AsText(Fetch({"POST", address, body, kFormType}, options), options);
}

std::string HttpRequest::GetBytes(std::string_view address, const RequestOptions& options) {
    return Fetch({"GET", address, {}, {}}, options);
}

std::string HttpRequest::PostFormBytes(std::string_view address, std::string_view body,
                                       const RequestOptions& options) {
    return Fetch({"POST", address, body, kFormType}, options);
}

std::string HttpRequest::PostMultipart(std::string_view address, const std::vector<FilePart>& files,
                                       const std::vector<FieldPart>& fields, const RequestOptions& options) {
    std::string body = MultipartBody(files, fields);
    return AsText(Fetch({"POST", address, body, kMultipartType}, options), options);
}

// The whole chain has the one time limit: each exchange gets what the ones before it left.
std::string HttpRequest::Fetch(Exchange exchange, RequestOptions options) {
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, before the first hop, and every later hop draws on what remains
    // of it.
    const Clock::time_point deadline = Clock::now() + holder_.Limits().total;
    std::string target;
    for (int redirects = 0;; ++redirects) {
        // Rounding up keeps a fraction of a millisecond from reading as zero: 0.4 ms left gives 1
        // ms, not a timeout.
        const auto timeLeft = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        // The stop is checked before the time, so a stopped request reports kStopped even when its
        // time has also run out.
        if (options.stop.stop_requested()) {
            return Failed(platform::net::TransportFailure::kStopped);
        }
        if (timeLeft.count() <= 0) {
            return Failed(platform::net::TransportFailure::kTimeout);
        }
        Perform(exchange, options, timeLeft);
        std::string location = holder_.ResponseHeader("Location");
        if (location.empty()) {
            return holder_.ResponseBody();
        }
        // The first reply counts as 0, so up to kMaxRedirects Location replies are followed and
        // the next one fails.
        if (redirects == kMaxRedirects) {
            return Failed(platform::net::TransportFailure::kOther);
        }
        // The redirect is fetched with a GET that sends the jar and names this reply as referer.
        target = ResolveRedirect(lastAddress_, location);
        exchange = {"GET", target, {}, {}};
        options.referer = lastAddress_;
        // Dropping the given cookie makes every redirect hop send the jar for its own host
        // instead.
        options.cookie.reset();
    }
}

std::string HttpRequest::Failed(platform::net::TransportFailure failure) {
    lastStatus_ = 0;
    lastFailure_ = failure;
    return {};
}

void HttpRequest::Perform(const Exchange& exchange, const RequestOptions& options,
                          std::chrono::milliseconds timeLeft) {
    holder_.Open(exchange.method, exchange.address);
    // Redirects stay off in the transport so that Fetch sees each Location, every hop's cookies
    // reach the jar and the whole chain stays under one deadline.
    holder_.SetRedirects(false);
    holder_.SetTimeouts(holder_.Limits().connect, timeLeft);
    if (options.cookie) {
        holder_.SetRequestHeader("Cookie", *options.cookie);
    } else {
        holder_.SendCookieJar();
    }
    holder_.SetRequestHeader("Accept", "*/*");
    holder_.SetRequestHeader("Referer", options.referer ? *options.referer : lastAddress_);
    holder_.SetRequestHeader("Accept-Language", "zh-CN");
    if (!exchange.contentType.empty()) {
        holder_.SetRequestHeader("Content-Type", exchange.contentType);
    }
    holder_.SetRequestHeader("User-Agent", options.mobile ? kMobileAgent : kDesktopAgent);
    holder_.SetStopToken(options.stop);
    holder_.Send(exchange.body);
    // The jar is updated from this hop's reply before the next hop asks for its header; cookies
    // are keyed by the address opened, not the final one.
    holder_.UpdateCookieJar();
    // Recorded after Send, this becomes the default Referer of the next request and the base of
    // the next redirect.
    lastAddress_ = holder_.CurrentAddress();
    lastStatus_ = holder_.Status();
    lastFailure_ = holder_.Failure();
}

std::string HttpRequest::AsText(const std::string& bytes, const RequestOptions& options) const {
    // The conversion runs from the options' charset to kOwnCharset, also on the empty body of a
    // failed request.
    return platform::text::ConvertCharset(bytes, options.charset, kOwnCharset);
}

}  // namespace web
