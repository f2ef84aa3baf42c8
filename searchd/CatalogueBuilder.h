// Builds the catalogue's SQLite file from the data file's entries.
//
// The file is written under a temporary name beside the target and renamed into place when complete,
// so a build that fails or is interrupted never leaves a half-built catalogue that a later start would
// take for a finished one.
#pragma once

#include <filesystem>
#include <vector>

#include "searchd/CatalogueEntry.h"

namespace searchd {

class CatalogueBuilder {
  public:
    static void Build(const std::vector<CatalogueEntry>& entries, const std::filesystem::path& file);
};

}  // namespace searchd
