// The host window table: what the toolkit knows about each skinned window (its handles, buffers and
// presentation settings), one record per host, in a process-wide 1-based table. The skinned window
// fills and removes its record; controls and the drawing primitives read it by host index.
#pragma once

#include <vector>

#include "platform/ui/Types.h"
#include "toolkit/core/Routine.h"

namespace platform::gfx {
class Graphics;
class Surface;
}  // namespace platform::gfx

namespace toolkit {

// The skinned window object behind a record: its window procedure and the properties that other
// parts of the toolkit read from a host index.
class HostObject {
  public:
    virtual ~HostObject() = default;
    virtual platform::ui::LResult WindowProc(platform::ui::Hwnd hwnd, platform::ui::Message message,
                                             platform::ui::WParam wParam, platform::ui::LParam lParam) = 0;
    // 1 while the host redraws or recomposes the whole window or fades it in.
    virtual int WindowFadeRunning() const = 0;
    // The control table position of the control holding the host's focus, 0 if none.
    virtual int FocusedPosition() const = 0;
    // The keyboard focus among the host's controls: the id of the control that has it, 0 for none;
    // whether the control that has it shows its focus mark; and the move of the host's focus to a
    // control (0: to none), which gives the window the keyboard (see SkinnedWindow).
    virtual int FocusedControl() const = 0;
    virtual bool FocusMarksShown() const = 0;
    virtual void FocusControl(int id) = 0;
    virtual const Routine& CaptionButtonRoutine() const = 0;
    // The object's record moved to this position because an earlier host was removed; hover and
    // focus of the object are cleared with it.
    virtual void HostRecordMoved(int hostIndex) = 0;
};

// The buffers and graphics are owned by the skinned window; the record only points at them.
struct HostWindowRecord {
    platform::ui::Rect windowRect;  // screen coordinates
    int index = 0;
    HostObject* hostObject = nullptr;
    int animateControls = 0;
    int backgroundMode = 0;
    int themeColour = 0;
    int opacity = -1;  // -1: an ordinary window; 0..255: layered
    platform::ui::Hwnd hwnd = platform::ui::kNoWindow;
    platform::gfx::Surface* windowDc = nullptr;
    platform::gfx::Surface* presentationDc = nullptr;
    platform::gfx::Surface* backgroundDc = nullptr;
    platform::gfx::Surface* compositionDc = nullptr;
    platform::gfx::Graphics* presentationGraphics = nullptr;
    platform::gfx::Graphics* backgroundGraphics = nullptr;
    platform::gfx::Graphics* compositionGraphics = nullptr;

    bool Layered() const { return opacity != -1; }
};

class HostWindowTable {
  public:
    // Appends the record and returns its position, which also becomes its index.
    int Append(HostWindowRecord record);
    // The record at a 1-based position; any other position ends the program.
    HostWindowRecord& At(int position);
    // Removes the record; the records behind it move down one position and get their new index.
    void Remove(int position);
    int Size() const { return static_cast<int>(records_.size()); }
    // The position of the record for the window, 0 if none.
    int Find(platform::ui::Hwnd hwnd) const;
    void Clear() { records_.clear(); }

  private:
    std::vector<HostWindowRecord> records_;
};

// The process-wide table.
HostWindowTable& HostWindows();

// The 1-based position of the host record of the window, 0 if none.
int FindHostPosition(platform::ui::Hwnd hwnd);

}  // namespace toolkit
