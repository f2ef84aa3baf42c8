/*
 * Parses the tab-separated catalogue text line by line into CatalogueEntry values, checks every
 * field, and writes entries back in the same layout. Reader keeps the title being read in
 * current_, and episode lines append to it. The entry reaches the sink only when the next title
 * line or the end of input comes, so Flush must follow the last line. A fault throws
 * CatalogueFileError and stops reading; the entries flushed before it stay delivered.
 */
#include "searchd/CatalogueFile.h"

#include <charconv>
#include <fstream>
#include <string_view>
#include <unordered_set>

namespace searchd {
namespace {

// Every TAB starts a new field, so empty fields are kept: "a\t\tb" gives three fields with an
// empty middle one, and a line without a TAB gives one field.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// Bytes are tested one at a time, so the bytes of multibyte UTF-8 characters (0x80 and above)
// pass; only ASCII controls, DEL and the listed characters fail.
bool HasControlOr(std::string_view text, std::string_view forbidden) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F ||
            forbidden.find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "prefix" + size digits + "|" + 40 hex digits + "|" + name + "|".
bool IsWellFormedLink(std::string_view link, std::string_view prefix) {
    if (!link.starts_with(prefix) || !link.ends_with('|')) {
        return false;
    }
    link.remove_prefix(prefix.size());
    link.remove_suffix(1);
    const size_t first = link.find('|');
    const size_t second = first == std::string_view::npos ? first : link.find('|', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    const std::string_view size = link.substr(0, first);
    const std::string_view hash = link.substr(first + 1, second - first - 1);
    const std::string_view name = link.substr(second + 1);
    return IsDigits(size) && size.size() <= 15 && hash.size() == 40 &&
           hash.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos && !name.empty() &&
           !HasControlOr(name, "|&<>$");
}

class Reader {
  public:
    Reader(std::string name, const EntrySink& each) : name_(std::move(name)), each_(each) {}

    void Line(std::string_view line) {
        ++lineNumber_;
        // A CRLF file leaves '\r' at the end of each getline result, and it is dropped before any
        // check.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty() || line.starts_with('#')) {
            return;
        }
        const std::vector<std::string_view> fields = SplitTabs(line);
        if (fields[0] == "title") {
            Title(fields);
        } else if (fields[0] == "qvod" || fields[0] == "bdhd") {
            Episode(fields);
        } else {
            Fail("unknown line kind");
        }
    }

    // Hands the title read last, with its links, to the sink.
    void Flush() {
        if (reading_) {
            each_(current_);
            reading_ = false;
        }
    }

  private:
    void Title(const std::vector<std::string_view>& fields) {
        if (fields.size() != 5) {
            Fail("a title line has five fields");
        }
        CatalogueEntry entry;
        const std::string_view code = fields[1];
        // IsDigits has already refused an empty code, so code[0] exists. Fifteen digits stay below
        // 10^15, so from_chars cannot overflow int64_t. A leading zero is refused, which also
        // refuses 0 itself.
        if (!IsDigits(code) || code.size() > 15 || code[0] == '0') {
            Fail("the code is a positive decimal number");
        }
        std::from_chars(code.data(), code.data() + code.size(), entry.code);
        // codes_ keeps every code of the whole file, so a repeat is found however far apart the
        // two titles are.
        if (!codes_.insert(entry.code).second) {
            Fail("the code is used twice");
        }
        if (fields[2].empty() || HasControlOr(fields[2], "$|") || HasControlOr(fields[3], "$|") ||
            HasControlOr(fields[4], "$|")) {
            Fail("title, year and cast are text without control characters, \"$\" or \"|\"");
        }
        entry.title = fields[2];
        entry.year = fields[3];
        entry.cast = fields[4];
        // The previous title is complete once a new title line has passed its checks, so it is
        // handed on only now, before current_ is replaced.
        Flush();
        current_ = std::move(entry);
        reading_ = true;
    }

    void Episode(const std::vector<std::string_view>& fields) {
        if (!reading_) {
            Fail("an episode comes before any title");
        }
        const bool qvod = fields[0] == "qvod";
        // The size check comes first, so fields[1] is read only when the line has exactly two
        // fields.
        if (fields.size() != 2 || !IsWellFormedLink(fields[1], qvod ? "qvod://" : "bdhd://")) {
            Fail("a link is prefix, size, \"|\", 40 hexadecimal digits, \"|\", name, \"|\"");
        }
        (qvod ? current_.qvod : current_.bdhd).emplace_back(fields[1]);
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw CatalogueFileError(name_ + ":" + std::to_string(lineNumber_) + ": " + what);
    }

    std::string name_;
    const EntrySink& each_;
    int lineNumber_ = 0;
    std::unordered_set<int64_t> codes_;
    // The title being read, while reading_.
    CatalogueEntry current_;
    bool reading_ = false;
};

}  // namespace

void ReadCatalogue(std::istream& in, const std::string& name, const EntrySink& each) {
    Reader reader(name, each);
    for (std::string line; std::getline(in, line);) {
        reader.Line(line);
    }
    // The last title is flushed here, since no title line follows it.
    reader.Flush();
}

void ReadCatalogueFile(const std::filesystem::path& file, const EntrySink& each) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw CatalogueFileError(file.string() + ": cannot be read");
    }
    ReadCatalogue(in, file.string(), each);
}

std::vector<CatalogueEntry> ReadCatalogue(std::istream& in, const std::string& name) {
    std::vector<CatalogueEntry> entries;
    ReadCatalogue(in, name, [&entries](const CatalogueEntry& entry) { entries.push_back(entry); });
    return entries;
}

std::vector<CatalogueEntry> ReadCatalogueFile(const std::filesystem::path& file) {
    std::vector<CatalogueEntry> entries;
    ReadCatalogueFile(file, [&entries](const CatalogueEntry& entry) { entries.push_back(entry); });
    return entries;
}

// Fields are written as they are, without checks; only entries that reading would accept are sure
// to read back unchanged.
void WriteCatalogueEntry(std::ostream& out, const CatalogueEntry& entry) {
    out << "title\t" << entry.code << '\t' << entry.title << '\t' << entry.year << '\t' << entry.cast << '\n';
    for (const std::string& link : entry.qvod) {
        out << "qvod\t" << link << '\n';
    }
    for (const std::string& link : entry.bdhd) {
        out << "bdhd\t" << link << '\n';
    }
}

}  // namespace searchd
