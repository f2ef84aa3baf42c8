/*
 * Guards the socket set with one mutex; Remove wakes the waiters in WaitUntilEmpty once the set is
 * empty, and Cut shuts down each socket still listed.
 */
#include "searchd/ActiveConnections.h"

#include <sys/socket.h>

namespace searchd {

void ActiveConnections::Add(int socket) {
    std::lock_guard lock(mutex_);
    sockets_.insert(socket);
}

void ActiveConnections::Remove(int socket) {
    std::lock_guard lock(mutex_);
    sockets_.erase(socket);
    if (sockets_.empty()) {
        emptied_.notify_all();
    }
}

bool ActiveConnections::Empty() {
    std::lock_guard lock(mutex_);
    return sockets_.empty();
}

bool ActiveConnections::WaitUntilEmpty(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    // The predicate is checked again on every wake-up, so a spurious one goes back to waiting.
    return emptied_.wait_until(lock, deadline, [this] { return sockets_.empty(); });
}

void ActiveConnections::Cut() {
    std::lock_guard lock(mutex_);
    for (const int socket : sockets_) {
        shutdown(socket, SHUT_RDWR);
    }
}

}  // namespace searchd
