// A native single-line edit box placed over a window's drawing area.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Types.h"

namespace platform::ui {

struct EditBoxEvents {
    std::function<void()> textChanged;
    std::function<void(int key)> keyPressed;  // virtual key code; Enter arrives after the input method
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
};

// Look of the box: colours as 0x00BBGGRR colour integers, font height in pixels.
struct EditBoxOptions {
    Rect rect;
    std::uint32_t textColour = 0;
    std::uint32_t backgroundColour = 0xFFFFFF;
    int fontHeight = 19;
    bool visible = true;
    std::string accessibleName;  // what assistive technologies call the box
};

class EditBox {
  public:
    virtual ~EditBox() = default;
    virtual std::string Text() const = 0;
    // Writing a different text raises textChanged, as typing does.
    virtual void SetText(const std::string& text) = 0;
    virtual void SetEvents(EditBoxEvents events) = 0;
    virtual void Move(const Rect& rect) = 0;
    virtual void Show(bool visible) = 0;
    virtual bool Visible() const = 0;
    // Takes the keyboard focus with the whole text selected.
    virtual void Focus() = 0;
};

}  // namespace platform::ui
