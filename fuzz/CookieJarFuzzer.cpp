// The cookie jar's reading of reply headers. Input: the header texts of two replies separated by
// 0x1E, applied in turn to an empty jar. The jar stays a list of "name=value;" entries with a name
// and a value each, every name once, and nothing that could end the Cookie header it is sent as or
// start a new one (no control characters); each entry's value is what CookieValue reads.
#include <set>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "web/CookieJar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string_view> replies = fuzz::SplitInput(data, size, 2);
    const std::string jar = web::UpdateCookieJar(web::UpdateCookieJar("", replies[0]), replies[1]);
    FUZZ_CHECK(!fuzz::HasControl(jar));
    FUZZ_CHECK(jar.size() <= size);

    std::set<std::string_view> names;
    std::string_view rest = jar;
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        FUZZ_CHECK(end != std::string_view::npos);
        const std::string_view entry = rest.substr(0, end);
        const size_t equals = entry.find('=');
        FUZZ_CHECK(equals != std::string_view::npos && equals > 0 && equals + 1 < entry.size());
        const std::string_view name = entry.substr(0, equals);
        FUZZ_CHECK(names.insert(name).second);
        FUZZ_CHECK(web::CookieValue(jar, name) == entry.substr(equals + 1));
        rest.remove_prefix(end + 1);
    }
    return 0;
}
