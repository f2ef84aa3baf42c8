// The headless edit box: the text, the place and the focus in memory, and the user's actions for
// tests to perform.
#pragma once

#include <functional>

#include "platform/headless/HeadlessWidget.h"
#include "platform/ui/EditBox.h"

namespace platform::headless {

class HeadlessEditBox final : public ui::EditBox, public HeadlessWidget {
  public:
    // focus is how the box asks the window system for the keyboard focus; onDestroy unregisters it.
    HeadlessEditBox(ui::Hwnd parent, const ui::EditBoxOptions& options,
                    std::function<void(HeadlessWidget*)> focus,
                    std::function<void(HeadlessWidget*)> onDestroy);
    ~HeadlessEditBox() override;

    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override;
    void SetEvents(ui::EditBoxEvents events) override { events_ = std::move(events); }
    void Move(const ui::Rect& rect) override { options_.rect = rect; }
    void Show(bool visible) override { options_.visible = visible; }
    bool Visible() const override { return options_.visible; }
    void Focus() override { focus_(this); }

    ui::Hwnd Parent() const override { return parent_; }
    ui::Rect Bounds() const override { return options_.rect; }
    void FocusGained() override;
    void FocusLost() override;
    bool HasFocus() const { return hasFocus_; }
    const ui::EditBoxOptions& Options() const { return options_; }

    // The user replaces the text (typing, pasting, a committed input-method text) or presses a key.
    void UserEnterText(const std::string& text) { SetText(text); }
    void UserPressKey(int key) override;

  private:
    ui::Hwnd parent_;
    ui::EditBoxOptions options_;
    std::function<void(HeadlessWidget*)> focus_;
    std::function<void(HeadlessWidget*)> onDestroy_;
    ui::EditBoxEvents events_;
    std::string text_;
    bool hasFocus_ = false;
};

}  // namespace platform::headless
