// The cookie jar's reading of reply headers. Input: the header texts of three replies separated by
// 0x1E, the first and the last from one host, the second from another. Each host's Cookie header
// stays a list of "name=value;" entries with a name and a value each, every name once, of at most
// 4 KiB, with nothing that could end the header or start a new one (no control characters); each
// entry's value is what Value reads; the jar holds at most 50; and the second host's header holds
// only cookies its own reply set.
#include <set>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "web/CookieJar.h"

namespace {

constexpr char kService[] = "http://127.0.0.1:18086/soap";
constexpr char kOther[] = "http://127.0.0.1:18087/next";

// The entries of the host's header, checked.
std::set<std::string> CheckHeader(const web::CookieJar& jar, const char* host) {
    const std::string header = jar.Header(host);
    FUZZ_CHECK(!fuzz::HasControl(header));
    FUZZ_CHECK(header.size() <= web::CookieJar::kMaxHeaderBytes);
    std::set<std::string_view> names;
    std::set<std::string> entries;
    std::string_view rest = header;
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        FUZZ_CHECK(end != std::string_view::npos);
        const std::string_view entry = rest.substr(0, end);
        const size_t equals = entry.find('=');
        FUZZ_CHECK(equals != std::string_view::npos && equals > 0 && equals + 1 < entry.size());
        const std::string_view name = entry.substr(0, equals);
        FUZZ_CHECK(names.insert(name).second);
        FUZZ_CHECK(jar.Value(host, name) == entry.substr(equals + 1));
        entries.emplace(entry);
        rest.remove_prefix(end + 1);
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string_view> replies = fuzz::SplitInput(data, size, 3);
    web::CookieJar jar;
    jar.Update(kService, replies[0]);
    jar.Update(kOther, replies[1]);
    jar.Update(kService, replies[2]);
    const std::set<std::string> service = CheckHeader(jar, kService);
    const std::set<std::string> other = CheckHeader(jar, kOther);
    FUZZ_CHECK(service.size() + other.size() <= web::CookieJar::kMaxCookies);

    web::CookieJar alone;
    alone.Update(kOther, replies[1]);
    const std::set<std::string> own = CheckHeader(alone, kOther);
    for (const std::string& entry : other) {
        FUZZ_CHECK(own.contains(entry));
    }
    return 0;
}
