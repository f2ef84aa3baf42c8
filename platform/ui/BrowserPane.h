// An embedded web browser pane placed over a window's drawing area.
#pragma once

#include <string>

#include "platform/ui/Types.h"

namespace platform::ui {

class BrowserPane {
  public:
    virtual ~BrowserPane() = default;
    virtual void Navigate(const std::string& address) = 0;
    virtual std::string Address() const = 0;
    virtual void Move(const Rect& rect) = 0;
    virtual void Show(bool visible) = 0;
    virtual bool Visible() const = 0;
};

}  // namespace platform::ui
