// Keywords as people type them, drawn from a catalogue's titles: the beginning of a title, cut after
// at least two characters (never inside one, never before a space), each keyword once, in the order
// drawn. The same titles and seed give the same keywords on every machine. The load scripts take
// the first as the most popular (bench/searchd_keywords.lua).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench_support {

// Fewer than count when the titles do not hold that many different beginnings.
std::vector<std::string> DrawKeywords(const std::vector<std::string>& titles, size_t count, uint64_t seed);

}  // namespace bench_support
