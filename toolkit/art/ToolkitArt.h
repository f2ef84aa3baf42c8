// The toolkit's own pictures, embedded in the binary as PNG bytes: the skinned window's caption
// buttons and the progress bar's thumb, each also at twice the density ("2x": twice the width and
// height, the same places doubled), for dense screens.
//
// The art is drawn by tools/art/MakeArt.cpp, which also writes the PNG files beside this header and
// the byte constants in ToolkitArt.cpp; run the target `regenerate_art` after changing it.
#pragma once

#include <cstdint>
#include <span>

namespace toolkit {

// 555 x 20 RGBA: the caption buttons (close, maximise, restore, minimise, menu, skin), each as
// normal, hover and pressed pictures at the places of the caption button layout table.
std::span<const uint8_t> CaptionButtonStripPng();
std::span<const uint8_t> CaptionButtonStrip2xPng();
// 42 x 21 RGBA: the progress bar's thumb; normal, hover, pressed, 14 pixels apart.
std::span<const uint8_t> ProgressThumbStripPng();
std::span<const uint8_t> ProgressThumbStrip2xPng();

}  // namespace toolkit
