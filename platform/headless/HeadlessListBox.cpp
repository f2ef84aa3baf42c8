/*
 * Keeps a list box's items, its 1-based selection (0 for none) and its focus flag in memory.
 * Select changes the selection silently, while the User actions raise the handlers given through
 * SetEvents.
 */
#include "platform/headless/HeadlessListBox.h"

namespace platform::headless {

HeadlessListBox::HeadlessListBox(ui::Hwnd parent, const ui::ListBoxOptions& options,
                                 std::function<void(HeadlessWidget*)> focus,
                                 std::function<void(HeadlessWidget*)> onDestroy)
    : parent_(parent), options_(options), focus_(std::move(focus)), onDestroy_(std::move(onDestroy)) {}

HeadlessListBox::~HeadlessListBox() {
    onDestroy_(this);
}

void HeadlessListBox::Clear() {
    items_.clear();
    // The selection resets without raising itemSelected.
    selected_ = 0;
}

std::string HeadlessListBox::Item(int position) const {
    // With 3 items, positions 1 to 3 are valid; 0 or 4 give an empty string.
    if (position < 1 || position > Count()) {
        return {};
    }
    return items_[position - 1];
}

void HeadlessListBox::Select(int position) {
    // An out-of-range position clears the selection rather than keeping the old one.
    selected_ = position >= 1 && position <= Count() ? position : 0;
}

void HeadlessListBox::UserSelect(int position) {
    int before = selected_;
    Select(position);
    // If item 2 is selected, UserSelect(2) raises nothing, and UserSelect(9) clears the selection
    // to 0 and raises nothing.
    if (selected_ != before && selected_ != 0 && events_.itemSelected) {
        events_.itemSelected(Item(selected_));
    }
}

void HeadlessListBox::UserPressKey(int key) {
    if (events_.keyPressed) {
        events_.keyPressed(key);
    }
}

void HeadlessListBox::UserDoubleClick(int position) {
    UserSelect(position);
    // This fires even when the item was already selected, because only a nonzero selection is
    // checked.
    if (selected_ != 0 && events_.doubleClicked) {
        events_.doubleClicked(Item(selected_));
    }
}

}  // namespace platform::headless
