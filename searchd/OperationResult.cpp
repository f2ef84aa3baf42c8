/*
 * Computes the unescaped result text for a parsed SOAP call. The switch picks search records or
 * episode links by operation and player, and each helper asks the catalogue once and joins what it
 * returns.
 */
#include "searchd/OperationResult.h"

#include <charconv>
#include <optional>

namespace searchd {
namespace {

std::string SearchRecords(Catalogue& catalogue, std::string_view keyword, Player player) {
    std::string records;
    for (const TitleHit& hit : catalogue.Search(keyword, player, kMaxSearchRecords)) {
        if (!records.empty()) {
            records += "\r\n";
        }
        // One hit with code 12, title A and year 2010 gives 12$$A$RU$2010; records are separated,
        // not terminated, by CR LF.
        records.append(std::to_string(hit.code))
            .append("$$")
            .append(hit.title)
            .append("$RU$")
            .append(hit.year);
    }
    return records;
}

// xsd:int allows surrounding white space and a sign; film codes are positive.
std::optional<int64_t> FilmCode(std::string_view index) {
    const size_t first = index.find_first_not_of(" \t\r\n");
    const size_t last = index.find_last_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // last is valid here because a non-blank character exists; " +42 " trims to "+42" and yields
    // 42, while "0", "-3" or "4x" yield nothing.
    index = index.substr(first, last - first + 1);
    if (index.starts_with('+')) {
        index.remove_prefix(1);
    }
    int64_t code = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), code);
    if (error != std::errc() || end != index.data() + index.size() || code <= 0) {
        return std::nullopt;
    }
    return code;
}

std::string JoinedLinks(const EpisodeList& list) {
    std::string joined;
    for (const std::string& link : list.links) {
        if (!joined.empty()) {
            joined += "$$";
        }
        joined += link;
    }
    return joined;
}

std::string EpisodeResult(Catalogue& catalogue, std::string_view index, Player player) {
    const std::optional<int64_t> code = FilmCode(index);
    if (!code) {
        return {};
    }
    const EpisodeList list = catalogue.Episodes(*code, player);
    // With no links the result is empty, without the cast marker; Baidu Player results never carry
    // the cast.
    if (list.links.empty() || player == Player::kBdhd) {
        return JoinedLinks(list);
    }
    return JoinedLinks(list) + "<zy>" + list.cast;
}

}  // namespace

std::string OperationResult(Catalogue& catalogue, const SoapCall& call) {
    switch (call.operation) {
        case Operation::kSearchVod:
            return SearchRecords(catalogue, call.value, Player::kQvod);
        case Operation::kSearchBaidu:
            return SearchRecords(catalogue, call.value, Player::kBdhd);
        case Operation::kGetVodAndZhuyan:
            return EpisodeResult(catalogue, call.value, Player::kQvod);
        case Operation::kGetBaidu:
            return EpisodeResult(catalogue, call.value, Player::kBdhd);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

}  // namespace searchd
