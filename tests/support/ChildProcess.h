// A child program started by a test and ended (SIGTERM, then waited for) when the object goes, or
// when the test process dies.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// How a child is started besides its program and arguments.
struct ChildOptions {
    // A listening socket handed to the child as fd 3, with LISTEN_FDS=1 and LISTEN_PID the child's
    // process id, as systemd hands a socket-activated service its socket.
    int listeningSocket = -1;
    // The child's standard output goes to ReadLine instead of this process's.
    bool readOutput = false;
};

class ChildProcess {
  public:
    ChildProcess() = default;
    // Starts program (looked up on the PATH) with the arguments, not counting the program itself,
    // and this process's environment. A program that cannot be started exits with status 127.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const ChildOptions& options = {});
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ~ChildProcess();

    bool Running() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // Ends the program (SIGTERM, and SIGKILL when it is still there after 10 s) and returns its exit
    // status (-1 when a signal ended it).
    int Stop();
    // Waits for the program to end by itself: its exit status (-1 when a signal ended it), or nothing
    // when it still runs at the end of the time.
    std::optional<int> Wait(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // The next line the program wrote to its standard output (with readOutput), without the line end;
    // nothing when the program closed its output or no whole line came in time.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(30));

  private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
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
