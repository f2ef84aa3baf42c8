#include "searchd/CatalogueDatabase.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <system_error>

#include "searchd/CatalogueBuilder.h"
#include "searchd/CatalogueFile.h"

namespace searchd {
namespace {

// Creates the folder and the parents it lacks, each readable and writable by the user alone.
void CreatePrivateFolders(const std::filesystem::path& folder) {
    if (folder.empty() || std::filesystem::exists(folder)) {
        return;
    }
    CreatePrivateFolders(folder.parent_path());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + folder.string());
    }
}

// An exclusive lock on a file, held for the object's life.
class FileLock {
  public:
    explicit FileLock(const std::filesystem::path& file)
        : fd_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
        if (fd_ < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
        }
        while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(fd_); }

  private:
    int fd_;
};

}  // namespace

void CatalogueDatabase::Prepare(const std::filesystem::path& data, const std::filesystem::path& database,
                                std::ostream& log) {
    CreatePrivateFolders(database.parent_path());
    const FileLock lock(database.string() + ".lock");
    const std::optional<SourceStamp> stamp = SourceStamp::Of(data);
    if (std::filesystem::exists(database) && (!stamp || SourceStamp::RecordedIn(database) == stamp)) {
        return;
    }
    log << "searchd: building " << database.string() << " from " << data.string() << std::endl;
    CatalogueBuilder::Build([&data](const EntrySink& add) { ReadCatalogueFile(data, add); }, database, stamp);
    // The build's memory is freed, but the allocator would keep it for as long as the service runs.
    malloc_trim(0);
}

}  // namespace searchd
