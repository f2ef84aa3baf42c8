// Generates a catalogue of made-up titles with well-formed episode links, the same one for the same
// count and seed on every machine (its own random sequence, no library distributions).
//
// About a third of the titles are series of 4 to 30 episodes; the rest are films in one or two
// parts, some with a short trailer. Titles are Chinese, Latin, or Chinese with a Latin subtitle;
// file names hold spaces and Chinese characters; sizes run from a few MB to above 2 GiB.
#pragma once

#include <cstdint>
#include <vector>

#include "searchd/CatalogueEntry.h"
#include "searchd/CatalogueFile.h"

namespace searchd {

// Hands each entry to add as it is made, so that a catalogue of any size is written in little memory.
void GenerateCatalogue(size_t titles, uint64_t seed, const EntrySink& add);
std::vector<CatalogueEntry> GenerateCatalogue(size_t titles, uint64_t seed);

}  // namespace searchd
