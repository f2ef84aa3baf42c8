// A process and everything it started, read from /proc: for tests and benchmarks that look at the
// helper processes a program runs (WebKit's web and network processes) and at their memory.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

struct TreeProcess {
    pid_t pid = 0;
    std::string name;          // the command name (/proc/PID/comm)
    long proportionalKiB = 0;  // proportional set size (Pss in /proc/PID/smaps_rollup)
};

// The process and its descendants, the process first; empty when it has gone.
std::vector<TreeProcess> ProcessTree(pid_t root);

// The proportional set size of the whole tree, in KiB.
long TreeProportionalKiB(const std::vector<TreeProcess>& tree);

// How many processes of the tree have a name starting with the prefix ("WebKit").
int CountNamed(const std::vector<TreeProcess>& tree, const std::string& prefix);

}  // namespace testsupport
