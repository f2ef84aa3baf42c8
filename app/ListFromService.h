// The outline the film search and the episode listing share once they have prepared the window: ask
// the search service (the window keeps drawing), the progress bar at 50, the list filled from the
// result and redrawn, the progress bar at 100, and the status text that says how it went. An
// exchange the user stopped fills nothing and only says so.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/MainWindow.h"

namespace app {

struct ListRequest {
    service::Operation operation;
    // What the service is asked about: the keyword, or the film code.
    std::string_view value;
    // The list the rows go into.
    toolkit::ListView& list;
    std::function<void(const service::ExchangeResult& result)> fillRows;
    // The status once the rows are in, when the exchange was answered or when it failed.
    std::function<std::string()> doneStatus;
    std::function<std::string(const service::ExchangeResult& result)> failedStatus;
    std::function<std::string()> stoppedStatus;
};

void ListFromService(MainWindow& main, const ListRequest& request);

}  // namespace app
