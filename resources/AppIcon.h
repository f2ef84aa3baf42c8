// The program's icon at every size it is installed at in the hicolor theme, embedded as PNG bytes for
// the window's own icon list. resources/icons/searcher.svg is the icon's one source: rsvg-convert
// renders the sizes beside it and tools/art/MakeArt.cpp embeds them in AppIcon.cpp; run the target
// `regenerate_art` after changing it.
#pragma once

#include <cstdint>
#include <span>

namespace resources {

// 16, 24, 32, 48, 64, 128 and 256 pixels square, smallest first.
std::span<const std::span<const uint8_t>> AppIconPngs();

}  // namespace resources
