/*
 * Remembers the last modification time of each regular file under the watched folders and at the
 * watched paths, and hands back, with their bytes, the files whose time is new. WatchFolder takes
 * one look at once, so files already there are not reported.
 */
#include "tools/scenario/FileWatch.h"

#include <fstream>
#include <iterator>

namespace scenario {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

void FileWatch::WatchFolder(const fs::path& folder) {
    folders_.push_back(folder);
    Changes();
}

void FileWatch::Watch(const fs::path& path) {
    extra_.push_back(path);
}

std::vector<WrittenFile> FileWatch::Changes() {
    std::vector<fs::path> paths = extra_;
    std::error_code error;
    for (const fs::path& folder : folders_) {
        // An error opening or walking a folder ends that folder's walk quietly, and the paths
        // listed so far are still checked.
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            paths.push_back(it->path());
        }
    }
    std::vector<WrittenFile> changes;
    for (const fs::path& path : paths) {
        if (!fs::is_regular_file(path, error)) {
            continue;
        }
        const fs::file_time_type written = fs::last_write_time(path, error);
        // A path seen for the first time is added with its time, and a known path is reported only
        // when its time differs from the stored one.
        auto [place, added] = seen_.try_emplace(path, written);
        if (added || place->second != written) {
            place->second = written;
            changes.push_back({path, ReadBytes(path)});
        }
    }
    return changes;
}

}  // namespace scenario
