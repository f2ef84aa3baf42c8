// What every window system keeps of a window as the program sees it (rectangle, state, procedure,
// text, styles, properties, region, icon, its drawing surface, the update rectangle, the accessible
// description of its drawn controls) and the steps on it they share. A backend derives its own record from it
// for what only it keeps.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Surface.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/backend/AccessibleDiff.h"

namespace platform::ui {

struct WindowRecord {
    virtual ~WindowRecord() = default;

    Rect rect;          // screen coordinates
    Rect reportedRect;  // what the last WM_WINDOWPOSCHANGED told
    Rect restoreRect;
    std::string text;
    bool mainWindow = false;
    bool visible = false;
    bool shownOnce = false;
    bool zoomed = false;
    bool iconic = false;
    WindowProc proc;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::map<std::string, std::intptr_t> props;
    std::optional<RoundRectRegion> region;
    FrameHitTest frameHitTest;
    std::vector<std::vector<std::uint8_t>> icon;  // the same picture at several sizes
    std::size_t smallIcon = 0;                    // the pictures WM_GETICON answers
    std::size_t bigIcon = 0;
    int scale = 1;                          // device pixels per logical pixel the program draws at
    std::unique_ptr<gfx::Surface> surface;  // made on first use, at the scale
    Rect update;                            // what waits for WM_PAINT
    Rect painting;                          // what the WM_PAINT being handled was sent for
    std::string imeResult;
    AccessibleSource* accessibleSource = nullptr;
    std::vector<AccessibleNode> accessibleNodes;  // as the source described them last
    bool accessibleStale = false;                 // the source may describe them otherwise now

    // Adds a part of the client area (all of it when nothing is given) to the update rectangle.
    void Invalidate(std::optional<Rect> part);
    // BeginPaint: the rectangle to paint, the update rectangle cleared.
    Rect TakePaint();
    // WM_SIZE's wParam and lParam for the window's state and size (0 x 0 when minimised).
    WParam SizeKind() const;
    LParam SizeParam() const;
    // A property by name; 0 when not set.
    std::intptr_t Prop(const std::string& name) const;
    // Reads the source again when it may have changed (no source describes nothing); returns what
    // changed since the last read.
    std::vector<AccessibleEvent> RefreshAccessible();
    // The described node with that key, or nothing.
    const AccessibleNode* FindAccessible(std::uint64_t key) const;
};

}  // namespace platform::ui
