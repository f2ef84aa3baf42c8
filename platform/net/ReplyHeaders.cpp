/*
 * Keeps a reply's header lines in one CR LF text as libcurl hands them over, and looks values up
 * in it. Add trims each line end, lets a status line wipe the earlier text, skips the blank line
 * that ends a header block, and refuses a line that would pass kMaxBytes. Value walks that text
 * line by line.
 */
#include "platform/net/ReplyHeaders.h"

#include <cctype>

namespace platform::net {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Each byte goes through unsigned char so that tolower never receives a negative value.
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

bool ReplyHeaders::Add(std::string_view line) {
    line = TrimLineEnd(line);
    if (StartsWithNoCase(line, "HTTP/")) {
        text_.clear();  // a new reply begins (after "100 Continue" or a redirect)
        return true;
    }
    if (line.empty()) {
        return true;
    }
    // The 2 is the CR LF to be appended. With 10 bytes left, an 8-byte line fills the text
    // exactly, and a 9-byte line is refused.
    if (text_.size() + line.size() + 2 > kMaxBytes) {
        return false;
    }
    text_.append(line);
    text_ += "\r\n";
    return true;
}

std::string ReplyHeaders::Value(std::string_view name) const {
    std::string_view rest = text_;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        // A last line without CR LF gives npos, and the rest is then consumed whole.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
        // The colon must come right after the name, so "Content-Type" does not match
        // "Content-Type-Options:". The size test keeps the index in range.
        if (line.size() > name.size() && line[name.size()] == ':' && StartsWithNoCase(line, name)) {
            std::string_view value = line.substr(name.size() + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
                value.remove_prefix(1);
            }
            return std::string(value);
        }
    }
    return {};
}

}  // namespace platform::net
