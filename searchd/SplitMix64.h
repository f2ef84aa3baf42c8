// SplitMix64: a small, fast random sequence, the same on every machine for the same seed (it uses
// no library distribution), for generated catalogues and the keywords drawn from them.
#pragma once

#include <cstdint>

namespace searchd {

class SplitMix64 {
  public:
    explicit SplitMix64(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A number from low to high, both included.
    uint64_t Between(uint64_t low, uint64_t high) { return low + Next() % (high - low + 1); }
    bool Chance(int percent) { return Between(1, 100) <= static_cast<uint64_t>(percent); }
    template <typename List>
    auto Pick(const List& list) {
        return list[Between(0, list.size() - 1)];
    }

  private:
    uint64_t state_;
};

}  // namespace searchd
