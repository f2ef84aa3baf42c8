// The control base: what every drawn control carries (its host, id, rectangle, disabled flag,
// tooltip text and cursor) and the operations every control class inherits. A control is not a
// window but a rectangle on a host window; Create registers it in the control table, after which
// the host sends it messages through HandleMessage. Each registration also gives the control a key
// that names it to assistive technologies, never given to another; the base describes its place
// and states to them, its class its role, name, action, value or table.
//
// Paint requests (message 15): extra 0 is a top-level request (restore the background, redraw the
// controls below, draw, redraw the controls above, present; lParam 1 leaves out the presentation);
// a non-zero extra is a nested request in which the control only draws itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/AccessibleNode.h"
#include "platform/ui/Messages.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/HostWindowTable.h"

namespace toolkit {

// Control kinds.
inline constexpr int kKindSystemButton = 1;
inline constexpr int kKindTextButton = 2;
inline constexpr int kKindLabel = 3;
inline constexpr int kKindPicture = 4;
inline constexpr int kKindLinkLabel = 5;
inline constexpr int kKindImageButton = 6;
inline constexpr int kKindListView = 8;
inline constexpr int kKindKeyboardTarget = 9;
inline constexpr int kKindRadioButton = 11;
inline constexpr int kKindProgressBar = 12;

class Control {
  public:
    Control() = default;
    // The registration refers to the object, so a control is neither copied nor moved.
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    // A control destroyed while registered leaves the table quietly (its host may be gone already).
    virtual ~Control();

    // The class's message method; the host window handle always comes first.
    virtual void HandleMessage(platform::ui::Hwnd hostWindow, platform::ui::Message message,
                               platform::ui::WParam wParam, platform::ui::LParam lParam, int extra) = 0;

    // Registers the control on its host. The class's own create fills its fields first, calls this,
    // then paints itself when visible.
    void Create(platform::ui::Hwnd hostWindow, const RectF& rect, int kind, int visible = 0,
                int focusable = 0, int cursorId = platform::ui::kCursorArrow);
    int GetHostIndex() const { return hostIndex; }
    RectF GetRect() const { return rect; }
    int GetId() const { return id; }
    int Disabled(std::optional<int> value = std::nullopt);
    float GetLeft() const { return rect.left; }
    float GetTop() const { return rect.top; }
    float GetWidth() const { return rect.width; }
    float GetHeight() const { return rect.height; }
    int Visible(std::optional<int> value = std::nullopt);
    // Each given value is stored; a negative width or height becomes 0.
    void Move(std::optional<int> left = std::nullopt, std::optional<int> top = std::nullopt,
              std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);
    void Repaint();
    // 1 puts the control on top; any other value at the bottom, above the system buttons.
    void SetZOrder(int where = 1);
    void SetTooltipText(const std::string& text);
    int HasFocus() const;
    int Focusable(std::optional<int> value = std::nullopt);
    void Remove();
    int Cursor(std::optional<int> value = std::nullopt);

    // The keyboard. A key pressed while the control has the keyboard focus (its virtual key code);
    // true when the control used it, false leaves it to the host.
    virtual bool HandleKey(int /*virtualKey*/) { return false; }
    // The control that takes the focus when the Tab order reaches this one: the control itself, or
    // for a member of a group, the member the group is entered at.
    virtual int FocusTarget() const { return id; }
    // Whether the control has the keyboard focus and shows it with its focus mark.
    bool ShowsFocusMark() const;
    // What assistive technologies are told of the control: the base's key, place, states and tip
    // text, completed by the class.
    platform::ui::AccessibleNode Accessible() const;
    std::uint64_t AccessibleKey() const { return accessibleKey; }
    // A request of an assistive technology that the class carries out itself (a table's row
    // chosen); false leaves it to the host, which clicks a control that describes an action.
    virtual bool PerformAccessible(const platform::ui::AccessibleRequest& /*request*/) { return false; }

    // Read by the host.
    int IsDisabled() const { return disabled; }
    const std::string& TooltipText() const { return tooltipText; }
    int CursorId() const { return cursorId; }
    // Set by a host's teardown when host records move.
    void SetHostIndex(int index) { hostIndex = index; }
    // A host's teardown has taken the control's record out of the table: the control is left as
    // Remove leaves it, with no host, id, tooltip text or rectangle.
    void ForgetRegistration();

  protected:
    // The control's own registration record. A control that is not registered, or whose id now
    // belongs to another control's record, ends the program.
    ControlRecord& Record() const;
    // The table position of the control's own record, 0 when it has none.
    int OwnPosition() const;
    // Where the mouse cursor is, in the host window's coordinates (from the screen position and the
    // host's window rectangle).
    platform::ui::Point CursorInHost() const;
    // A top-level paint request to this control.
    void PaintSelf();
    // The host object of the control's window.
    HostObject& Host() const;
    // The class's role, name, action, value or table; the base leaves the role unknown.
    virtual void DescribeAccessible(platform::ui::AccessibleNode& /*node*/) const {}
    // What assistive technologies read of the control changed without a repaint to show it (what
    // the host presents it announces by itself).
    void AccessibleChanged() const;
    // For a control without a text of its own: its tip text becomes its name.
    static void NameByTip(platform::ui::AccessibleNode& node);
    // A disabled control draws for paint requests only. Most classes also draw for a message that
    // carries an lParam (the host's redraw requests do); those take the second form.
    bool DisabledIgnores(platform::ui::Message message) const {
        return disabled == 1 && message != platform::ui::kWmPaint;
    }
    bool DisabledIgnores(platform::ui::Message message, platform::ui::LParam lParam) const {
        return DisabledIgnores(message) && lParam == 0;
    }

    int disabled = 0;
    int hostIndex = 0;
    int id = 0;
    std::string tooltipText;
    int cursorId = 0;
    RectF rect;

  private:
    std::uint64_t accessibleKey = 0;
};

}  // namespace toolkit
