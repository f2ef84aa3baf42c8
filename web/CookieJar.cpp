#include "web/CookieJar.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace web {
namespace {

constexpr std::string_view kSetCookie = "set-cookie:";
constexpr std::string_view kDeleted = "deleted; expires=";

// The place of one whole entry "name=value;" in the jar.
struct Entry {
    size_t start;
    size_t length;
    std::string_view value;
};

std::optional<Entry> FindEntry(std::string_view jar, std::string_view name) {
    for (size_t at = 0; at < jar.size();) {
        size_t end = jar.find(';', at);
        if (end == std::string_view::npos) {
            end = jar.size();
        }
        std::string_view entry = jar.substr(at, end - at);
        if (entry.size() > name.size() && entry.substr(0, name.size()) == name && entry[name.size()] == '=') {
            return Entry{at, end + 1 - at, entry.substr(name.size() + 1)};
        }
        at = end + 1;
    }
    return std::nullopt;
}

bool IsSetCookieLine(std::string_view line) {
    if (line.size() < kSetCookie.size()) {
        return false;
    }
    for (size_t i = 0; i < kSetCookie.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(line[i])) != kSetCookie[i]) {
            return false;
        }
    }
    return true;
}

// A control character would end the Cookie header the jar is sent as, or start another one.
bool HasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

void ApplySetCookie(std::string& jar, std::string_view cookie) {
    size_t equals = cookie.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return;
    }
    std::string_view name = cookie.substr(0, equals);
    size_t semicolon = cookie.find(';', equals);
    std::string_view value = cookie.substr(
        equals + 1, semicolon == std::string_view::npos ? std::string_view::npos : semicolon - equals - 1);
    // A name with ";" would split into two entries of the jar.
    if (name.find(';') != std::string_view::npos || HasControl(name) || HasControl(value)) {
        return;
    }
    if (semicolon != std::string_view::npos && cookie.find(kDeleted) != std::string_view::npos) {
        value = {};
    }

    std::optional<Entry> old = FindEntry(jar, name);
    std::string entry = std::string(name) + "=" + std::string(value) + ";";
    if (old && value.empty()) {
        jar.erase(old->start, old->length);
    } else if (old) {
        jar.replace(old->start, old->length, entry);
    } else if (!value.empty()) {
        jar += entry;
    }
}

}  // namespace

std::string UpdateCookieJar(std::string jar, std::string_view responseHeaders) {
    while (!responseHeaders.empty()) {
        size_t end = responseHeaders.find("\r\n");
        std::string_view line = responseHeaders.substr(0, end);
        responseHeaders.remove_prefix(end == std::string_view::npos ? responseHeaders.size() : end + 2);
        if (!IsSetCookieLine(line)) {
            continue;
        }
        std::string_view cookie = line.substr(kSetCookie.size());
        while (!cookie.empty() && (cookie.front() == ' ' || cookie.front() == '\t')) {
            cookie.remove_prefix(1);
        }
        ApplySetCookie(jar, cookie);
    }
    return jar;
}

std::string CookieValue(std::string_view jar, std::string_view name) {
    std::optional<Entry> entry = FindEntry(jar, name);
    return entry ? std::string(entry->value) : std::string();
}

}  // namespace web
