// An X server in memory (Xvfb) with a window manager (openbox), started for a test so that real GTK
// windows can be shown, driven with xdotool and looked at. DISPLAY points at it while it lives.
#pragma once

#include <string>

#include "tests/support/ChildProcess.h"

namespace testsupport {

class VirtualDisplay {
  public:
    // Whether the X server program is installed at all; tests are skipped only when it is not.
    static bool Available();

    VirtualDisplay(int width = 1280, int height = 800, bool windowManager = true);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // Empty when the server did not start.
    const std::string& Name() const { return name_; }
    // Runs a command against this display (xdotool, xclip, import ...).
    CommandResult Run(const std::string& command) const;
    // Saves the whole screen as a PNG file; false when that failed.
    bool Screenshot(const std::string& path) const;
    // The colour of one screen pixel as "#RRGGBB" (empty when it could not be read).
    std::string PixelAt(int x, int y) const;

  private:
    std::string name_;
    std::string previous_;
    ChildProcess server_;
    ChildProcess manager_;
};

}  // namespace testsupport
