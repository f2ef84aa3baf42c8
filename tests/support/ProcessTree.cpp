/*
 * Lists a process and all its descendants from /proc, with each one's command name and
 * proportional set size, then sums or counts over that list. ChildrenByParent takes one snapshot
 * of parent links and ProcessTree walks it breadth first from the root, so processes started after
 * the snapshot are missed.
 */
#include "tests/support/ProcessTree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>

namespace testsupport {
namespace {

// The parent of every process now running.
std::multimap<pid_t, pid_t> ChildrenByParent() {
    std::multimap<pid_t, pid_t> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        // Entries whose names are not all digits, such as self, are not processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // pid (comm) state ppid ...: the command name may hold spaces and parentheses.
        const auto close = line.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        pid_t parent = 0;
        if (rest >> state >> parent) {
            children.emplace(parent, std::stoi(name));
        }
    }
    return children;
}

std::string CommandName(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

long ProportionalKiB(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        if (line.starts_with("Pss:")) {
            // stol skips the spaces after "Pss:" and stops at " kB", so "Pss:   1234 kB" gives
            // 1234. An unreadable file gives 0.
            return std::stol(line.substr(4));
        }
    }
    return 0;
}

}  // namespace

std::vector<TreeProcess> ProcessTree(pid_t root) {
    if (!std::filesystem::exists("/proc/" + std::to_string(root))) {
        return {};
    }
    const std::multimap<pid_t, pid_t> children = ChildrenByParent();
    std::vector<TreeProcess> tree{{root, CommandName(root), ProportionalKiB(root)}};
    // Indexes are used because push_back during the walk would invalidate an iterator; each
    // appended child is visited in turn.
    for (size_t i = 0; i < tree.size(); ++i) {
        const auto [first, last] = children.equal_range(tree[i].pid);
        for (auto it = first; it != last; ++it) {
            tree.push_back({it->second, CommandName(it->second), ProportionalKiB(it->second)});
        }
    }
    return tree;
}

long TreeProportionalKiB(const std::vector<TreeProcess>& tree) {
    return std::accumulate(tree.begin(), tree.end(), 0L, [](long sum, const TreeProcess& process) {
        return sum + process.proportionalKiB;
    });
}

int CountNamed(const std::vector<TreeProcess>& tree, const std::string& prefix) {
    return static_cast<int>(std::count_if(tree.begin(), tree.end(), [&](const TreeProcess& process) {
        // rfind from position 0 matches only at the start, so this is a prefix test; an empty
        // prefix counts every process.
        return process.name.rfind(prefix, 0) == 0;
    }));
}

}  // namespace testsupport
