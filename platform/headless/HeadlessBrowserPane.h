// The headless browser pane: it remembers the address it was sent to and where it lies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessWidget.h"
#include "platform/ui/BrowserPane.h"

namespace platform::headless {

class HeadlessBrowserPane final : public ui::BrowserPane, public HeadlessWidget {
  public:
    HeadlessBrowserPane(ui::Hwnd parent, const ui::Rect& rect, std::function<void(HeadlessWidget*)> onDestroy)
        : parent_(parent), rect_(rect), onDestroy_(std::move(onDestroy)) {}
    ~HeadlessBrowserPane() override { onDestroy_(this); }

    // Every call is kept in order, repeats included; nothing is loaded.
    void Navigate(const std::string& address) override { visited_.push_back(address); }
    // The latest address, or empty before any Navigate.
    std::string Address() const override { return visited_.empty() ? std::string() : visited_.back(); }
    void Move(const ui::Rect& rect) override { rect_ = rect; }
    void Show(bool visible) override { visible_ = visible; }
    bool Visible() const override { return visible_; }

    ui::Hwnd Parent() const override { return parent_; }
    ui::Rect Bounds() const override { return rect_; }
    // Every address sent to the pane, oldest first.
    const std::vector<std::string>& Visited() const { return visited_; }

  private:
    ui::Hwnd parent_;
    ui::Rect rect_;
    std::function<void(HeadlessWidget*)> onDestroy_;
    // Visible from construction, as the GTK pane is, since it passes true.
    bool visible_ = true;
    std::vector<std::string> visited_;
};

}  // namespace platform::headless
