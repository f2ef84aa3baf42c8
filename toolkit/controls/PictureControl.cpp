/*
 * Implements the picture control. The picture's bytes are loaded into an ImageObject, and its
 * frame count decides whether a window timer runs; each tick advances frameNumber and repaints.
 * HandleMessage sends ticks to NextFrame and passes other messages through the common handling. A
 * message that reaches painting draws the current frame and then checks again whether the timer
 * should run. timerRunning records the timer's state, so StartAnimation and StopAnimation never
 * set or kill it twice.
 */
#include "toolkit/controls/PictureControl.h"

#include "platform/ui/WindowSystem.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/ToolkitMessages.h"

namespace toolkit {

namespace ui = platform::ui;

namespace {

constexpr FadeStartTable kFades{51, 51, 51, 51, 51};

// Fade ticks step the animation; the right button never changes the picture.
constexpr IgnoredMessages kIgnored{ui::kWmRButtonDown, ui::kWmRButtonDblClk, false, false};

}  // namespace

// Frames are presented at once: the animation is the control's own, never a fade.
PictureControl::PictureControl() : SimpleControl(kFades, kEndPaintNoFade) {}

PictureControl::~PictureControl() {
    const int position = FindControlPosition(id);
    // The timer is stopped only while the control table's entry for this id still points at this
    // object.
    if (position != 0 && Controls().At(position).control == this) {
        StopAnimation();
    }
}

int PictureControl::Create(ui::Hwnd parent, int left, int top, int width, int height,
                           std::span<const std::uint8_t> bytes, const Options& options) {
    LoadPicture(bytes, options.densePicture);
    animated = options.animated;
    border = options.border;
    return Register(parent, left, top, width, height, kKindPicture, options.visible, 1);
}

int PictureControl::Animated(std::optional<int> flag) {
    if (flag) {
        animated = *flag;
        PaintSelf();
    }
    return animated;
}

int PictureControl::SetPicture(std::span<const std::uint8_t> bytes) {
    LoadPicture(bytes);
    PaintSelf();
    return picture.GetImage() != nullptr ? 1 : 0;
}

void PictureControl::LoadPicture(std::span<const std::uint8_t> bytes,
                                 std::span<const std::uint8_t> denseBytes) {
    picture.LoadFromBytes(bytes, denseBytes);
    frameCount = picture.GetFrameCount();
    frameNumber = 0;
}

void PictureControl::HandleMessage(ui::Hwnd, ui::Message message, ui::WParam wParam, ui::LParam lParam,
                                   int extra) {
    if (kIgnored.Contains(message)) {
        return;
    }
    if (message == MSG_FADE_TICK) {
        NextFrame();
        return;
    }
    if (HandleCommonMessage(message, lParam)) {
        return;
    }
    if (CapturedMove(message, wParam) || DisabledIgnores(message)) {
        return;
    }
    // A control that is not animated always shows frame 1. An animated one starts at frame 1 when
    // nothing has been shown since the picture was loaded, because LoadPicture sets frameNumber to
    // 0.
    if (animated == 0 || frameNumber == 0) {
        frameNumber = 1;
    }
    DrawFrame(lParam, extra);
    KeepAnimation();
    // The message that led to this paint is kept as the control's visual state.
    visualState = message;
}

void PictureControl::DrawFrame(ui::LParam lParam, int extra) {
    if (Record().visible != 1) {
        return;
    }
    PaintFor(ui::kWmPaint, lParam, extra);
}

void PictureControl::DescribeAccessible(ui::AccessibleNode& node) const {
    NameByTip(node);
    node.role = ui::AccessibleRole::kImage;
}

void PictureControl::DrawFace(platform::gfx::Graphics& g, ui::Message) {
    // frameNumber counts from 1, while SelectFrame takes an index from 0.
    picture.SelectFrame(frameNumber - 1);
    DrawImagePart(g, picture.GetImage(), rect, {}, 0);
    if (border != 0) {
        DrawBorder(g, rect, border);
    }
}

void PictureControl::NextFrame() {
    if (!Animates()) {
        StopAnimation();
        return;
    }
    // The frame wraps after the last one: with 3 frames the sequence is 1, 2, 3, 1.
    frameNumber = frameNumber >= frameCount ? 1 : frameNumber + 1;
    DrawFrame(0, 0);
}

bool PictureControl::Animates() const {
    return animated == 1 && frameCount > 1 && Record().visible == 1;
}

void PictureControl::KeepAnimation() {
    if (!Animates()) {
        StopAnimation();
    } else {
        StartAnimation();
    }
}

void PictureControl::StartAnimation() {
    if (!timerRunning) {
        ui::Ui().SetTimer(Record().hostWindow, FadeTimerId(id, kKindPicture), kFadeTimerPeriodMs);
        timerRunning = true;
    }
}

void PictureControl::StopAnimation() {
    if (timerRunning) {
        ui::Ui().KillTimer(Record().hostWindow, FadeTimerId(id, kKindPicture));
        timerRunning = false;
    }
}

void PictureControl::ReleaseResources() {
    // The timer is stopped before the picture is released. Zeroing both counts makes Animates
    // false until a new picture is loaded.
    StopAnimation();
    picture.Release();
    frameNumber = 0;
    frameCount = 0;
}

}  // namespace toolkit
