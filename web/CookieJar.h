// The cookie jar: the cookies replies have set, kept as one text of name "=" value ";" pairs with
// no blanks, in the order the names were first received ("a=1;b=2;"). Attributes are not kept.
#pragma once

#include <string>
#include <string_view>

namespace web {

// Applies the Set-Cookie lines of one reply's header text (lines ending in CR LF) to the jar.
// A new name is appended, a known one gets its new value in place, and an empty value or one
// marked "deleted; expires=" removes the name. Header names match without regard to letter case;
// a line without "=" is skipped, and so is a cookie whose name holds ";" or whose name or value
// holds a control character (it would break the jar or the Cookie header it is sent as).
std::string UpdateCookieJar(std::string jar, std::string_view responseHeaders);

// The value the jar holds for a name; empty when the name is absent.
std::string CookieValue(std::string_view jar, std::string_view name);

}  // namespace web
