// Narrows the clip of a graphics to a rectangle, inside whatever clip it already has, for as long
// as the object lives; then the previous clip comes back. A control that clips part of its face
// this way keeps the clip of its paint in force for the controls redrawn after it.
#pragma once

#include <optional>

#include "platform/gfx/Graphics.h"

namespace toolkit {

class NarrowedClip {
  public:
    NarrowedClip(platform::gfx::Graphics& g, const platform::gfx::RectF& rect);
    ~NarrowedClip();
    NarrowedClip(const NarrowedClip&) = delete;
    NarrowedClip& operator=(const NarrowedClip&) = delete;

  private:
    platform::gfx::Graphics& g_;
    std::optional<platform::gfx::PixelRect> previous_;
};

}  // namespace toolkit
