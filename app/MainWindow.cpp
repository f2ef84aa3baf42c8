/*
 * Small helpers over the shared main window: they ask the window system for its size, let pending
 * messages through, run one service exchange while the window keeps drawing, show the program's
 * message box and show or hide the suggestion list.
 */
#include "app/MainWindow.h"

#include "app/service/Addresses.h"

namespace app {

platform::ui::Size MainWindow::Size() const {
    const platform::ui::Rect rect = platform::ui::Ui().GetWindowRect(window);
    return {rect.Width(), rect.Height()};
}

bool MainWindow::LetPendingMessagesThrough() const {
    platform::ui::Ui().ProcessPendingMessages();
    return platform::ui::Ui().IsWindow(window);
}

service::ExchangeResult MainWindow::AskService(service::Operation operation, std::string_view value) {
    service::ExchangeResult result;
    // RunBlocking reports whether the work ran to its end; when it did not, whatever the result
    // held is dropped and kStopped comes back with its second member empty.
    const bool finished = platform::ui::Ui().RunBlocking([&](std::stop_token stop) {
        result =
            service::ServiceExchange(request, service::SearchServiceAddress()).Run(operation, value, stop);
    });
    return finished ? result : service::ExchangeResult{service::ExchangeResult::Outcome::kStopped, {}};
}

void MainWindow::ShowMessage(const std::string& text) const {
    platform::ui::Ui().ShowMessageBox(platform::ui::kNoWindow, text, std::string(kMessageCaption),
                                      platform::ui::kMbOk | platform::ui::kMbTaskModal);
}

void MainWindow::ShowSuggestions(bool shown) {
    if (!shown && suggestionList->HasFocus()) {
        keywordBox->Focus();
    }
    suggestionList->Show(shown);
}

}  // namespace app
