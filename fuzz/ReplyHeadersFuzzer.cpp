// The transport's reading of reply headers. Input: the bytes of a reply's header block, handed over
// line by line as libcurl does (each line up to and with its line feed). The text kept is lines
// ending in CR LF, none empty, none a status line, within the bound; a line is refused only past
// the bound; every name's value is what its first line (letter case ignored) says after the colon
// and the blanks.
#include <cctype>
#include <map>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/net/ReplyHeaders.h"

namespace {

using platform::net::ReplyHeaders;

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    ReplyHeaders headers;
    bool refused = false;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\n'), rest.size() - 1) + 1;
        const size_t before = headers.Text().size();
        if (!headers.Add(rest.substr(0, end))) {
            refused = true;
            FUZZ_CHECK(headers.Text().size() == before);
            FUZZ_CHECK(before + end > ReplyHeaders::kMaxBytes);
        }
        rest.remove_prefix(end);
    }
    FUZZ_CHECK(headers.Text().size() <= ReplyHeaders::kMaxBytes);
    FUZZ_CHECK(!refused || size > ReplyHeaders::kMaxBytes);

    std::map<std::string, std::string> first;
    std::string_view text = headers.Text();
    while (!text.empty()) {
        const size_t end = text.find("\r\n");
        FUZZ_CHECK(end != std::string_view::npos && end > 0);
        const std::string_view line = text.substr(0, end);
        FUZZ_CHECK(line.find('\n') == std::string_view::npos && !Lower(line).starts_with("http/"));
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            std::string_view value = line.substr(colon + 1);
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            first.emplace(Lower(line.substr(0, colon)), value);
        }
        text.remove_prefix(end + 2);
    }
    for (const auto& [name, value] : first) {
        if (!name.empty()) {
            FUZZ_CHECK(headers.Value(name) == value);
        }
    }
    return 0;
}
