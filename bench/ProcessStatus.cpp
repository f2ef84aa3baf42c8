/*
 * Reads kB fields from /proc/PID/status and resets the peak through clear_refs.
 */
#include "bench/ProcessStatus.h"

#include <fstream>
#include <string>

namespace bench_support {

long StatusKiB(pid_t pid, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // Requires ':' right after the name so a longer field sharing its start is skipped; stol
        // skips the blanks and stops before " kB".
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return 0;
}

void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench_support
