// The application's own pictures, embedded in the binary as PNG bytes; the buttons' pictures also at
// twice the density ("2x": twice the width and height), for dense screens.
//
// The art is drawn by tools/art/MakeArt.cpp, which also writes the PNG files in resources/art/ and
// the byte constants in EmbeddedPictures.cpp; run the target `regenerate_art` after changing it.
#pragma once

#include <cstdint>
#include <span>

namespace resources {

// 16 x 16 RGBA: a play triangle, for the play-address button.
std::span<const uint8_t> PlayIconPng();
std::span<const uint8_t> PlayIcon2xPng();
// 16 x 16 grey with alpha: a magnifier, for the search icon.
std::span<const uint8_t> MagnifierPng();
std::span<const uint8_t> Magnifier2xPng();

}  // namespace resources
