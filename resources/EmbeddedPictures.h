// The program's own pictures, embedded in the binary as PNG bytes.
//
// The art is drawn by resources/generator/MakeArt.cpp, which also writes the PNG files in
// resources/art/ and the byte constants in EmbeddedPictures.cpp; run the target
// `regenerate_resources` after changing it.
#pragma once

#include <cstdint>
#include <span>

namespace resources {

// 16 x 16 RGBA: a play triangle, for the play-address button.
std::span<const uint8_t> PlayIconPng();
// 16 x 16 grey with alpha: a magnifier, for the search icon.
std::span<const uint8_t> MagnifierPng();
// 555 x 20 RGBA: the caption buttons (close, maximise, restore, minimise, menu, skin), each as
// normal, hover and pressed pictures at the places of the caption button layout table.
std::span<const uint8_t> CaptionButtonStripPng();
// 42 x 21 RGBA: the progress bar's thumb; normal, hover, pressed, 14 pixels apart.
std::span<const uint8_t> ProgressThumbStripPng();
// 32 x 32 RGBA: the program's window icon.
std::span<const uint8_t> AppIconPng();

}  // namespace resources
