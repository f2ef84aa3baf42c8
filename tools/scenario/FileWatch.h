// Which files in the watched folders (and their subfolders), or at paths named later, were written since the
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
    explicit FileWatch(std::vector<std::filesystem::path> folders);

    // Also watches this file (a path a save dialog was answered with).
    void Watch(const std::filesystem::path& path);
    // The files that are new or whose bytes changed since the last call, in path order.
    std::vector<WrittenFile> Changes();

  private:
    std::vector<std::filesystem::path> folders_;
    std::vector<std::filesystem::path> extra_;
    std::map<std::filesystem::path, std::string> seen_;
};

}  // namespace scenario
