// The headless window system's native widgets and modal calls: edit boxes, list boxes, browser
// panes and tooltips kept as readable objects; popup menus, save dialogs and message boxes answered
// from the test's script and recorded; the clipboard and shell calls recorded, and made to fail on
// request.
#include <algorithm>
#include <utility>

#include "platform/headless/HeadlessWindowSystem.h"

namespace platform::headless {

using ui::Hwnd;
using ui::Point;

// --- native widgets ---

// A widget that takes the keyboard takes it from the window first, as the system tells the window it
// lost the focus before the widget hears it gained it.
void HeadlessWindowSystem::SetNativeFocus(HeadlessWidget* widget) {
    // Asking again for the widget that already holds the keyboard does nothing.
    if (widget != nativeFocus_) {
        FocusMoved(ui::kNoWindow);
        TakeNativeFocus(widget);
    }
}

void HeadlessWindowSystem::TakeNativeFocus(HeadlessWidget* widget) {
    HeadlessWidget* before = std::exchange(nativeFocus_, widget);
    // The old widget hears FocusLost before the new one hears FocusGained; a null widget only
    // clears the focus.
    if (before == widget) {
        return;
    }
    if (before != nullptr) {
        before->FocusLost();
    }
    if (widget != nullptr) {
        widget->FocusGained();
    }
}

void HeadlessWindowSystem::Unregister(HeadlessWidget* widget) {
    std::erase(widgets_, widget);
    // The focus is cleared without FocusLost because the widget is being destroyed; keys then go
    // back to windows in KeyDown.
    if (nativeFocus_ == widget) {
        nativeFocus_ = nullptr;
    }
}

std::unique_ptr<ui::EditBox> HeadlessWindowSystem::CreateEditBox(Hwnd parent,
                                                                 const ui::EditBoxOptions& options) {
    // Both callbacks capture this system, and the box calls one of them from its destructor, so
    // every box must be destroyed before the system.
    auto box = std::make_unique<HeadlessEditBox>(
        parent, options, [this](HeadlessWidget* w) { SetNativeFocus(w); },
        [this](HeadlessWidget* w) { Unregister(w); });
    // widgets_ keeps only a raw pointer while the caller owns the box; the box's destructor
    // removes it.
    widgets_.push_back(box.get());
    return box;
}

std::unique_ptr<ui::ListBox> HeadlessWindowSystem::CreateListBox(Hwnd parent,
                                                                 const ui::ListBoxOptions& options) {
    auto list = std::make_unique<HeadlessListBox>(
        parent, options, [this](HeadlessWidget* w) { SetNativeFocus(w); },
        [this](HeadlessWidget* w) { Unregister(w); });
    widgets_.push_back(list.get());
    return list;
}

std::unique_ptr<ui::BrowserPane> HeadlessWindowSystem::CreateBrowserPane(Hwnd parent, const ui::Rect& rect) {
    // A browser pane gets no focus callback, only the one that unregisters it.
    auto pane =
        std::make_unique<HeadlessBrowserPane>(parent, rect, [this](HeadlessWidget* w) { Unregister(w); });
    widgets_.push_back(pane.get());
    return pane;
}

std::unique_ptr<ui::TooltipControl> HeadlessWindowSystem::CreateTooltip() {
    // The tooltip reads the virtual clock now_ and removes itself from tooltips_ when destroyed.
    auto tip = std::make_unique<ui::TooltipModel>([this] { return now_; },
                                                  [this](ui::TooltipModel* t) { std::erase(tooltips_, t); });
    tooltips_.push_back(tip.get());
    return tip;
}

template <typename T>
static std::vector<T*> WidgetsOf(const std::vector<HeadlessWidget*>& widgets) {
    std::vector<T*> found;
    for (HeadlessWidget* widget : widgets) {
        // Keeps the widgets of type T in the order they were registered.
        if (auto* typed = dynamic_cast<T*>(widget)) {
            found.push_back(typed);
        }
    }
    return found;
}

std::vector<HeadlessEditBox*> HeadlessWindowSystem::EditBoxes() const {
    return WidgetsOf<HeadlessEditBox>(widgets_);
}
std::vector<HeadlessListBox*> HeadlessWindowSystem::ListBoxes() const {
    return WidgetsOf<HeadlessListBox>(widgets_);
}
std::vector<HeadlessBrowserPane*> HeadlessWindowSystem::BrowserPanes() const {
    return WidgetsOf<HeadlessBrowserPane>(widgets_);
}

// --- modal calls, clipboard, shell ---

int HeadlessWindowSystem::TrackPopupMenu(Hwnd owner, const ui::Menu& menu, Point screen) {
    std::string answer;
    // Scripted answers are used one per call in order. With none left the answer is empty, which
    // matches no item, so 0 is returned.
    if (!menuAnswers_.empty()) {
        answer = menuAnswers_.front();
        menuAnswers_.pop_front();
    }
    int chosen = 0;
    for (const ui::MenuItem& item : menu.items) {
        // The first non-separator item with exactly that text wins. With answer "Copy" and items
        // Cut (1) and Copy (2), the call returns 2; an unmatched answer is still used up.
        if (!answer.empty() && !item.Separator() && item.text == answer) {
            chosen = item.id;
            break;
        }
    }
    // Every call is recorded with its result, including 0.
    menuCalls_.push_back({owner, menu, screen, chosen});
    return chosen;
}

std::optional<std::string> HeadlessWindowSystem::ShowSaveDialog(Hwnd, const ui::SaveDialogOptions& options) {
    std::optional<std::string> answer;
    // With no scripted answer left, no path is returned.
    if (!saveAnswers_.empty()) {
        answer = saveAnswers_.front();
        saveAnswers_.pop_front();
    }
    saveCalls_.push_back({options, answer});
    return answer;
}

int HeadlessWindowSystem::ShowMessageBox(Hwnd owner, const std::string& text, const std::string& caption,
                                         std::uint32_t style) {
    messageBoxCalls_.push_back({owner, text, caption, style});
    // Every message box answers kIdOk, whatever its style.
    return ui::kIdOk;
}

bool HeadlessWindowSystem::SetClipboardText(const std::string& text) {
    // When the clipboard is set to fail, the old text stays.
    if (clipboardFails_) {
        return false;
    }
    clipboard_ = text;
    return true;
}

ui::OpenResult HeadlessWindowSystem::OpenWithDefaultProgram(const std::string& path) {
    // Every call gets the same answer until the test changes shellAnswer_.
    shellCalls_.push_back({ShellCall::Kind::kOpenFile, path, shellAnswer_});
    return shellAnswer_;
}

bool HeadlessWindowSystem::OpenInBrowser(const std::string& address) {
    shellCalls_.push_back({ShellCall::Kind::kOpenAddress, address, shellAnswer_});
    // Opening an address succeeds only when the answer is kOpened.
    return shellAnswer_ == ui::OpenResult::kOpened;
}

}  // namespace platform::headless
