/*
 * Wires the HTTP routes of the search service onto a ConnectionServer and answers them. The SOAP
 * route parses the body, then takes the whole reply envelope from the cache, borrowing a catalogue
 * only when the reply must be made. The suggestion route caches its arguments the same way and
 * wraps them per request. Statuses that no route filled get a plain-text body.
 */
#include "searchd/SearchServer.h"

#include <httplib.h>

#include "platform/text/Unicode.h"
#include "searchd/ConnectionServer.h"
#include "searchd/OperationResult.h"
#include "searchd/Pages.h"
#include "searchd/SoapReply.h"
#include "searchd/SoapRequest.h"
#include "searchd/SuggestReply.h"

namespace searchd {
namespace {

constexpr size_t kMaxSuggestions = 10;
constexpr const char* kXml = "text/xml; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kPlain = "text/plain; charset=utf-8";

// The cache key of what a route answers for a keyword; no operation's name holds a line end.
std::string CacheKey(std::string_view operation, std::string_view keyword) {
    // CacheKey("su", "abc") gives su, a line end, then abc; the separator keeps one operation's
    // keys apart from another's.
    return std::string(operation).append("\n").append(keyword);
}

std::string Pattern(std::string_view path) {
    std::string pattern;
    for (char c : path) {
        if (c == '.') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

void HtmlPage(httplib::Server& server, std::string_view path, std::string (*page)()) {
    server.Get(Pattern(path),
               [page](const httplib::Request&, httplib::Response& res) { res.set_content(page(), kHtml); });
}

// Statuses the routes did not answer themselves (404, 413, a failure) get a short text body.
httplib::Server::HandlerResponse PlainError(const httplib::Request&, httplib::Response& res) {
    // A body already set by a route is left as it is.
    if (!res.body.empty()) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    res.set_content("HTTP status " + std::to_string(res.status) + "\n", kPlain);
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

SearchServer::SearchServer(CataloguePool& pool, const ServerSettings& settings)
    : pool_(pool),
      cache_(settings.cacheBytes),
      maxBodyBytes_(settings.maxBodyBytes),
      server_(std::make_unique<ConnectionServer>(ConnectionLimits{
          .workers = settings.threads,
          .exchangeTimeout = settings.readTimeout,
          .keepAlive = settings.keepAliveTimeout,
          .maxIdleConnections = settings.maxIdleConnections,
          .idleExit = settings.idleExit,
      })) {
    server_->set_payload_max_length(settings.maxBodyBytes);
    // The reply's Keep-Alive header tells clients how long an idle connection is kept; the number of
    // requests on one is not limited.
    server_->set_keep_alive_timeout(settings.keepAliveTimeout.count());
    server_->set_keep_alive_max_count(std::numeric_limits<int>::max());
    server_->set_error_handler(httplib::Server::HandlerWithResponse(PlainError));
    // Any exception thrown by a route, including one from the cache's make, ends as a 500 carrying
    // a SOAP fault.
    server_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content(SoapReply::Fault("Server", "The service failed to answer"), kXml);
    });
    Route();
}

SearchServer::~SearchServer() = default;

void SearchServer::Route() {
    server_->Post(Pattern(kServicePath), [this](const httplib::Request& req, httplib::Response& res) {
        // The library checks an announced length against the limit, but not a chunked body.
        if (req.body.size() > maxBodyBytes_) {
            res.status = 413;
            return;
        }
        SoapRequestError error;
        const std::optional<SoapCall> call = SoapRequest::Parse(req.body, error);
        if (!call) {
            // A body that does not parse gets a Client fault with status 500, the status SOAP
            // faults use.
            res.status = 500;
            res.set_content(SoapReply::Fault("Client", platform::text::ValidUtf8(error.message)), kXml);
            return;
        }
        const ReplyCache::Reply reply = cache_.Get(
            CacheKey(OperationName(call->operation), call->value),
            [&] { return SoapReply::Result(call->operation, OperationResult(*pool_.Borrow(), *call)); });
        res.set_content(*reply, kXml);
    });
    server_->Get("/su", [this](const httplib::Request& req, httplib::Response& res) {
        // Made valid UTF-8 before it keys the cache, so the cache key and the suggestion query use
        // the same text.
        const std::string keyword = platform::text::ValidUtf8(req.get_param_value("wd"));
        const ReplyCache::Reply arguments = cache_.Get(CacheKey("su", keyword), [&] {
            return SuggestReply::Arguments(keyword, pool_.Borrow()->Suggest(keyword, kMaxSuggestions));
        });
        // cb is not part of the key: only the arguments are cached, and each request wraps them in
        // its own callback name.
        res.set_content(SuggestReply::Script(req.get_param_value("cb"), *arguments),
                        "text/javascript; charset=gbk");
    });
    // Built per request and never cached.
    server_->Get(Pattern(kOnlinePlayPath), [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(Pages::OnlinePlayPage(req.get_param_value("s"), req.get_param_value("h"),
                                              req.get_param_value("f")),
                        kHtml);
    });
    server_->Get("/health", [this](const httplib::Request&, httplib::Response& res) {
        const bool draining = server_->Draining();
        res.status = draining ? 503 : 200;
        res.set_content(draining ? "draining\n" : "serving\n", kPlain);
    });
    HtmlPage(*server_, kStartPagePath, Pages::StartPage);
    // Registered both with and without the leading slash of the double-slash path.
    HtmlPage(*server_, kStartPagePath.substr(1), Pages::StartPage);
    HtmlPage(*server_, kHomePagePath, Pages::HomePage);
    HtmlPage(*server_, kMicroblogPath, Pages::MicroblogPage);
}

void SearchServer::Serve(ListeningSocket& listener, int stopFd) {
    server_->Serve(listener, stopFd);
}

void SearchServer::Stop() {
    server_->Stop();
}

}  // namespace searchd
