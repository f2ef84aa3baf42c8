#include "app/MainWindow.h"

#include "app/service/Addresses.h"

namespace app {

platform::ui::Size MainWindow::Size() const {
    const platform::ui::Rect rect = platform::ui::Ui().GetWindowRect(window);
    return {rect.Width(), rect.Height()};
}

service::ExchangeResult MainWindow::AskService(service::Operation operation, std::string_view value) {
    service::ExchangeResult result;
    platform::ui::Ui().RunBlocking([&] {
        result = service::ServiceExchange(request, service::SearchServiceAddress()).Run(operation, value);
    });
    return result;
}

void MainWindow::ShowMessage(const std::string& text) const {
    platform::ui::Ui().ShowMessageBox(platform::ui::kNoWindow, text, std::string(kMessageCaption),
                                      platform::ui::kMbOk | platform::ui::kMbTaskModal);
}

}  // namespace app
