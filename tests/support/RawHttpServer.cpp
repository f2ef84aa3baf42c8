/*
 * A loopback HTTP server for tests that records every request and answers each with its handler's
 * reply. The constructor binds and starts an accepting thread. Each connection gets its own
 * thread, which reads requests in turn, records them under the mutex and sends what the handler
 * returns. The destructor shuts the sockets down so blocked accept and recv calls return, joins
 * every thread, and only then closes descriptors.
 */
#include "tests/support/RawHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace testing_support {
namespace {

// Reads one request from the connection into raw; false when the peer closed it.
bool ReadRequest(int client, std::string& pending, RecordedRequest& request) {
    char buffer[65536];
    size_t headerEnd;
    // pending holds bytes already read from this connection, so a second request that arrived in
    // the same read is kept for the next call.
    while ((headerEnd = pending.find("\r\n\r\n")) == std::string::npos) {
        ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return false;
        }
        pending.append(buffer, got);
    }
    std::string_view head(pending.data(), headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    size_t space = requestLine.find(' ');
    request.method = requestLine.substr(0, space);
    // The method runs to the first space and the target from there to the last: "GET /a?b
    // HTTP/1.1" gives "GET" and "/a?b".
    request.target = requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1);
    size_t contentLength = 0;
    for (size_t at = lineEnd + 2; lineEnd != std::string_view::npos && at < head.size();) {
        size_t end = head.find("\r\n", at);
        std::string_view line =
            head.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        size_t colon = line.find(':');
        std::string name(line.substr(0, colon));
        std::string_view value = colon == std::string_view::npos ? "" : line.substr(colon + 1);
        // Names are compared case-sensitively and only one space after the colon is dropped; a
        // line without a colon gets an empty value.
        if (!value.empty() && value.front() == ' ') {
            value.remove_prefix(1);
        }
        if (name == "Content-Length") {
            contentLength = std::strtoul(std::string(value).c_str(), nullptr, 10);
        }
        request.headers.emplace_back(std::move(name), std::string(value));
        at = end == std::string_view::npos ? head.size() : end + 2;
    }
    // The body is Content-Length bytes, or none without that header: a head ending at offset 40
    // with Content-Length 10 needs 54 bytes.
    const size_t total = headerEnd + 4 + contentLength;
    while (pending.size() < total) {
        ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return false;
        }
        pending.append(buffer, got);
    }
    request.raw = pending.substr(0, total);
    request.body = pending.substr(headerEnd + 4, contentLength);
    pending.erase(0, total);
    return true;
}

void SendAll(int client, std::string_view data) {
    while (!data.empty()) {
        // MSG_NOSIGNAL keeps a peer that has closed from raising SIGPIPE; on any error the rest of
        // the data is dropped.
        ssize_t sent = send(client, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        data.remove_prefix(sent);
    }
}

}  // namespace

std::string RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

std::vector<std::string> RecordedRequest::HeaderNames() const {
    std::vector<std::string> names;
    for (const auto& header : headers) {
        names.push_back(header.first);
    }
    return names;
}

std::string Reply(int status, std::string_view body, std::string_view extraHeaders) {
    // Every status gets the reason "Status". extraHeaders go in as given, so each of their lines
    // needs its own CRLF.
    std::string reply = "HTTP/1.1 " + std::to_string(status) + " Status\r\n";
    reply += extraHeaders;
    reply += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    reply += body;
    return reply;
}

std::string RefusingAddress(std::string_view path) {
    // The temporary server is destroyed at the end of this expression, so the returned address
    // names a port nothing listens on.
    return RawHttpServer([](const RecordedRequest&) { return std::string(); }).Address(path);
}

RawHttpServer::RawHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

RawHttpServer::~RawHttpServer() {
    // Shutting the listener down makes the blocked accept fail, which ends Accept. Joining it
    // first stops clients_ and threads_ from growing, so the loops below can read them.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    {
        std::lock_guard lock(mutex_);
        for (int client : clients_) {
            shutdown(client, SHUT_RDWR);
        }
    }
    for (std::thread& thread : threads_) {
        thread.join();
    }
    for (int client : clients_) {
        close(client);
    }
    close(listener_);
}

std::string RawHttpServer::Address(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<RecordedRequest> RawHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void RawHttpServer::Accept() {
    for (;;) {
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) {
            return;
        }
        int on = 1;
        // TCP_NODELAY sends each reply at once instead of holding it to merge with later data.
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        std::lock_guard lock(mutex_);
        clients_.push_back(client);
        threads_.emplace_back([this, client] { Serve(client); });
    }
}

void RawHttpServer::Serve(int client) {
    std::string pending;
    for (;;) {
        RecordedRequest request;
        if (!ReadRequest(client, pending, request)) {
            return;
        }
        {
            std::lock_guard lock(mutex_);
            // The request is recorded before the handler runs, and the handler is called outside
            // the lock, so it may call Requests. An empty reply sends nothing, and the connection
            // waits for the next request.
            requests_.push_back(request);
        }
        SendAll(client, handler_(request));
    }
}

}  // namespace testing_support
