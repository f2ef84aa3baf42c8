// The basic values of the window system: window handles, message parameters, points and rectangles,
// and the packing of points into message parameters as the system does it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

namespace platform::ui {

// A window is an opaque handle; 0 is no window. Handles are small integers so that event routines
// can carry them as 32-bit values.
using Hwnd = std::int32_t;
constexpr Hwnd kNoWindow = 0;

using Message = std::uint32_t;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;
using TimerId = std::uintptr_t;

// A window's message procedure.
using WindowProc = std::function<LResult(Hwnd, Message, WParam, LParam)>;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Left, top, right, bottom; right and bottom lie just outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect RectFromXYWH(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}

// The common part of two rectangles, or nothing when they do not overlap.
inline bool IntersectRect(const Rect& a, const Rect& b, Rect* out = nullptr) {
    Rect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    bool overlap = !common.Empty();
    if (out != nullptr) {
        *out = overlap ? common : Rect{};
    }
    return overlap;
}

// The smallest rectangle holding both; an empty rectangle adds nothing.
inline Rect UnionRect(const Rect& a, const Rect& b) {
    if (a.Empty()) {
        return b;
    }
    if (b.Empty()) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

inline std::uint16_t LoWord(std::uintptr_t value) {
    return static_cast<std::uint16_t>(value & 0xFFFF);
}
inline std::uint16_t HiWord(std::uintptr_t value) {
    return static_cast<std::uint16_t>((value >> 16) & 0xFFFF);
}

// Two 16-bit halves, low first, as a message parameter (negative coordinates keep their 16 bits).
inline LParam MakeLParam(int low, int high) {
    return static_cast<LParam>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(low)) |
                               (static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16));
}

// The signed point packed into a mouse message's lParam.
inline Point PointFromLParam(LParam lParam) {
    auto bits = static_cast<std::uintptr_t>(lParam);
    return {static_cast<std::int16_t>(LoWord(bits)), static_cast<std::int16_t>(HiWord(bits))};
}

// The signed wheel delta in the high word of WM_MOUSEWHEEL's wParam.
inline int WheelDelta(WParam wParam) {
    return static_cast<std::int16_t>(HiWord(wParam));
}

}  // namespace platform::ui
