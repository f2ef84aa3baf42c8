#include "toolkit/controls/RadioButton.h"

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
    font = ControlFont(options.font);
    this->options = options;
    this->options.checked = options.checked != 0 ? 1 : 0;
    this->caption = caption;
    return Register(hostWindow, left, top, width, height, kKindRadioButton, options.visible, 1);
}

int RadioButton::Checked(std::optional<int> value) {
    if (value && (*value != 0 ? 1 : 0) != options.checked) {
        options.checked = *value != 0 ? 1 : 0;
        PaintSelf();
    }
    return options.checked;
}

void RadioButton::CheckInGroup(ui::Hwnd hostWindow) {
    for (int position = 1; position <= Controls().Size(); ++position) {
        const ControlRecord& record = Controls().At(position);
        if (record.hostWindow == hostWindow && record.visible == 1 && record.kind == kKindRadioButton) {
            record.SendMessage(MSG_GROUP_RELEASE, 0, id, 0);
        }
    }
    options.checked = 1;
}

void RadioButton::HandleMessage(ui::Hwnd hostWindow, ui::Message message, ui::WParam wParam,
                                ui::LParam lParam, int extra) {
    if (message == MSG_GROUP_RELEASE) {
        if (lParam != id && options.checked == 1) {
            options.checked = 0;
            HandleMessage(hostWindow, ui::kWmPaint, 0, 0, 0);
        }
        return;
    }
    if (message == MSG_CLICK) {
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
    visualState = message;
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
    const RectF mark{x + 2, options.layout.align <= 2 ? y + 2 : y + (h - 19) / 2 + 1.5f, kMarkSize,
                     kMarkSize};
    RectF inner = mark;
    OffsetRectF(1, 1, -2, -2, inner);
    g.FillEllipse(MakeSolidBrush(kMarkFill), inner);
    g.DrawEllipse(MakePen(kMarkOutline, 1), inner);
    if (message != ui::kWmPaint) {
        g.DrawEllipse(MakePen(kRing, 2), mark);
    }
    if (options.checked == 1) {
        RectF dot = inner;
        OffsetRectF(3, 3, -6, -6, dot);
        g.FillEllipse(MakeSolidBrush(kDot), dot);
    }
    const RectF text{x + 20, y + 2, w - 22, h - 4};
    const NarrowedClip clip(g, text);
    DrawCaption(text, g, caption, font.get(), options.textColour, options.layout);
}

}  // namespace toolkit
