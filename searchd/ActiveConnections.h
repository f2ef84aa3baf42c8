// The connections a worker is serving or about to serve: counted, so that a drain knows when what
// is in flight has been answered and an idle service knows it has nothing to do; and listed by
// socket, so that the ones still there when a drain's time is up can be cut off.
//
// A socket is removed before its connection closes it, so Cut never reaches a number that has been
// closed and given to something else.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <unordered_set>

namespace searchd {

class ActiveConnections {
  public:
    void Add(int socket);
    void Remove(int socket);
    bool Empty();
    // Waits until none is left; false when some still are at the deadline.
    bool WaitUntilEmpty(std::chrono::steady_clock::time_point deadline);
    // Shuts the sockets down, so that the workers serving them fail their next read or write at once.
    void Cut();

  private:
    std::mutex mutex_;
    std::condition_variable emptied_;
    std::unordered_set<int> sockets_;
};

}  // namespace searchd
