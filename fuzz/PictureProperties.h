// What every decoded picture must be, whatever bytes it came from: decoding gives nothing or a
// picture within the size limits whose frames all have the picture's size, hold premultiplied pixels
// (no colour channel above alpha) and can each be selected; a still picture has no frames in the
// time dimension and no delays, an animated one a delay per frame.
#pragma once

#include <cstdint>
#include <span>

namespace fuzz {

void DecodeAndCheckPicture(std::span<const uint8_t> bytes);

}  // namespace fuzz
