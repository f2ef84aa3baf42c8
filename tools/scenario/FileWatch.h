// Which files in the watched folders (and their subfolders), or at the watched paths, were written since the
// last look.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace scenario {

struct WrittenFile {
    std::filesystem::path path;
    std::string bytes;
};

class FileWatch {
  public:
    // Watches the files in the folder and its subfolders; the files there now count as seen.
    void WatchFolder(const std::filesystem::path& folder);
    // Watches this file (a path a save dialog was answered with).
    void Watch(const std::filesystem::path& path);
    // The files written since the last call (new, or with a new modification time), in path order.
    std::vector<WrittenFile> Changes();

  private:
    std::vector<std::filesystem::path> folders_;
    std::vector<std::filesystem::path> extra_;
    std::map<std::filesystem::path, std::filesystem::file_time_type> seen_;
};

}  // namespace scenario
