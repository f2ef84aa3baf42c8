// A child program started by a test and ended (SIGTERM, then waited for) when the object goes, or
// when the test process dies.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

class ChildProcess {
  public:
    ChildProcess() = default;
    // Starts program (looked up on the PATH) with the arguments, not counting the program itself,
    // and this process's environment. A program that cannot be started exits with status 127.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ~ChildProcess();

    bool Running() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // Ends the program and returns its exit status (-1 when a signal ended it).
    int Stop();
    // Waits for the program to end by itself.
    int Wait();

  private:
    pid_t pid_ = -1;
};

// The output of a shell command and whether it succeeded.
struct CommandResult {
    int status = -1;
    std::string output;
};
CommandResult RunCommand(const std::string& command);

// Whether a program of that name is on the PATH.
bool OnPath(const std::string& program);

// A loopback TCP port that nothing listens on now.
int FreePort();

}  // namespace testsupport
