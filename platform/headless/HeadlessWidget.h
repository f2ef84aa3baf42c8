// What the headless window system knows of every native widget it made: where it lies over its
// window and how it takes and loses the keyboard focus.
#pragma once

#include "platform/ui/Types.h"

namespace platform::headless {

class HeadlessWidget {
  public:
    virtual ~HeadlessWidget() = default;
    virtual ui::Hwnd Parent() const = 0;
    virtual ui::Rect Bounds() const = 0;  // client coordinates of the parent
    virtual bool Visible() const = 0;
    virtual void FocusGained() {}
    virtual void FocusLost() {}
    // The user presses a key while the widget has the keyboard focus.
    virtual void UserPressKey(int /*key*/) {}
};

}  // namespace platform::headless
