// The catalogue's data file. Any text is either refused with a CatalogueFileError or read into
// entries that keep the file's promises (unique positive codes, titles without control characters
// or record separators, well-formed links), and the entries written out read back the same.
#include <set>
#include <sstream>

#include "fuzz/FuzzSupport.h"
#include "searchd/CatalogueFile.h"

namespace {

using searchd::CatalogueEntry;

// Text fields may hold neither control characters nor '$' or '|', the separators of the data file.
bool IsRecordText(std::string_view text) {
    return !fuzz::HasControl(text) && text.find_first_of("$|") == std::string_view::npos;
}

// prefix, decimal size, "|", 40 hexadecimal digits, "|", a name without "|$&<>", "|".
bool IsLink(std::string_view link, std::string_view prefix) {
    if (!link.starts_with(prefix) || !link.ends_with('|') || fuzz::HasControl(link)) {
        return false;
    }
    link = link.substr(prefix.size(), link.size() - prefix.size() - 1);
    const size_t first = link.find('|');
    // With no first '|', the search starts at the end and yields npos; first is then npos, which
    // the range test below refuses.
    const size_t second = link.find('|', first == std::string_view::npos ? link.size() : first + 1);
    // The size takes 1 to 15 digits, and second == first + 41 leaves exactly 40 characters between
    // the two bars.
    if (first == 0 || first > 15 || second != first + 41) {
        return false;
    }
    const std::string_view name = link.substr(second + 1);
    return link.substr(0, first).find_first_not_of("0123456789") == std::string_view::npos &&
           link.substr(first + 1, 40).find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos &&
           !name.empty() && name.find_first_of("|$&<>") == std::string_view::npos;
}

void CheckEntries(const std::vector<CatalogueEntry>& entries) {
    std::set<int64_t> codes;
    for (const CatalogueEntry& entry : entries) {
        // The set holds the codes seen so far, so a repeated code makes insert return false.
        FUZZ_CHECK(entry.code > 0 && codes.insert(entry.code).second);
        FUZZ_CHECK(!entry.title.empty() && IsRecordText(entry.title));
        FUZZ_CHECK(IsRecordText(entry.year) && IsRecordText(entry.cast));
        for (const std::string& link : entry.qvod) {
            FUZZ_CHECK(IsLink(link, "qvod://"));
        }
        for (const std::string& link : entry.bdhd) {
            FUZZ_CHECK(IsLink(link, "bdhd://"));
        }
    }
}

bool Same(const CatalogueEntry& a, const CatalogueEntry& b) {
    return a.code == b.code && a.title == b.title && a.year == b.year && a.cast == b.cast &&
           a.qvod == b.qvod && a.bdhd == b.bdhd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<CatalogueEntry> entries;
    try {
        entries = searchd::ReadCatalogue(in, "fuzz");
    } catch (const searchd::CatalogueFileError&) {
        // A refusal is an accepted outcome; only entries that were read go on to the checks.
        return 0;
    }
    CheckEntries(entries);

    std::stringstream written;
    for (const CatalogueEntry& entry : entries) {
        searchd::WriteCatalogueEntry(written, entry);
    }
    // Not inside a try: text written from accepted entries must read back without a
    // CatalogueFileError, and an error here ends the run.
    const std::vector<CatalogueEntry> again = searchd::ReadCatalogue(written, "written");
    FUZZ_CHECK(again.size() == entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries are compared by position, so the written text must keep their order as well as
        // every field.
        FUZZ_CHECK(Same(again[i], entries[i]));
    }
    return 0;
}
