/*
 * Gives the skinned window its Tab order and handles the keys it passes on. Stop 0 is the keyword
 * box, which is focused through a callback because it is a native widget. Ctrl+L and Alt+D work
 * from any control. The episode menu keys act only when the key arrives on the episode list.
 */
#include "app/KeyboardNavigation.h"

namespace app {
namespace {

namespace ui = platform::ui;

// The index of the keyword box's entry, the first one in the list given to SetTabOrder.
constexpr int kKeywordBoxStop = 0;

}  // namespace

void KeyboardNavigation::Bind() {
    // The native keyword box has no drawn-control id, so its stop focuses it through a callback
    // instead.
    main_.skinnedWindow.SetTabOrder({{.focusNative = [this] { main_.keywordBox->Focus(); }},
                                     {main_.searchButton.GetId()},
                                     {main_.sourceButtons[0].GetId()},
                                     {main_.filmList.GetId()},
                                     {main_.episodeList.GetId()},
                                     {main_.microblogLink.GetId()},
                                     {main_.updateLink.GetId()}});
    // Only the second argument (the control id) and the third (the key) are used.
    main_.skinnedWindow.SetKeyDownHandler([this](int, int id, int key, int) { OnWindowKey(id, key); });
}

bool KeyboardNavigation::KeywordBoxCommand(int key) {
    const ui::WindowSystem& system = ui::Ui();
    return (key == 'L' && system.IsCtrlDown()) || (key == 'D' && system.IsAltDown());
}

void KeyboardNavigation::OnKeywordKey(int key) {
    if (key == ui::kVkTab) {
        // Shift reverses the direction, so Shift+Tab goes from the keyword box back to the update
        // link.
        main_.skinnedWindow.TabFrom(kKeywordBoxStop, ui::Ui().IsShiftDown());
    } else if (KeywordBoxCommand(key)) {
        main_.keywordBox->Focus();
    }
}

void KeyboardNavigation::OnWindowKey(int controlId, int key) {
    if (KeywordBoxCommand(key)) {
        main_.keywordBox->Focus();
        return;
    }
    // Keys on no control or on any control other than the episode list end here, even if the
    // episode list's id were 0.
    if (controlId == 0 || controlId != main_.episodeList.GetId()) {
        return;
    }
    const ui::WindowSystem& system = ui::Ui();
    if (key == ui::kVkApps || (key == ui::kVkF10 && system.IsShiftDown())) {
        menu_.PopupAtSelection();
    } else if (key == 'C' && system.IsCtrlDown()) {
        menu_.CopySelection();
    }
}

}  // namespace app
