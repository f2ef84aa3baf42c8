// Checks of surfaces drawn at scale 2 against the same drawing at scale 1, for the tests of the
// drawing layer, the toolkit and the program on dense screens.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/gfx/Surface.h"

namespace testing_support {

// Whether every logical pixel of the dense surface covers its device pixels with one colour, the
// colour of the same pixel of the ordinary surface: the dense picture is the ordinary one with each
// pixel doubled.
inline ::testing::AssertionResult IsDoubled(const platform::gfx::Surface& ordinary,
                                            const platform::gfx::Surface& dense) {
    if (ordinary.Scale() != 1 || ordinary.Width() != dense.Width() || ordinary.Height() != dense.Height()) {
        return ::testing::AssertionFailure() << "the surfaces are not one picture at two scales";
    }
    const int s = dense.Scale();
    for (int y = 0; y < dense.DeviceHeight(); ++y) {
        for (int x = 0; x < dense.DeviceWidth(); ++x) {
            if (dense.DevicePixel(x, y) != ordinary.Pixel(x / s, y / s)) {
                return ::testing::AssertionFailure()
                       << "device pixel " << x << "," << y << " is " << std::hex << dense.DevicePixel(x, y)
                       << ", its logical pixel " << ordinary.Pixel(x / s, y / s);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// What a rectangle of logical pixels of a dense surface holds, by device pixels: how many logical
// pixels have any ink (a device pixel other than the background), how many of those are split
// (their device pixels differ: an edge runs through them), and the box of the ink in logical pixels.
struct InkOfBlocks {
    int inked = 0;
    int split = 0;
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;  // inclusive
    int bottom = -1;
};

inline InkOfBlocks ReadInk(const platform::gfx::Surface& surface, int left, int top, int width, int height,
                           std::uint32_t background) {
    InkOfBlocks ink;
    const int s = surface.Scale();
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            bool inked = false;
            bool split = false;
            const std::uint32_t first = surface.DevicePixel(x * s, y * s);
            for (int dy = 0; dy < s; ++dy) {
                for (int dx = 0; dx < s; ++dx) {
                    const std::uint32_t p = surface.DevicePixel(x * s + dx, y * s + dy);
                    inked = inked || p != background;
                    split = split || p != first;
                }
            }
            if (!inked) {
                continue;
            }
            ++ink.inked;
            ink.split += split ? 1 : 0;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

}  // namespace testing_support
