// Tells the service manager (systemd, for a unit of Type=notify) how the service is doing.
#pragma once

#include <string_view>

namespace searchd {

// Sends a state such as "READY=1" to the socket NOTIFY_SOCKET names; nothing happens without one.
void NotifyServiceManager(std::string_view state);

}  // namespace searchd
