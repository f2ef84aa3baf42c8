// Turning a name that came from the network into one file name inside a given folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app::domain {

// The longest name SafeFileName gives, in bytes, leaving room for an extension within the
// 255 bytes a file name may have.
inline constexpr std::size_t kMaxSafeNameBytes = 200;

// The name as one plain file name: path separators and the characters file systems reserve
// (<>:"|?*) become "_", control and invisible direction characters go, leading and trailing
// blanks and dots go (so neither "." nor ".." nor a hidden name remains), invalid UTF-8 becomes
// U+FFFD, and the name is cut to kMaxSafeNameBytes at a whole character. A name with nothing left
// becomes "未命名".
std::string SafeFileName(std::string_view name);

}  // namespace app::domain
