// A file path in the test temporary folder that no other test process uses at the same time.
//
// ctest runs every test as its own process, several at once and for more than one build, so a fixed
// file name in the shared temporary folder lets one test read what another is writing.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace testsupport {

inline std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

}  // namespace testsupport
