// A native list box of plain text items, placed over a window's drawing area.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Types.h"

namespace platform::ui {

// Raised for user actions only; the program's own filling and selecting raises nothing, and nor does
// taking the focus. An item event carries the text of the item the user chose, which stays what the
// user chose even when the program refills the list before it gets to the event.
struct ListBoxEvents {
    std::function<void(const std::string& item)> itemSelected;
    std::function<void(int key)> keyPressed;
    std::function<void(const std::string& item)> doubleClicked;
};

struct ListBoxOptions {
    Rect rect;
    std::uint32_t textColour = 0;
    std::uint32_t backgroundColour = 0xFFFFFF;
    bool visible = false;
    std::string accessibleName;  // what assistive technologies call the list
};

// Item positions are 1-based; 0 is no item.
class ListBox {
  public:
    virtual ~ListBox() = default;
    virtual void AddItem(const std::string& text) = 0;
    virtual void Clear() = 0;
    virtual int Count() const = 0;
    virtual std::string Item(int position) const = 0;  // empty outside 1..Count
    virtual int Selected() const = 0;
    virtual void Select(int position) = 0;
    virtual void SetEvents(ListBoxEvents events) = 0;
    virtual void Move(const Rect& rect) = 0;
    virtual void Show(bool visible) = 0;
    virtual bool Visible() const = 0;
    // Takes the keyboard focus, selecting nothing; HasFocus says whether the list has it.
    virtual void Focus() = 0;
    virtual bool HasFocus() const = 0;
};

}  // namespace platform::ui
