// The companion service's route parameters, as any client may send them. Input: one byte choosing
// what the rest is (bit 0), then either the online-play page's three query values (size, hash and
// the GBK file name, separated by 0x1E) or the index of an episode operation.
//
// The page is valid UTF-8 and has the markup of an ordinary page, whatever the values hold: no value
// adds a tag or a quotation mark. The index finds the episodes of the title its film code names on the
// shipped catalogue, and nothing for anything that is not a film code: a positive decimal number,
// with white space around it and one "+" before it allowed, as XML Schema reads an int.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "fuzz/FuzzSupport.h"
#include "searchd/Catalogue.h"
#include "searchd/CatalogueBuilder.h"
#include "searchd/CatalogueFile.h"
#include "searchd/OperationResult.h"
#include "searchd/Pages.h"

namespace {

// The shipped catalogue, built once into a file that is unlinked as soon as it is open, and its
// entries by film code.
struct ShippedCatalogue {
    ShippedCatalogue() {
        const std::vector<searchd::CatalogueEntry> read = searchd::ReadCatalogueFile(SEARCHD_SHIPPED_DATA);
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("route-parameters-fuzzer-" + std::to_string(getpid()) + ".db");
        searchd::CatalogueBuilder::Build(read, file);
        catalogue = std::make_unique<searchd::Catalogue>(file);
        std::filesystem::remove(file);
        for (const searchd::CatalogueEntry& entry : read) {
            entries.emplace(entry.code, entry);
        }
    }

    std::map<int64_t, searchd::CatalogueEntry> entries;
    std::unique_ptr<searchd::Catalogue> catalogue;
};

ShippedCatalogue& Shipped() {
    static ShippedCatalogue shipped;
    return shipped;
}

size_t Count(std::string_view text, char c) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

void CheckOnlinePlayPage(const std::vector<std::string_view>& values) {
    const std::string page = searchd::Pages::OnlinePlayPage(values[0], values[1], values[2]);
    static const std::string ordinary = searchd::Pages::OnlinePlayPage("1", "A", "a");
    FUZZ_CHECK(fuzz::IsValidUtf8(page));
    for (char markup : {'<', '>', '"', '\''}) {
        FUZZ_CHECK(Count(page, markup) == Count(ordinary, markup));
    }
}

// The film code an index names, read independently of the service: nothing when it names none.
std::optional<int64_t> NamedCode(std::string_view index) {
    const size_t first = index.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    index = index.substr(first, index.find_last_not_of(" \t\r\n") - first + 1);
    if (index.starts_with('+')) {
        index.remove_prefix(1);
    }
    if (index.empty() || index.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // Leading zeros add nothing; a code of the data file has at most 15 digits.
    index.remove_prefix(std::min(index.find_first_not_of('0'), index.size()));
    if (index.empty() || index.size() > 15) {
        return std::nullopt;
    }
    return std::stoll(std::string(index));
}

std::string Joined(const std::vector<std::string>& links) {
    std::string joined;
    for (const std::string& link : links) {
        joined += (joined.empty() ? "" : "$$") + link;
    }
    return joined;
}

void CheckFilmCode(std::string_view index) {
    ShippedCatalogue& shipped = Shipped();
    const std::string qvod = searchd::OperationResult(
        *shipped.catalogue, {searchd::Operation::kGetVodAndZhuyan, std::string(index)});
    const std::string bdhd =
        searchd::OperationResult(*shipped.catalogue, {searchd::Operation::kGetBaidu, std::string(index)});
    const std::optional<int64_t> code = NamedCode(index);
    const auto found = code ? shipped.entries.find(*code) : shipped.entries.end();
    if (found == shipped.entries.end()) {
        FUZZ_CHECK(qvod.empty() && bdhd.empty());
        return;
    }
    const searchd::CatalogueEntry& entry = found->second;
    FUZZ_CHECK(qvod == (entry.qvod.empty() ? "" : Joined(entry.qvod) + "<zy>" + entry.cast));
    FUZZ_CHECK(bdhd == Joined(entry.bdhd));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    if (data[0] & 1) {
        CheckOnlinePlayPage(fuzz::SplitInput(data + 1, size - 1, 3));
    } else {
        CheckFilmCode(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    }
    return 0;
}
