// Makes sure the catalogue database a service opens is there and built from its data file.
//
// The database is built when missing, and built again when the data file has changed since (its
// size or modification time differ from those the database records) or the database was built by an
// older searchd; when the data file is gone, the database is used as it is. Replicas starting at once
// on one database wait for a single build: a lock file beside the database is held while it is
// looked at and built. The folders made for the database are readable by the user alone.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace searchd {

class CatalogueDatabase {
  public:
    // Says on log when it builds. Throws when the database cannot be built.
    static void Prepare(const std::filesystem::path& data, const std::filesystem::path& database,
                        std::ostream& log);
};

}  // namespace searchd
