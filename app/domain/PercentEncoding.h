// Percent-encoding of bytes for the query of an address.
#pragma once

#include <string>
#include <string_view>

namespace app::domain {

// Every byte except the ASCII letters, the digits and the bytes of kept written as "%" and two
// upper-case hexadecimal digits.
std::string PercentEncode(std::string_view bytes, std::string_view kept);

}  // namespace app::domain
