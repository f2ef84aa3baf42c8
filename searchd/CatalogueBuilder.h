// Builds the catalogue's SQLite file from the data file's entries.
//
// The file is written under a temporary name beside the target and renamed into place when complete,
// so a build that fails or is interrupted never leaves a half-built catalogue that a later start would
// take for a finished one. The entries are inserted as they come, so a catalogue of any size is built
// in little memory. The finished file records which data file it was built from and with which
// version of the schema (SourceStamp), so that a changed data file or a newer searchd builds it again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "searchd/CatalogueEntry.h"
#include "searchd/CatalogueFile.h"

namespace searchd {

// What a database was built from: the data file's size and modification time, and the schema.
struct SourceStamp {
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t schema = 0;
    bool operator==(const SourceStamp&) const = default;

    // The stamp a database built from the file now would get; nothing when the file is not there.
    static std::optional<SourceStamp> Of(const std::filesystem::path& dataFile);
    // The stamp a database records; nothing when it records none or cannot be read.
    static std::optional<SourceStamp> RecordedIn(const std::filesystem::path& database);
};

class CatalogueBuilder {
  public:
    // Hands every entry to add, in order.
    using Feed = std::function<void(const EntrySink& add)>;

    static void Build(const Feed& feed, const std::filesystem::path& file,
                      const std::optional<SourceStamp>& stamp);
    static void Build(const std::vector<CatalogueEntry>& entries, const std::filesystem::path& file);
};

}  // namespace searchd
