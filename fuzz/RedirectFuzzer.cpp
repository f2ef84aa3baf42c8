// Redirect resolution. Input: the base address and the Location value separated by 0x1E. An
// absolute location is taken as it stands; a network-path one ("//host/...") keeps the base's
// scheme; any other ends the base's own scheme and host, so that a relative location never leads
// to another host.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "web/HttpRequest.h"

namespace {

bool IsAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "scheme:" at the start of an address; empty when there is none.
std::string_view Scheme(std::string_view address) {
    if (address.empty() || !IsAlpha(address[0])) {
        return {};
    }
    const size_t colon =
        address.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-.");
    return colon != std::string_view::npos && address[colon] == ':' ? address.substr(0, colon + 1)
                                                                    : std::string_view();
}

// "scheme://host" of an address that has both; empty otherwise.
std::string_view Origin(std::string_view address) {
    const std::string_view scheme = Scheme(address);
    if (scheme.empty() || address.substr(scheme.size(), 2) != "//") {
        return {};
    }
    return address.substr(0, address.find('/', scheme.size() + 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string_view> parts = fuzz::SplitInput(data, size, 2);
    const std::string_view location = parts[1];
    std::string base(parts[0]);
    const std::string resolved = web::HttpRequest::ResolveRedirect(base, location);

    FUZZ_CHECK(base.starts_with(parts[0]) && base.size() <= parts[0].size() + 1);
    if (!Scheme(location).empty()) {
        FUZZ_CHECK(resolved == location);
        return 0;
    }
    FUZZ_CHECK(resolved.ends_with(location));
    if (location.starts_with("//")) {
        const std::string_view scheme = Scheme(parts[0]);
        FUZZ_CHECK(resolved == std::string(scheme.empty() ? "http:" : scheme) + std::string(location));
        return 0;
    }
    const std::string_view origin = Origin(parts[0]);
    if (!origin.empty()) {
        FUZZ_CHECK(resolved.starts_with(origin) && resolved.size() > origin.size() &&
                   resolved[origin.size()] == '/');
    }
    return 0;
}
