// What the kernel says about a process's memory: a field of /proc/PID/status, and a way to start
// the peak resident size of this process afresh before a step whose peak is measured.
#pragma once

#include <sys/types.h>

#include <string_view>

namespace bench_support {

// The value of a "kB" field of /proc/PID/status ("VmRSS", "VmHWM"); 0 when it cannot be read.
long StatusKiB(pid_t pid, std::string_view field);

// Makes VmHWM of this process start again from its current resident size.
void ResetPeakResident();

}  // namespace bench_support
