// The catalogue's text data file: UTF-8 lines, fields separated by one TAB.
//
//   # comment                      ignored, as are empty lines
//   title<TAB>code<TAB>title<TAB>year<TAB>cast
//   qvod<TAB>qvod://size|hash|name|    an episode of the title above, in order
//   bdhd<TAB>bdhd://size|hash|name|
//
// Reading checks every line, so that whatever the service later sends fits the reply formats: codes
// are unique positive integers; titles, years and casts hold no control characters and none of the
// record separators "$" and "|"; a link has its player's prefix, decimal size, a 40-digit hexadecimal
// hash, a name without "|", "$", "&", "<" or ">" (so that a link reads the same whether or not a
// client decodes the reply's references) and a closing "|".
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <vector>

#include "searchd/CatalogueEntry.h"

namespace searchd {

class CatalogueFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Receives each title with its links as soon as the data file has given all of them.
using EntrySink = std::function<void(const CatalogueEntry&)>;

// Reads the data file entry by entry, so that a catalogue of any size is read in little memory.
// Throws CatalogueFileError naming the file and line of the first fault; the entries before the
// one holding it have reached the sink.
void ReadCatalogueFile(const std::filesystem::path& file, const EntrySink& each);
void ReadCatalogue(std::istream& in, const std::string& name, const EntrySink& each);

// All entries at once.
std::vector<CatalogueEntry> ReadCatalogueFile(const std::filesystem::path& file);
std::vector<CatalogueEntry> ReadCatalogue(std::istream& in, const std::string& name);

void WriteCatalogueEntry(std::ostream& out, const CatalogueEntry& entry);

}  // namespace searchd
