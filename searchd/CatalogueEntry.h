// One title of the catalogue as the data file holds it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace searchd {

struct CatalogueEntry {
    int64_t code = 0;               // the film code the program sends back for the episodes
    std::string title;              // UTF-8
    std::string year;               // shown after the title in a search result
    std::string cast;               // the second part of a QVOD episode reply
    std::vector<std::string> qvod;  // "qvod://size|hash|name|", in episode order
    std::vector<std::string> bdhd;  // "bdhd://size|hash|name|", in episode order
};

}  // namespace searchd
