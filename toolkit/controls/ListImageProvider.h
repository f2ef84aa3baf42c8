// What a list view asks of the provider of its header images or of its cell images. The list view
// borrows the provider: it asks for the images' size whenever it lays out or paints, has an image
// drawn by its index, and calls Release once when it is destroyed.
#pragma once

#include "platform/gfx/Surface.h"

namespace toolkit {

class ListImageProvider {
  public:
    virtual ~ListImageProvider() = default;

    // Every image of the provider has this size in pixels; the answers never change.
    virtual int ImageWidth() = 0;
    virtual int ImageHeight() = 0;
    // Draws the image with this index (1 or more) with its top-left corner at (x, y).
    virtual void Draw(int index, platform::gfx::Surface& target, int x, int y) = 0;
    // The list view that used the provider is destroyed.
    virtual void Release() = 0;
};

}  // namespace toolkit
