// Message numbers and the constants that travel with them, with the values of the system the
// toolkit was written against, so that messages and parameters keep their familiar meaning.
#pragma once

#include "platform/ui/Types.h"

namespace platform::ui {

inline constexpr Message kWmCreate = 1;
inline constexpr Message kWmDestroy = 2;
inline constexpr Message kWmMove = 3;
inline constexpr Message kWmSize = 5;
inline constexpr Message kWmSetFocus = 7;
inline constexpr Message kWmKillFocus = 8;
inline constexpr Message kWmSetText = 12;
inline constexpr Message kWmPaint = 15;
inline constexpr Message kWmClose = 16;
inline constexpr Message kWmQuit = 18;
inline constexpr Message kWmGetMinMaxInfo = 36;
inline constexpr Message kWmWindowPosChanged = 71;
inline constexpr Message kWmGetIcon = 127;
inline constexpr Message kWmNcLButtonDown = 161;
inline constexpr Message kWmKeyDown = 256;
inline constexpr Message kWmKeyUp = 257;
inline constexpr Message kWmChar = 258;
// A key pressed while Alt is held.
inline constexpr Message kWmSysKeyDown = 260;
inline constexpr Message kWmImeComposition = 271;
inline constexpr Message kWmSysCommand = 274;
inline constexpr Message kWmTimer = 275;
inline constexpr Message kWmMouseMove = 512;
inline constexpr Message kWmLButtonDown = 513;
inline constexpr Message kWmLButtonUp = 514;
inline constexpr Message kWmLButtonDblClk = 515;
inline constexpr Message kWmRButtonDown = 516;
inline constexpr Message kWmRButtonUp = 517;
inline constexpr Message kWmRButtonDblClk = 518;
inline constexpr Message kWmMouseWheel = 522;
inline constexpr Message kWmExitSizeMove = 562;
inline constexpr Message kWmMouseLeave = 675;
// The window now shows on a screen of another density: wParam holds the new dots per inch (96 times
// the scale) in both halves, lParam points to the window's rectangle, which stays as it is.
inline constexpr Message kWmDpiChanged = 736;
inline constexpr int kDpiAtScale1 = 96;

// WM_SIZE wParam.
inline constexpr WParam kSizeRestored = 0;
inline constexpr WParam kSizeMinimized = 1;
inline constexpr WParam kSizeMaximized = 2;

// WM_SYSCOMMAND wParam; SC_SIZE + a sizing edge (1..8) sizes from that edge.
inline constexpr WParam kScSize = 0xF000;
inline constexpr WParam kScMove = 0xF010;
inline constexpr WParam kScMinimize = 0xF020;
inline constexpr WParam kScMaximize = 0xF030;
inline constexpr WParam kScClose = 0xF060;
inline constexpr WParam kScRestore = 0xF120;

// Hit-test codes: what a point of a window is to the system (WM_NCLBUTTONDOWN's wParam, a frame
// hit test's answer). The borders kHtLeft ... kHtBottomRight follow the sizing edges 1..8 in order.
inline constexpr WParam kHtClient = 1;
inline constexpr WParam kHtCaption = 2;
inline constexpr WParam kHtLeft = 10;
inline constexpr WParam kHtBottomRight = 17;
inline constexpr WParam kHtClose = 20;

// WM_GETICON wParam.
inline constexpr WParam kIconSmall = 0;
inline constexpr WParam kIconBig = 1;

// Mouse key state in the wParam of mouse messages.
inline constexpr WParam kMkLButton = 0x1;
inline constexpr WParam kMkRButton = 0x2;
inline constexpr WParam kMkControl = 0x8;

// WM_IME_COMPOSITION lParam bit: a result string is ready.
inline constexpr LParam kGcsResultStr = 0x800;

// Virtual key codes the program looks at.
inline constexpr int kVkTab = 9;
inline constexpr int kVkReturn = 13;
inline constexpr int kVkControl = 17;
inline constexpr int kVkEscape = 27;
inline constexpr int kVkSpace = 32;
inline constexpr int kVkPageUp = 33;
inline constexpr int kVkPageDown = 34;
inline constexpr int kVkEnd = 35;
inline constexpr int kVkHome = 36;
inline constexpr int kVkLeft = 37;
inline constexpr int kVkUp = 38;
inline constexpr int kVkRight = 39;
inline constexpr int kVkDown = 40;
inline constexpr int kVkDelete = 46;
inline constexpr int kVkApps = 93;  // the Menu key
inline constexpr int kVkF4 = 115;
inline constexpr int kVkF10 = 121;

// System cursors by resource id.
using CursorId = int;
inline constexpr CursorId kCursorArrow = 32512;
inline constexpr CursorId kCursorSizeNwse = 32642;
inline constexpr CursorId kCursorSizeNesw = 32643;
inline constexpr CursorId kCursorSizeWe = 32644;
inline constexpr CursorId kCursorSizeNs = 32645;
inline constexpr CursorId kCursorHand = 32649;

// Window style bits (GWL_STYLE and GWL_EXSTYLE).
inline constexpr std::uint32_t kWsSysMenu = 0x80000;
inline constexpr std::uint32_t kWsExLayered = 0x80000;

// WINDOWPOS flags.
inline constexpr std::uint32_t kSwpNoSize = 0x1;
inline constexpr std::uint32_t kSwpNoMove = 0x2;

// Message box style and answers.
inline constexpr std::uint32_t kMbOk = 0x0;
inline constexpr std::uint32_t kMbTaskModal = 0x2000;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// Save dialog flags.
inline constexpr std::uint32_t kOfnOverwritePrompt = 0x2;
inline constexpr std::uint32_t kOfnHideReadOnly = 0x4;
inline constexpr std::uint32_t kOfnPathMustExist = 0x800;
inline constexpr std::uint32_t kOfnFileMustExist = 0x1000;

// The lParam record of WM_WINDOWPOSCHANGED.
struct WindowPos {
    Hwnd hwnd = kNoWindow;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::uint32_t flags = 0;
};

// The lParam record of WM_GETMINMAXINFO.
struct MinMaxInfo {
    Point maxSize;
    Point maxPosition;
    Point minTrackSize;
    Point maxTrackSize;
};

}  // namespace platform::ui
