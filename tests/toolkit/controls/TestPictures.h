// Pictures for control tests, built as GIF bytes whose frames are each one solid colour of a
// four-colour palette.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/platform/gfx/GifBuilder.h"

namespace toolkit::testing {

// Opaque screen colours of the palette entries 0..3.
inline constexpr std::uint32_t kPictureColours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};

struct PictureFrame {
    int colour;  // palette entry 0..3
    int delay;   // hundredths of a second
};

inline std::vector<std::uint8_t> Picture(int width, int height, const std::vector<PictureFrame>& frames) {
    static constexpr std::uint32_t kPalette[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    std::vector<testgif::Frame> gifFrames;
    for (const PictureFrame& f : frames) {
        gifFrames.push_back({0, 0, width, height,
                             std::vector<std::uint8_t>(static_cast<size_t>(width * height),
                                                       static_cast<std::uint8_t>(f.colour)),
                             f.delay, 0, -1});
    }
    return testgif::Builder(width, height, kPalette).Build(gifFrames);
}

inline std::vector<std::uint8_t> SolidPicture(int width, int height, int colour) {
    return Picture(width, height, {{colour, 0}});
}

// Bytes that are no picture.
inline const std::vector<std::uint8_t> kBrokenPicture = {'G', 'I', 'F', '8', '9', 'a', 0, 0};

}  // namespace toolkit::testing
