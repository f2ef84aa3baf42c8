/*
 * Implements the option button. Create stores the options, font and caption, then registers the
 * button as kind 11. HandleMessage deals with group releases and clicks before the shared handling
 * and painting. CheckInGroup sends MSG_GROUP_RELEASE, carrying this button's id, to every visible
 * radio button of the host; each checked receiver other than the sender clears itself and
 * repaints. Group, HandleKey and FocusTarget walk the same table positions: the arrow keys move
 * the choice, and the Tab order enters the group at its checked member. DrawFace draws the mark,
 * the optional ring, the dot and the clipped caption.
 */
#include "toolkit/controls/RadioButton.h"

#include <algorithm>

#include "toolkit/controls/NarrowedClip.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/RectHelpers.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

constexpr FadeStartTable kFades{153, 153, 153, 153, 153};

constexpr ARGB kMarkFill = ArgbFromRgb(0xFFFFFF, 180);
constexpr ARGB kMarkOutline = ArgbFromRgb(0xC06000, 100);
constexpr ARGB kRing = ArgbFromRgb(0xFF8800, 150);
constexpr ARGB kDot = ArgbFromRgb(0xC06000, 180);
constexpr float kMarkSize = 15;
// The repaint after a click: not a paint request, so the ring stays while the mouse is there.
constexpr ui::Message kAfterClick = ui::kWmRButtonUp;

}  // namespace

RadioButton::RadioButton() : CaptionedControl(kFades, 0) {}

int RadioButton::Create(ui::Hwnd hostWindow, const std::string& caption, int left, int top, int width,
                        int height, const Options& options) {
    // The fields are filled before Register because registration may already paint a visible
    // button.
    font = ControlFont(options.font);
    this->options = options;
    // Stored as 0 or 1, so the `== 1` tests here and in the group broadcast hold. For example,
    // checked 5 is stored as 1.
    this->options.checked = options.checked != 0 ? 1 : 0;
    this->caption = caption;
    return Register(hostWindow, left, top, width, height, kKindRadioButton, options.visible, 1);
}

int RadioButton::Checked(std::optional<int> value) {
    // The comparison uses the normalised value, so Checked(2) on a checked button changes nothing
    // and does not repaint.
    if (value && (*value != 0 ? 1 : 0) != options.checked) {
        options.checked = *value != 0 ? 1 : 0;
        PaintSelf();
    }
    return options.checked;
}

void RadioButton::CheckInGroup(ui::Hwnd hostWindow) {
    // Table positions run from 1 to Size inclusive.
    for (int position = 1; position <= Controls().Size(); ++position) {
        const ControlRecord& record = Controls().At(position);
        if (record.hostWindow == hostWindow && record.visible == 1 && record.kind == kKindRadioButton) {
            // This button receives the release too, but its handler skips it because lParam equals
            // its own id.
            record.SendMessage(MSG_GROUP_RELEASE, 0, id, 0);
        }
    }
    options.checked = 1;
}

void RadioButton::HandleMessage(ui::Hwnd hostWindow, ui::Message message, ui::WParam wParam,
                                ui::LParam lParam, int extra) {
    if (message == MSG_GROUP_RELEASE) {
        // Only a checked button other than the sender clears itself. It repaints through a
        // top-level paint request (extra 0).
        if (lParam != id && options.checked == 1) {
            options.checked = 0;
            HandleMessage(hostWindow, ui::kWmPaint, 0, 0, 0);
        }
        return;
    }
    if (message == MSG_CLICK) {
        // Clicking a button that is already checked sends no broadcast, but the button still
        // repaints with kAfterClick, so the ring shows.
        if (options.checked == 0) {
            CheckInGroup(hostWindow);
        }
        HandleMessage(hostWindow, kAfterClick, 0, 0, 0);
        return;
    }
    if (HandleCommonMessage(message, lParam)) {
        return;
    }
    if (CapturedMove(message, wParam)) {
        return;
    }
    PaintFor(message, lParam, extra);
    // Recorded after drawing, as the last message the button drew for.
    visualState = message;
}

