// Checked access to the toolkit's 1-based tables: a position outside the table is a programming
// error that ends the program with a message naming the table.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace toolkit {

inline void CheckTablePosition(const char* table, int position, std::size_t size) {
    if (position < 1 || static_cast<std::size_t>(position) > size) {
        std::fprintf(stderr, "%s: position %d is outside 1..%zu\n", table, position, size);
        std::abort();
    }
}

}  // namespace toolkit
