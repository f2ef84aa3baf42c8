// The headless list box: items, selection, place and focus in memory, and the user's actions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessWidget.h"
#include "platform/ui/ListBox.h"

namespace platform::headless {

class HeadlessListBox final : public ui::ListBox, public HeadlessWidget {
  public:
    HeadlessListBox(ui::Hwnd parent, const ui::ListBoxOptions& options,
                    std::function<void(HeadlessWidget*)> focus,
                    std::function<void(HeadlessWidget*)> onDestroy);
    ~HeadlessListBox() override;

    void AddItem(const std::string& text) override { items_.push_back(text); }
    void Clear() override;
    int Count() const override { return static_cast<int>(items_.size()); }
    std::string Item(int position) const override;
    int Selected() const override { return selected_; }
    void Select(int position) override;
    void SetEvents(ui::ListBoxEvents events) override { events_ = std::move(events); }
    void Move(const ui::Rect& rect) override { options_.rect = rect; }
    void Show(bool visible) override { options_.visible = visible; }
    bool Visible() const override { return options_.visible; }
    void Focus() override { focus_(this); }

    ui::Hwnd Parent() const override { return parent_; }
    ui::Rect Bounds() const override { return options_.rect; }
    void FocusGained() override { hasFocus_ = true; }
    void FocusLost() override { hasFocus_ = false; }
    const ui::ListBoxOptions& Options() const { return options_; }
    bool HasFocus() const override { return hasFocus_; }

    // The user selects an item (raising itemSelected when the selection changes), presses a key,
    // or double-clicks an item (which selects it first).
    void UserSelect(int position);
    void UserPressKey(int key) override;
    void UserDoubleClick(int position);

  private:
    ui::Hwnd parent_;
    ui::ListBoxOptions options_;
    std::function<void(HeadlessWidget*)> focus_;
    std::function<void(HeadlessWidget*)> onDestroy_;
    ui::ListBoxEvents events_;
    std::vector<std::string> items_;
    int selected_ = 0;
    bool hasFocus_ = false;
};

}  // namespace platform::headless
