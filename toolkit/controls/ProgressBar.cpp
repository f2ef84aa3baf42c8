/*
 * Implements a progress bar that also works as a slider when it is interactive. value and
 * secondaryValue are percentages from 0 to 100, filled from the left, with the secondary fill
 * drawn behind the primary one. The setters clamp a new value and repaint only on a real change.
 * Drag messages set the value from the cursor, repaint and report the truncated value to
 * valueChanged. DrawFace draws a frame of two rings, the background, both fills and, for a slider,
 * the thumb.
 */
#include "toolkit/controls/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/WindowSystem.h"
#include "toolkit/art/ToolkitArt.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/RectHelpers.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

constexpr FadeStartTable kFades{153, 153, 153, 153, 255};
constexpr double kSameValue = 1e-7;
// The track of a slider starts and ends this far inside the bar.
constexpr double kTrackInset = 9;
constexpr float kThumbWidth = 14;
constexpr RectF kThumbPart{0, 0, 13, 21};

struct FrameColours {
    ARGB outer;
    ARGB inner;
};
constexpr FrameColours kFocusedFrame{0x640060C0, 0x5AFFFFFF};
constexpr FrameColours kFrame{0x32000000, 0x32FFFFFF};

// Within 0..100; what is not a number counts as 0.
double ClampPercentage(double value) {
    // Written as !(value > 0) so that NaN as well as negative values gives 0.
    if (!(value > 0)) {
        return 0;
    }
    return value > 100 ? 100 : value;
}

}  // namespace

ProgressBar::ProgressBar() : SimpleControl(kFades, 0) {}

int ProgressBar::Create(ui::Hwnd parent, int left, int top, int width, int height, const Options& options) {
    if (options.thumbPicture.empty()) {
        // Without a thumb picture, the built-in strip and its double-size version are loaded.
        thumb.LoadFromBytes(ProgressThumbStripPng(), ProgressThumbStrip2xPng());
    } else {
        thumb.LoadFromBytes(options.thumbPicture);
    }
    value = ClampPercentage(options.value);
    secondaryValue = ClampPercentage(options.secondaryValue);
    startColour = options.startColour;
    endColour = options.endColour;
    secondaryColour = options.secondaryColour;
    backgroundColour = options.backgroundColour;
    interactive = options.interactive;
    return Register(parent, left, top, width, height, kKindProgressBar, options.visible, 1);
}

double ProgressBar::SetPercentage(double& stored, std::optional<double> given) {
    if (given) {
        const double clamped = ClampPercentage(*given);
        // A change smaller than kSameValue is dropped: nothing is stored and nothing is repainted.
        if (std::abs(clamped - stored) > kSameValue) {
            stored = clamped;
            PaintSelf();
        }
    }
    return stored;
}

double ProgressBar::Value(std::optional<double> given) {
    return SetPercentage(value, given);
}

double ProgressBar::SecondaryValue(std::optional<double> given) {
    return SetPercentage(secondaryValue, given);
}

// A bar too narrow for a track has only its start.
void ProgressBar::ValueFromCursor() {
    const double x = CursorInHost().x - rect.left;
    const double track = rect.width - 2 * kTrackInset;
    // Example: rect.width 118 gives a track of 100. A cursor 59 pixels from the left gives (59 -
    // 9) / 100 * 100 = 50.
    value = track > 0 ? ClampPercentage((x - kTrackInset) / track * 100) : 0;
}

void ProgressBar::HandleMessage(ui::Hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam,
                                int extra) {
    // Wheel and click messages never change the bar.
    if (message == ui::kWmMouseWheel || message == MSG_CLICK || HandleCommonMessage(message, lParam)) {
        return;
    }
    // A non-zero wParam is treated as a drag, before the disabled check. Drag stores the value
    // even when the bar is disabled, but then neither paints nor reports it.
    if (wParam != 0) {
        Drag();
        return;
    }
    if (DisabledIgnores(message, lParam)) {
        return;
    }
    PaintFor(message, lParam, extra);
    visualState = message;
}

void ProgressBar::Drag() {
    if (interactive == 0) {
        return;
    }
    ValueFromCursor();
    if (disabled == 1) {
        return;
    }
    PaintFor(ui::kWmPaint, 0, 0);
    // The routine receives the value truncated to an integer, so 49.9 arrives as 49.
    CallRoutine(valueChanged, static_cast<std::int32_t>(value));
}

// A bar reports how far it is filled: a slider its value, a plain bar the larger of its two fills.
void ProgressBar::DescribeAccessible(ui::AccessibleNode& node) const {
    node.role = ui::AccessibleRole::kProgressBar;
    node.value = ui::AccessibleValue{.current = interactive != 0 ? value : std::max(value, secondaryValue)};
}

void ProgressBar::DrawFace(platform::gfx::Graphics& g, ui::Message) {
    const FrameColours& frame = HasFocus() == 1 ? kFocusedFrame : kFrame;
    RectF bar{rect.left + 2, rect.top + 2, rect.width - 4, rect.height - 4};
    if (interactive != 0) {
        // A slider's bar is a third of the control's height and starts 1.3 such heights down. A
        // height of 30 gives a 10-pixel bar at rect.top + 13.
        const float height = rect.height / 3;
        bar = {rect.left + 7, rect.top + static_cast<float>(1.3 * height), rect.width - 14, height};
    }
    DrawRoundRect(g, bar, 7, frame.outer);
    OffsetRectF(1, 1, -2, -2, bar);
    DrawRoundRect(g, bar, 3, frame.inner);
    OffsetRectF(1, 1, -2, -2, bar);
    if (backgroundColour != 0) {
        FillSolidRect(g, bar, backgroundColour);
    }
    OffsetRectF(1, 1, -2, -2, bar);
    // Both fills are fractions of the width left after the three insets, truncated. With full 100
    // and value 37.5, the primary fill is 37.5 pixels wide.
    const float full = static_cast<float>(Trunc(bar.width));
    if (secondaryValue > kSameValue) {
        bar.width = static_cast<float>(full * secondaryValue / 100);
        FillSolidRect(g, bar, secondaryColour);
    }
    bar.width = static_cast<float>(full * value / 100);
    // A value of 0 draws no gradient; a slider still draws its thumb at the bar's start.
    if (bar.width > kSameValue) {
        FillGradientRect(g, bar, startColour, endColour, 0);
    }
    if (interactive != 0) {
        DrawThumb(g, bar);
    }
}

// The thumb is centred on the end of the value's fill; the hand cursor shows while it is under it.
void ProgressBar::DrawThumb(platform::gfx::Graphics& g, const RectF& fill) {
    // The thumb's centre sits on the end of the fill: a fill ending at 150 puts the thumb's left
    // edge at 143.
    const int left = Trunc(fill.left + fill.width - kThumbWidth / 2);
    const int top = Trunc(rect.top + 1);
    const int height = Trunc(rect.height - 2);
    DrawImagePart(
        g, thumb.GetImage(),
        {static_cast<float>(left), static_cast<float>(top), kThumbWidth, static_cast<float>(height)},
        kThumbPart, 1);
    if (ui::RectFromXYWH(left, top, static_cast<int>(kThumbWidth), height).Contains(CursorInHost())) {
        ui::Ui().SetCursor(ui::kCursorHand);
    }
}

}  // namespace toolkit
