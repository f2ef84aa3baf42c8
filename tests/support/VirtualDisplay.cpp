/*
 * Starts an Xvfb child process, learns from a pipe which display number it chose, points DISPLAY
 * at it and, when asked, starts openbox and waits for it to announce itself. The destructor stops
 * the window manager, then the server, and puts back the DISPLAY value seen at construction. Run
 * prefixes each shell command with this display's DISPLAY and discards its error output.
 * Screenshot and PixelAt both go through Run with ImageMagick's import.
 */
#include "tests/support/VirtualDisplay.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace testsupport {
namespace {

// Used both as the per-byte wait for the display number and as the total wait for the window
// manager.
constexpr int kStartTimeoutMs = 10000;

// Xvfb writes the number of the display it chose to the descriptor it is given, once it is ready.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    char c = 0;
    // Each byte gets up to the full timeout; the loop also ends on end of file, a read error or
    // the newline, so "99\n" gives "99".
    while (poll(&wait, 1, kStartTimeoutMs) > 0 && read(fd, &c, 1) == 1 && c != '\n') {
        number += c;
    }
    return number;
}

}  // namespace

bool VirtualDisplay::Available() {
    return OnPath("Xvfb");
}

VirtualDisplay::VirtualDisplay(int width, int height, bool windowManager) {
    // Kept for the destructor; an unset or empty DISPLAY is unset again there.
    if (const char* display = std::getenv("DISPLAY")) {
        previous_ = display;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -displayfd hands Xvfb the write end so it picks a free display and writes its number there,
    // and -noreset keeps the server from resetting when its last client leaves.
    server_ = ChildProcess("Xvfb", {"-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten",
                                    "tcp", "-noreset"});
    // The parent must drop its copy of the write end, or a dead Xvfb would leave the read waiting
    // out the timeout instead of seeing end of file.
    close(fds[1]);
    const std::string number = server_.Running() ? ReadDisplayNumber(fds[0]) : "";
    close(fds[0]);
    // name_ stays empty, which Name() reports as a failed start.
    if (number.empty()) {
        return;
    }
    name_ = ":" + number;
    setenv("DISPLAY", name_.c_str(), 1);
    if (!windowManager) {
        return;
    }
    manager_ = ChildProcess("openbox", {"--sm-disable"});
    // The window manager is ready once it has announced itself on the root window.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    // Polled every 50 ms; when the deadline passes the constructor returns anyway, without an
    // error.
    while (Run("xprop -root _NET_SUPPORTING_WM_CHECK").output.find("window id") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

VirtualDisplay::~VirtualDisplay() {
    manager_.Stop();
    server_.Stop();
    if (previous_.empty()) {
        unsetenv("DISPLAY");
    } else {
        setenv("DISPLAY", previous_.c_str(), 1);
    }
}

CommandResult VirtualDisplay::Run(const std::string& command) const {
    // For display ":99" the shell runs "DISPLAY=:99 xdotool ... 2>/dev/null".
    return RunCommand("DISPLAY=" + name_ + " " + command + " 2>/dev/null");
}

bool VirtualDisplay::Screenshot(const std::string& path) const {
    return Run("import -window root '" + path + "'").status == 0;
}

std::string VirtualDisplay::PixelAt(int x, int y) const {
    const std::string text = Run("import -window root -depth 8 -crop 1x1+" + std::to_string(x) + "+" +
                                 std::to_string(y) + " txt:-")
                                 .output;
    // The txt: output ends with the colour, such as "... #FF0000 ...", so the last '#' and the six
    // hex digits after it are taken.
    const std::size_t hash = text.rfind('#');
    return hash == std::string::npos ? std::string() : text.substr(hash, 7);
}

}  // namespace testsupport
