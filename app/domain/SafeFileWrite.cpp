#include "app/domain/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace app::domain {
namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kFileMode = 0666;

// Closes the descriptor it holds when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }

    int Get() const { return fd_; }
    // Closes now; false when the close reported a failed write.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

  private:
    int fd_;
};

bool OwnedByUser(const struct stat& info) {
    return info.st_uid == geteuid();
}

// Makes each missing folder of the path, top down, with the private mode.
void MakePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : folder) {
        partial /= part;
        if (!part.empty() && part != "/") {
            mkdir(partial.c_str(), kPrivateFolderMode);
        }
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Opens the name relative to the folder descriptor without following a link there; O_NONBLOCK
// keeps a pipe without a reader from holding the program. The file is emptied only once it is
// known to be a regular file (of the user's, when asked).
bool WriteAt(int folderFd, const char* name, std::string_view bytes, bool mustBeUsers) {
    Descriptor file(
        openat(folderFd, name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode));
    struct stat info {};
    if (file.Get() < 0 || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        (mustBeUsers && !OwnedByUser(info))) {
        return false;
    }
    return ftruncate(file.Get(), 0) == 0 && WriteAll(file.Get(), bytes) && file.Close();
}

}  // namespace

bool WriteFileNoFollow(const std::filesystem::path& path, std::string_view bytes) {
    return WriteAt(AT_FDCWD, path.c_str(), bytes, false);
}

bool WriteIntoPrivateFolder(const std::filesystem::path& folder, const std::string& name,
                            std::string_view bytes) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        return false;
    }
    MakePrivateFolders(folder);
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (opened.Get() < 0 || fstat(opened.Get(), &info) != 0 || !OwnedByUser(info)) {
        return false;
    }
    return WriteAt(opened.Get(), name.c_str(), bytes, true);
}

}  // namespace app::domain
