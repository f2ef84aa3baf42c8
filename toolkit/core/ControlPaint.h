// How a simple control paints inside its host's buffers. BeginControlPaint restores the background
// under the control and redraws the controls beneath it; the control draws itself on the
// composition graphics; EndControlPaint redraws the controls above it, restores the window frame near
// the window edge and presents the rectangle, at once or through a fade of 100 ms steps driven by a
// window timer of the host. Nested paints (extra non-zero) and paints while the host redraws the
// whole window skip both helpers.
#pragma once

#include <array>
#include <optional>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Surface.h"
#include "platform/ui/Types.h"
#include "toolkit/core/DrawingTypes.h"

namespace toolkit {

// Fade start values by the message drawn: 15, 0x200, 0x201, 0x202, any other.
using FadeStartTable = std::array<int, 5>;

inline constexpr int kFadeTimerPeriodMs = 100;
inline constexpr int kFadeStep = 51;
// End-paint flag: never fade, present at once.
inline constexpr int kEndPaintNoFade = 1;

// (id << 16) | (kind & 0xFFFF).
platform::ui::TimerId FadeTimerId(int id, int kind);

// Copies the rectangle, truncated to integers, from one buffer to the same place in another.
void CopyRect(platform::gfx::Surface& to, const platform::gfx::Surface& from, const RectF& rect);
// An ordinary host's presentation buffer takes the rectangle from the composition buffer; a layered
// host's presentation buffer takes it when the rectangle is presented. The window system is told
// that the host's accessible description may have changed.
void CommitRect(int hostIndex, const RectF& rect);
// Brings the rectangle to the screen: an ordinary host copies it from the presentation buffer to its
// window surface; a layered host copies it from the composition to the presentation buffer and
// pushes the window.
void PresentRect(int hostIndex, const RectF& rect);
// Sends a paint request (15, 0, lParam, extra) to each visible control of the host at the table
// positions first..last whose rectangle meets the area.
void RedrawControlsOver(int hostIndex, const RectF& area, int first, int last, platform::ui::LParam lParam,
                        int extra);

void BeginControlPaint(int hostIndex, int id, const RectF& rect, int extra, int& fadeCounter);
void EndControlPaint(int hostIndex, int id, const RectF& rect, platform::ui::Message message,
                     platform::ui::LParam lParam, int extra, const FadeStartTable& table, int& fadeCounter,
                     int flags);
void FadeStartValue(platform::ui::Message message, int& fadeCounter, const FadeStartTable& table);
// Blends the rectangle one step (alpha 0..255) toward the new image; 255 makes it exact.
void FadeStep(int hostIndex, const RectF& rect, int alpha);
// A control's handling of MSG_FADE_TICK: step by 51, or end the fade once past 254.
void HandleFadeTick(int hostIndex, const RectF& rect, int& fadeCounter, platform::ui::TimerId timerId);
// Redraws the window frame outline inside the rectangle when it lies within 3 pixels of the edge;
// only for a position above 0.
void RestoreFrameNearEdge(platform::ui::Hwnd window, platform::gfx::Graphics& graphics, const RectF& rect,
                          int position);

// Draws a part of the image scaled into the destination (the whole image when the source is not
// given); 1 on success, 0 without an image.
int DrawImagePart(platform::gfx::Graphics& graphics, const platform::gfx::Image* image,
                  const RectF& destination, const RectF& source, int sourceGiven);
// Draws the whole image: centred unscaled in (left, top, width, height), or at (left, top) scaled to
// the width and height (the image's own when not given). 0 on success, 2 without an image.
int DrawImageAt(platform::gfx::Graphics& graphics, const platform::gfx::Image* image, float left, float top,
                std::optional<float> width, std::optional<float> height, int centred);

}  // namespace toolkit
