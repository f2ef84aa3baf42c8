// A text laid out once for a font, a string format and the size of its rectangle, to be drawn as
// often as needed wherever a rectangle of that size lies (Graphics::DrawLaidOutText). Breaking,
// shaping and trimming, the costly part of drawing text, are done once, when it is made.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Font.h"
#include "platform/gfx/StringFormat.h"

namespace platform::gfx {

struct PlacedLayout;

class LaidOutText {
  public:
    // An empty text or a rectangle of no width lays out nothing, and draws nothing.
    LaidOutText(const std::u16string& text, const Font& font, float width, float height,
                const StringFormat& format);
    ~LaidOutText();
    LaidOutText(const LaidOutText&) = delete;
    LaidOutText& operator=(const LaidOutText&) = delete;

    bool Empty() const { return placed_ == nullptr; }

  private:
    friend class Graphics;

    // Placed in a rectangle at (0, 0); drawing moves it to the rectangle given.
    std::unique_ptr<PlacedLayout> placed_;
    bool clipped_;
};

}  // namespace platform::gfx
