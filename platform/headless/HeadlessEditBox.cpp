/*
 * Keeps an edit box's text, focus flag and event handlers in memory. SetText and the User actions
 * raise the handlers given through SetEvents. Focus requests and destruction go back to the window
 * system through the two callbacks given at construction.
 */
#include "platform/headless/HeadlessEditBox.h"

namespace platform::headless {

HeadlessEditBox::HeadlessEditBox(ui::Hwnd parent, const ui::EditBoxOptions& options,
                                 std::function<void(HeadlessWidget*)> focus,
                                 std::function<void(HeadlessWidget*)> onDestroy)
    : parent_(parent), options_(options), focus_(std::move(focus)), onDestroy_(std::move(onDestroy)) {}

HeadlessEditBox::~HeadlessEditBox() {
    // Runs on every destruction, so the window system drops the box from its widget list and
    // clears the native focus if the box held it.
    onDestroy_(this);
}

void HeadlessEditBox::SetText(const std::string& text) {
    // Setting the same text raises no textChanged, so UserEnterText with unchanged text is silent
    // too.
    if (text == text_) {
        return;
    }
    text_ = text;
    if (events_.textChanged) {
        events_.textChanged();
    }
}

void HeadlessEditBox::FocusGained() {
    hasFocus_ = true;
    if (events_.gotFocus) {
        events_.gotFocus();
    }
}

void HeadlessEditBox::FocusLost() {
    hasFocus_ = false;
    if (events_.lostFocus) {
        events_.lostFocus();
    }
}

void HeadlessEditBox::UserPressKey(int key) {
    if (events_.keyPressed) {
        events_.keyPressed(key);
    }
}

}  // namespace platform::headless