std::vector<int> RadioButton::Group() const {
    // Record ends the program for an unregistered button, so Group needs a registered one.
    const ui::Hwnd window = Record().hostWindow;
    std::vector<int> group;
    for (int position = 1; position <= Controls().Size(); ++position) {
        const ControlRecord& record = Controls().At(position);
        if (record.hostWindow == window && record.visible == 1 && record.kind == kKindRadioButton) {
            group.push_back(position);
        }
    }
    return group;
}

bool RadioButton::HandleKey(int virtualKey) {
    int step = 0;
    if (virtualKey == ui::kVkLeft || virtualKey == ui::kVkUp) {
        step = -1;
    } else if (virtualKey == ui::kVkRight || virtualKey == ui::kVkDown) {
        step = 1;
    } else {
        return false;
    }
    const std::vector<int> group = Group();
    // OwnPosition is 0 for an unregistered button, so then self is not found.
    const auto self = std::find(group.begin(), group.end(), OwnPosition());
    // The key still counts as used when there is nothing to move to.
    if (group.size() < 2 || self == group.end()) {
        return true;
    }
    const auto count = static_cast<int>(group.size());
    const int next =
        group[static_cast<std::size_t>((static_cast<int>(self - group.begin()) + step + count) % count)];
    Host().FocusControl(Controls().At(next).id);
    SendControlMessage(next, MSG_CLICK, 0, 0, 0);
    return true;
}

int RadioButton::FocusTarget() const {
    for (int position : Group()) {
        // The cast is null for a record whose control is not a RadioButton; such records are
        // skipped.
        const auto* member = dynamic_cast<const RadioButton*>(Controls().At(position).control);
        if (member != nullptr && member->options.checked == 1) {
            return member->id;
        }
    }
    // With no checked member, the group is entered at this button.
    return id;
}

RectF RadioButton::FocusMarkRect() const {
    // Starts 18 pixels in, past the 15-pixel mark that begins at x + 2.
    return {rect.left + 18, rect.top + 1, rect.width - 19, rect.height - 2};
}

void RadioButton::DescribeAccessible(ui::AccessibleNode& node) const {
    node.role = ui::AccessibleRole::kRadioButton;
    node.name = caption;
    node.states |= ui::kAccessibleCheckable | (options.checked == 1 ? ui::kAccessibleChecked : 0);
    node.action = ui::kAccessibleClick;
}

void RadioButton::DrawFace(platform::gfx::Graphics& g, ui::Message message) {
    const auto [x, y, w, h] = rect;
    if (options.backColour != 0) {
        FillSolidRect(g, rect, options.backColour);
    }
    if (options.border != 0) {
        DrawBorder(g, rect, options.border);
    }
    // With align above 2 the mark is centred vertically. For example, h 25 gives y + 3 + 1.5 = y +
    // 4.5.
    const RectF mark{x + 2, options.layout.align <= 2 ? y + 2 : y + (h - 19) / 2 + 1.5f, kMarkSize,
                     kMarkSize};
    RectF inner = mark;
    OffsetRectF(1, 1, -2, -2, inner);
    g.FillEllipse(MakeSolidBrush(kMarkFill), inner);
    g.DrawEllipse(MakePen(kMarkOutline, 1), inner);
    // Every message except a paint request adds the 2-pixel ring on the full mark rectangle.
    if (message != ui::kWmPaint) {
        g.DrawEllipse(MakePen(kRing, 2), mark);
    }
    if (options.checked == 1) {
        RectF dot = inner;
        OffsetRectF(3, 3, -6, -6, dot);
        g.FillEllipse(MakeSolidBrush(kDot), dot);
    }
    // The caption starts right of the mark and is clipped to this rectangle while NarrowedClip
    // lives.
    const RectF text{x + 20, y + 2, w - 22, h - 4};
    const NarrowedClip clip(g, text);
    DrawCaption(text, g, caption, font.get(), options.textColour, options.layout);
}

}  // namespace toolkit
