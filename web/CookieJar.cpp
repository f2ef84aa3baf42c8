/*
 * Parses Set-Cookie lines out of reply headers into a flat list of host, name and value, oldest
 * first, and builds the Cookie header back out of that list. Update splits the header text and
 * hands each acceptable cookie to Set, which replaces, appends or removes the entry and then calls
 * KeepWithinBounds. HeaderBytes measures a host's entries exactly as Header writes them, so the
 * size bound applies to the text actually sent. Every entry is keyed by CookieHost of the address,
 * so a lookup finds a cookie only when its address reduces to the same host string.
 */
#include "web/CookieJar.h"

#include <algorithm>
#include <cctype>

#include "platform/text/CharsetConverter.h"

namespace web {
namespace {

constexpr std::string_view kSetCookie = "set-cookie:";
constexpr std::string_view kDeleted = "deleted; expires=";

// The bytes a cookie takes in the Cookie header: name "=" value ";".
std::size_t EntryBytes(std::string_view name, std::string_view value) {
    // "a" with "1" gives 4, the length of "a=1;" as Header writes it.
    return name.size() + value.size() + 2;
}

// Only the prefix is lowered, so "Set-Cookie:" and "SET-COOKIE:" both match, while a blank before
// the colon does not.
bool IsSetCookieLine(std::string_view line) {
    return line.size() >= kSetCookie.size() &&
           platform::text::AsciiLower(line.substr(0, kSetCookie.size())) == kSetCookie;
}

// A control character would end the Cookie header the jar is sent as, or start another one.
bool HasControl(std::string_view text) {
    // The cast keeps bytes from 0x80 up, such as UTF-8 text, out of the test.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

std::string CookieHost(std::string_view address) {
    const std::size_t scheme = address.find("://");
    const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    std::string_view authority = address.substr(hostStart);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    const std::size_t credentials = authority.rfind('@');
    if (credentials != std::string_view::npos) {
        authority.remove_prefix(credentials + 1);
    }
    return platform::text::AsciiLower(std::string(address.substr(0, hostStart)) + std::string(authority));
}

void CookieJar::Update(std::string_view address, std::string_view responseHeaders) {
    const std::string host = CookieHost(address);
    while (!responseHeaders.empty()) {
        const std::size_t end = responseHeaders.find("\r\n");
        const std::string_view line = responseHeaders.substr(0, end);
        // A last line with no CR LF is taken whole and ends the loop.
        responseHeaders.remove_prefix(end == std::string_view::npos ? responseHeaders.size() : end + 2);
        if (!IsSetCookieLine(line)) {
            continue;
        }
        std::string_view cookie = line.substr(kSetCookie.size());
        // The min keeps an all-blank rest from passing npos, leaving the cookie empty so it is
        // skipped below.
        cookie.remove_prefix(std::min(cookie.find_first_not_of(" \t"), cookie.size()));
        const std::size_t equals = cookie.find('=');
        // An "=" at position 0 means an empty name, which is skipped.
        if (equals == std::string_view::npos || equals == 0) {
            continue;
        }
        const std::string_view name = cookie.substr(0, equals);
        const std::size_t semicolon = cookie.find(';', equals);
        std::string_view value =
            cookie.substr(equals + 1, semicolon == std::string_view::npos ? std::string_view::npos
                                                                          : semicolon - equals - 1);
        // A name with ";" would split into two entries of the header.
        if (name.find(';') != std::string_view::npos || HasControl(name) || HasControl(value)) {
            continue;
        }
        // Only a cookie with attributes is tested, and the marker may appear anywhere in it:
        // "a=deleted; expires=..." has its value cleared, so Set removes "a".
        if (semicolon != std::string_view::npos && cookie.find(kDeleted) != std::string_view::npos) {
            value = {};
        }
        Set(host, name, value);
    }
}

void CookieJar::Set(const std::string& host, std::string_view name, std::string_view value) {
    const auto old = std::find_if(cookies_.begin(), cookies_.end(),
                                  [&](const Cookie& c) { return c.host == host && c.name == name; });
    // An entry over the limit on its own could never be sent, so it goes like a deleted one: name
    // "id" with a 4094-byte value needs 4098 bytes and is dropped.
    if (value.empty() || EntryBytes(name, value) > kMaxHeaderBytes) {
        if (old != cookies_.end()) {
            cookies_.erase(old);
        }
        return;
    }
    if (old != cookies_.end()) {
        // Updating in place keeps the name at the position where it was first received.
        old->value = value;
    } else {
        cookies_.push_back({host, std::string(name), std::string(value)});
    }
    KeepWithinBounds(host);
}

void CookieJar::KeepWithinBounds(const std::string& host) {
    if (cookies_.size() > kMaxCookies) {
        // The count bound drops from the front, so the oldest cookies of any host go first, not
        // only this host's.
        cookies_.erase(cookies_.begin(), cookies_.end() - kMaxCookies);
    }
    // Bytes over the limit mean the host has at least one entry, so the search below always finds
    // one; each pass drops this host's oldest cookie.
    while (HeaderBytes(host) > kMaxHeaderBytes) {
        cookies_.erase(
            std::find_if(cookies_.begin(), cookies_.end(), [&](const Cookie& c) { return c.host == host; }));
    }
}

std::size_t CookieJar::HeaderBytes(const std::string& host) const {
    std::size_t bytes = 0;
    for (const Cookie& cookie : cookies_) {
        if (cookie.host == host) {
            bytes += EntryBytes(cookie.name, cookie.value);
        }
    }
    return bytes;
}

std::string CookieJar::Header(std::string_view address) const {
    const std::string host = CookieHost(address);
    std::string header;
    for (const Cookie& cookie : cookies_) {
        if (cookie.host == host) {
            header.append(cookie.name).append("=").append(cookie.value).append(";");
        }
    }
    return header;
}

std::string CookieJar::Value(std::string_view address, std::string_view name) const {
    const std::string host = CookieHost(address);
    for (const Cookie& cookie : cookies_) {
        if (cookie.host == host && cookie.name == name) {
            // Set keeps one entry per host and name, so the first match is the only one.
            return cookie.value;
        }
    }
    return {};
}

}  // namespace web
