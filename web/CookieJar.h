// The cookie jar: the cookies replies have set, each kept with the host that set it and sent back
// to that host alone, never to another host of a redirect chain. A host's cookies go out as one
// text of name "=" value ";" pairs with no blanks, in the order the names were first received
// ("a=1;b=2;"). Attributes are not kept.
//
// The jar is bounded, so that a service setting cookie after cookie can neither grow the program
// nor make every later request too large to be served: at most kMaxCookies cookies in all and
// kMaxHeaderBytes of them for one host, the oldest going first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// The host a cookie belongs to: the address's scheme, host name and port, in lower case
// ("http://127.0.0.1:18086"); the user name and password of an address are no part of it.
std::string CookieHost(std::string_view address);

class CookieJar {
  public:
    static constexpr std::size_t kMaxCookies = 50;
    static constexpr std::size_t kMaxHeaderBytes = 4096;

    // Applies the Set-Cookie lines of the header text (lines ending in CR LF) of a reply from the
    // address. A new name is appended, a known one gets its new value in place, and an empty value
    // or one marked "deleted; expires=" removes the name. Header names match without regard to
    // letter case; a line without "=" is skipped, and so is a cookie whose name holds ";" or whose
    // name or value holds a control character (it would break the Cookie header it is sent as). A
    // cookie too large to be sent at all (past kMaxHeaderBytes alone) is dropped like a deleted one.
    void Update(std::string_view address, std::string_view responseHeaders);

    // The Cookie header for a request to the address; empty when its host set no cookie.
    std::string Header(std::string_view address) const;

    // The value of the cookie of that name the address's host set; empty when there is none.
    std::string Value(std::string_view address, std::string_view name) const;

  private:
    struct Cookie {
        std::string host;
        std::string name;
        std::string value;
    };

    void Set(const std::string& host, std::string_view name, std::string_view value);
    // Drops the oldest cookies past the number in all, then the host's oldest past its header size.
    void KeepWithinBounds(const std::string& host);
    std::size_t HeaderBytes(const std::string& host) const;

    // Oldest first.
    std::vector<Cookie> cookies_;
};

}  // namespace web
