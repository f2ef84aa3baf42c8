// The Content-Type of a file by its extension, for the file parts of a multipart post.
#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace web {

// The rows of the table, extension and type, in table order.
std::span<const std::pair<std::string_view, std::string_view>> MimeTable();

// The type of the first row whose extension equals the file name's (the part after its last ".",
// or the whole name; letter case counts); "text/plain" when no row has it.
std::string_view MimeType(std::string_view fileName);

}  // namespace web
