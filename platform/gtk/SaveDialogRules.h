// The rules of the save dialog that GTK's file chooser does not follow by itself: the filter pairs
// of the program ("Description|*.ext|..."), and the default extension, which the system adds to a
// chosen name that has none.
#pragma once

#include <string>
#include <vector>

namespace platform::gtk {

struct FileFilter {
    std::string name;
    std::vector<std::string> patterns;  // "*.ext", from a list separated by ';'
};

std::vector<FileFilter> ParseFilter(const std::string& filter);

// The path with the default extension (given with or without its dot) added when the file name has
// no extension; otherwise the path as it is.
std::string WithDefaultExtension(const std::string& path, const std::string& defaultExtension);

}  // namespace platform::gtk
