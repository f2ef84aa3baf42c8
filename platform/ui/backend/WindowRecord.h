// What both window systems keep of a window as the program sees it (rectangle, state, procedure,
// text, styles, properties, region, icon, the update rectangle) and the steps on it they share.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/WindowSystem.h"

namespace platform::ui {

struct WindowRecord {
    Rect rect;  // screen coordinates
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
    std::vector<std::uint8_t> icon;
    Rect update;    // what waits for WM_PAINT
    Rect painting;  // what the WM_PAINT being handled was sent for
    std::string imeResult;

    // Adds a part of the client area (all of it when nothing is given) to the update rectangle.
    void Invalidate(std::optional<Rect> part);
    // BeginPaint: the rectangle to paint, the update rectangle cleared.
    Rect TakePaint();
    // WM_SIZE's wParam and lParam for the window's state and size (0 x 0 when minimised).
    WParam SizeKind() const;
    LParam SizeParam() const;
    // A property by name; 0 when not set.
    std::intptr_t Prop(const std::string& name) const;
};

// WM_WINDOWPOSCHANGED's record for a window whose rectangle went from before to now: the new place
// and size, with SWP_NOSIZE and SWP_NOMOVE for what stayed.
WindowPos PositionChange(Hwnd hwnd, const Rect& before, const Rect& now);

// What the system does with a message no procedure handled, for what both window systems do alike:
// WM_CLOSE destroys the window, the main window's WM_DESTROY ends the loop, a size change in
// WM_WINDOWPOSCHANGED becomes WM_SIZE, WM_GETMINMAXINFO tells the work area and the largest size,
// WM_GETICON answers the icon's handle, WM_PAINT validates. Everything else gives 0.
LResult DefaultWindowProcedure(WindowSystem& system, const WindowRecord& window, Hwnd hwnd, Message message,
                               WParam wParam, LParam lParam);

}  // namespace platform::ui
