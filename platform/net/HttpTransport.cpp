#include "platform/net/HttpTransport.h"

#include <curl/curl.h>

#include <mutex>
#include <stop_token>

namespace platform::net {
namespace {

// Connections stay open between exchanges: every transport takes them from one process-wide cache,
// so a new request to the same service does not pay for a new TCP connection.
class ConnectionShare {
  public:
    static CURLSH* Get() {
        static ConnectionShare share;
        return share.share_;
    }

  private:
    ConnectionShare() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        share_ = curl_share_init();
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &Lock);
        curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &Unlock);
    }
    ~ConnectionShare() { curl_share_cleanup(share_); }

    static std::mutex& MutexFor(curl_lock_data data) {
        static std::mutex mutexes[CURL_LOCK_DATA_LAST];
        return mutexes[data];
    }
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void*) { MutexFor(data).lock(); }
    static void Unlock(CURL*, curl_lock_data data, void*) { MutexFor(data).unlock(); }

    CURLSH* share_;
};

TransportFailure FailureOf(CURLcode result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return TransportFailure::kConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return TransportFailure::kTimeout;
        case CURLE_ABORTED_BY_CALLBACK:
            return TransportFailure::kStopped;
        default:
            return TransportFailure::kOther;
    }
}

struct HeaderList {
    ~HeaderList() { curl_slist_free_all(list); }
    curl_slist* list = nullptr;
};

// libcurl asks this while the transfer runs, also while it waits for the server; a non-zero answer
// aborts the transfer.
int AbortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

// The upper bound of one wait for the sockets; libcurl's own timers and a stop wake it sooner.
constexpr int kLongestPollMs = 1000;

}  // namespace

// The transfer runs on a multi handle of its own, so that a stop asked for on another thread can wake
// its wait for the sockets at once (curl_easy_perform waits up to a second between progress calls).
struct HttpTransport::Curl {
    Curl() : easy(curl_easy_init()), multi(curl_multi_init()) {}
    ~Curl() {
        curl_multi_cleanup(multi);
        curl_easy_cleanup(easy);
    }

    // Runs the easy handle's transfer to its end; a stop asked for meanwhile wakes the wait, and the
    // progress callback then aborts the transfer.
    CURLcode Perform(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi); });
        curl_multi_add_handle(multi, easy);
        CURLcode result = CURLE_OK;
        for (int running = 1; running != 0;) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
            int queued = 0;
            while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg == CURLMSG_DONE) {
                    result = message->data.result;
                }
            }
            if (running != 0) {
                curl_multi_poll(multi, nullptr, 0, kLongestPollMs, nullptr);
            }
        }
        curl_multi_remove_handle(multi, easy);
        return result;
    }

    CURL* easy;
    CURLM* multi;
};

HttpTransport::HttpTransport(TransportLimits limits, RequestObserver observer)
    : limits_(limits), observer_(std::move(observer)) {
    ConnectionShare::Get();
    curl_ = std::make_unique<Curl>();
}

HttpTransport::~HttpTransport() = default;

void HttpTransport::Open(std::string_view method, std::string_view address) {
    CURL* easy = curl_->easy;
    curl_easy_reset(easy);
    method_ = method;
    address_ = address;
    requestHeaders_.clear();
    stop_ = {};
    ClearReply();
    curl_easy_setopt(easy, CURLOPT_SHARE, ConnectionShare::Get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    SetTimeouts(limits_.connect, limits_.total);
}

void HttpTransport::SetRequestHeader(std::string_view name, std::string_view value) {
    // libcurl drops "Name:" with nothing after it; "Name;" is its way of sending an empty header.
    std::string line(name);
    line += value.empty() ? ";" : ": ";
    line += value;
    requestHeaders_.push_back(std::move(line));
}

void HttpTransport::SetCredentials(std::string_view user, std::string_view password) {
    curl_easy_setopt(curl_->easy, CURLOPT_USERNAME, std::string(user).c_str());
    curl_easy_setopt(curl_->easy, CURLOPT_PASSWORD, std::string(password).c_str());
    curl_easy_setopt(curl_->easy, CURLOPT_HTTPAUTH, CURLAUTH_ANY);
}

void HttpTransport::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    curl_easy_setopt(curl_->easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect.count()));
    curl_easy_setopt(curl_->easy, CURLOPT_TIMEOUT_MS, static_cast<long>(total.count()));
}

void HttpTransport::SetClientCertificate(std::string_view certificateFile) {
    curl_easy_setopt(curl_->easy, CURLOPT_SSLCERT, std::string(certificateFile).c_str());
}

void HttpTransport::SetProxy(std::string_view proxyServer) {
    curl_easy_setopt(curl_->easy, CURLOPT_PROXY, std::string(proxyServer).c_str());
}

void HttpTransport::ClearReply() {
    status_ = 0;
    replyTooLarge_ = false;
    error_.clear();
    failure_ = TransportFailure::kNone;
    headers_.Clear();
    body_.clear();
}

void HttpTransport::Send(std::string_view body) {
    CURL* easy = curl_->easy;
    ClearReply();
    HeaderList headers;
    for (const std::string& line : requestHeaders_) {
        headers.list = curl_slist_append(headers.list, line.c_str());
    }
    // Larger bodies would otherwise wait for a "100 Continue" the server may never send.
    headers.list = curl_slist_append(headers.list, "Expect:");

    curl_easy_setopt(easy, CURLOPT_URL, address_.c_str());
    if (method_ == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method_ == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        if (method_ != "POST") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
        }
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, followRedirects_ ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &AbortWhenStopped);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &stop_);

    if (observer_) {
        observer_(method_, address_);
    }
    CURLcode result = curl_->Perform(stop_);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    if (result != CURLE_OK) {
        std::string error = replyTooLarge_ ? "reply larger than the limit" : curl_easy_strerror(result);
        const TransportFailure failure = replyTooLarge_ ? TransportFailure::kTooLarge : FailureOf(result);
        ClearReply();
        error_ = std::move(error);
        failure_ = failure;
        address_.clear();
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int>(status);
    const char* effective = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
    address_ = effective ? effective : "";
}

size_t HttpTransport::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& transport = *static_cast<HttpTransport*>(self);
    if (!transport.headers_.Add(std::string_view(data, size * count))) {
        transport.replyTooLarge_ = true;
        return 0;  // makes libcurl abort the transfer
    }
    return size * count;
}

size_t HttpTransport::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transport = *static_cast<HttpTransport*>(self);
    size_t bytes = size * count;
    if (transport.body_.size() + bytes > transport.limits_.maxBodyBytes) {
        transport.replyTooLarge_ = true;
        return 0;  // makes libcurl abort the transfer
    }
    transport.body_.append(data, bytes);
    return bytes;
}

}  // namespace platform::net
