/*
 * Starts test programs as child processes and ends them, and reads their output line by line; it
 * also runs shell commands and finds free loopback ports. The argument and environment arrays and
 * the pipe are built before fork, so between fork and exec the child makes only system calls and
 * runs WriteDecimal. A ChildProcess owns its pid and pipe end: moving hands both over, and the
 * destructor stops the child and closes the pipe.
 */
#include "tests/support/ChildProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string_view>
#include <thread>
#include <utility>

namespace testsupport {

namespace {

// This process's environment with a service manager's socket announcement in place of any it has;
// the child writes its own process id into the returned pid field (after "LISTEN_PID=").
std::vector<std::string> SocketActivatedEnvironment() {
    // Inherited LISTEN_ variables are dropped so the child sees only this socket's announcement.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with("LISTEN_")) {
            environment.emplace_back(*entry);
        }
    }
    environment.emplace_back("LISTEN_FDS=1");
    // Twenty NUL bytes reserve room that WriteDecimal fills after fork. The string is never
    // resized, so the pointer Pointers takes into it stays valid.
    environment.emplace_back("LISTEN_PID=" + std::string(20, '\0'));
    return environment;
}

// Writes the number in decimal; no allocation, for the child between fork and exec.
void WriteDecimal(char* out, pid_t number) {
    char digits[20];
    int count = 0;
    // Digits come out least significant first and are copied back in reverse: 4321 is stored as
    // "1234" and written as "4321". The do-while writes "0" for zero.
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0) {
        *out++ = digits[--count];
    }
    *out = '\0';
}

// The pointers point into the strings, so texts must outlive the result and keep its size; the
// trailing null ends the array as exec expects.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const ChildOptions& options) {
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(all);
    const bool activated = options.listeningSocket >= 0;
    std::vector<std::string> environment =
        activated ? SocketActivatedEnvironment() : std::vector<std::string>();
    std::vector<char*> envp = Pointers(environment);
    int output[2] = {-1, -1};
    // If the pipe cannot be made, no child is started and pid_ stays -1, so Running is false.
    if (options.readOutput && pipe2(output, O_CLOEXEC) != 0) {
        return;
    }
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // The child ends with the test even when the test itself is killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, the signal would never come, so the child
        // gives up.
        if (getppid() != parent) {
            _exit(127);
        }
        if (options.readOutput) {
            dup2(output[1], STDOUT_FILENO);
        }
        if (activated) {
            // dup2 onto itself would keep the close-on-exec flag.
            if (options.listeningSocket == 3) {
                fcntl(3, F_SETFD, 0);
            } else {
                dup2(options.listeningSocket, 3);
            }
            // The entry before envp's terminating null is LISTEN_PID. Its digits go right after
            // the prefix, in the child's own copy of memory.
            WriteDecimal(envp[envp.size() - 2] + std::string_view("LISTEN_PID=").size(), getpid());
            execvpe(program.c_str(), argv.data(), envp.data());
        } else {
            execvp(program.c_str(), argv.data());
        }
        _exit(127);
    }
    if (options.readOutput) {
        // The parent closes its copy of the write end so that reads see end of file once the child
        // exits.
        close(output[1]);
        output_ = output[0];
    }
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      output_(std::exchange(other.output_, -1)),
      pending_(std::move(other.pending_)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        // A child this object already owns is stopped and its pipe closed before it takes over the
        // other's.
        Stop();
        if (output_ >= 0) {
            close(output_);
        }
        pid_ = std::exchange(other.pid_, -1);
        output_ = std::exchange(other.output_, -1);
        pending_ = std::move(other.pending_);
    }
    return *this;
}

ChildProcess::~ChildProcess() {
    Stop();
    if (output_ >= 0) {
        close(output_);
    }
}

int ChildProcess::Stop() {
    if (pid_ <= 0) {
        return -1;
    }
    kill(pid_, SIGTERM);
    // Waits up to 10 s after SIGTERM, then sends SIGKILL and waits up to the default 30 s; it
    // gives -1 if even that ends without a status.
    if (const std::optional<int> status = Wait(std::chrono::seconds(10))) {
        return *status;
    }
    kill(pid_, SIGKILL);
    return Wait().value_or(-1);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // WNOHANG polls every 5 ms instead of blocking, so the deadline holds. Once the child is
    // reaped, pid_ becomes -1, so a later Stop or the destructor does nothing.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // pending_ keeps bytes after the last newline across calls. A partial line still unfinished at
    // the deadline stays there for the next call, and for "ab\ncd" the call returns "ab" and keeps
    // "cd".
    while (pending_.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watched{output_, POLLIN, 0};
        if (output_ < 0 || left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char buffer[4096];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got <= 0) {
            return std::nullopt;
        }
        pending_.append(buffer, static_cast<size_t>(got));
    }
    const size_t end = pending_.find('\n');
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return line;
}

CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer;
    // Reads until the command closes its output; pclose then waits for it, and a signal ending it
    // gives status -1.
    for (std::size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        result.output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool OnPath(const std::string& program) {
    return RunCommand("command -v '" + program + "' >/dev/null 2>&1").status == 0;
}

int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 in the zeroed address lets the kernel choose a port; getsockname reads which one it
    // chose, and closing the socket frees it again.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace testsupport
