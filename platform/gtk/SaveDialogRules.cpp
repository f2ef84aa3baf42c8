/*
 * Turns the program's save-dialog settings into what the GTK chooser takes: ParseFilter splits the
 * '|' string into name and pattern pairs, and WithDefaultExtension completes a chosen path.
 */
#include "platform/gtk/SaveDialogRules.h"

#include <sstream>

namespace platform::gtk {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    // getline drops a trailing empty part: "a|" yields only "a", while "|a" yields an empty part
    // and then "a".
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

}  // namespace

std::vector<FileFilter> ParseFilter(const std::string& filter) {
    const std::vector<std::string> parts = Split(filter, '|');
    std::vector<FileFilter> filters;
    // Parts go in pairs; an odd last part is ignored, so "Text|*.txt|All" gives one filter.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter entry{parts[i], {}};
        for (const std::string& pattern : Split(parts[i + 1], ';')) {
            if (!pattern.empty()) {
                entry.patterns.push_back(pattern);
            }
        }
        // A pair with no patterns, as in "Text|;;", is dropped.
        if (!entry.patterns.empty()) {
            filters.push_back(std::move(entry));
        }
    }
    return filters;
}

std::string WithDefaultExtension(const std::string& path, const std::string& defaultExtension) {
    const std::string extension = defaultExtension.empty() || defaultExtension.front() == '.'
                                      ? defaultExtension
                                      : "." + defaultExtension;
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the name after the last '/' is checked: "/a.b/c" with "txt" becomes "/a.b/c.txt",
    // "c.tar" stays as it is, and "" or "." adds nothing.
    if (extension.size() <= 1 || name.empty() || name.find('.') != std::string::npos) {
        return path;
    }
    return path + extension;
}

}  // namespace platform::gtk
