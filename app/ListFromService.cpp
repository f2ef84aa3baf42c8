/*
 * Runs the shared ask, fill, refresh and report sequence. The progress bar marks the steps at 50
 * and 100.
 */
#include "app/ListFromService.h"

namespace app {

void ListFromService(MainWindow& main, const ListRequest& request) {
    const service::ExchangeResult result = main.AskService(request.operation, request.value);
    if (result.outcome == service::ExchangeResult::Outcome::kStopped) {
        main.statusLabel.Text(request.stoppedStatus());
        return;
    }
    main.progressBar.SecondaryValue(50);
    // A failed result is still passed on to fillRows before failedStatus sets the text.
    request.fillRows(result);
    request.list.Refresh();
    main.progressBar.SecondaryValue(100);
    const bool failed = result.outcome == service::ExchangeResult::Outcome::kFailed;
    main.statusLabel.Text(failed ? request.failedStatus(result) : request.doneStatus());
}

}  // namespace app
