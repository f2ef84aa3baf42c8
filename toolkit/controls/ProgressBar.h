// A horizontal bar in a rounded frame, filled to two percentages: the value with a left-to-right
// gradient, and the secondary value with a plain colour beneath it. An interactive bar is a slider:
// a thinner track with a thumb that the user drags, which sets the value and calls the
// value-changed routine with it.
//
// Percentages are kept within 0..100, whether given at creation, through the setters or by the
// cursor.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/ImageObject.h"
#include "toolkit/core/Routine.h"
#include "toolkit/core/SimpleControl.h"

namespace toolkit {

struct ProgressBarOptions {
    double value = 0;
    double secondaryValue = 0;
    ARGB startColour = ArgbFromRgb(0xC56903, 180);
    ARGB endColour = ArgbFromRgb(0x80E000, 180);
    ARGB secondaryColour = 0;
    ARGB backgroundColour = 0;  // 0: none
    int interactive = 0;
    // The thumb strip as picture file bytes; empty for the built-in one.
    std::span<const std::uint8_t> thumbPicture;
    int visible = 1;
};

class ProgressBar final : public SimpleControl {
  public:
    using Options = ProgressBarOptions;

    ProgressBar();

    // Registers the bar (kind 12, focusable) and paints it when visible; returns its id.
    int Create(platform::ui::Hwnd parent, int left, int top, int width, int height,
               const Options& options = {});
    // With a value: clamps it to 0..100 and, when that changes the stored one, stores it and
    // repaints. Each returns the stored value.
    double Value(std::optional<double> value = std::nullopt);
    double SecondaryValue(std::optional<double> value = std::nullopt);
    // The routine is called with the value, truncated, after every move of the thumb.
    void SetValueChangedHandler(Routine routine) { valueChanged = std::move(routine); }
    // Sets the value from the cursor's place along the track, without repainting or calling the
    // routine.
    void ValueFromCursor();

    void HandleMessage(platform::ui::Hwnd hostWindow, platform::ui::Message message,
                       platform::ui::WParam wParam, platform::ui::LParam lParam, int extra) override;

  private:
    void DescribeAccessible(platform::ui::AccessibleNode& node) const override;
    void DrawFace(platform::gfx::Graphics& g, platform::ui::Message message) override;
    void ReleaseResources() override { thumb.Release(); }
    // An interactive bar draws for every message, so that the thumb follows the cursor.
    bool Repeats(platform::ui::Message message) const override {
        return interactive == 0 && SimpleControl::Repeats(message);
    }
    double SetPercentage(double& stored, std::optional<double> value);
    // A captured move or the release on a slider.
    void Drag();
    void DrawThumb(platform::gfx::Graphics& g, const RectF& fill);

    double value = 0;
    double secondaryValue = 0;
    int interactive = 0;
    ImageObject thumb;
    ARGB secondaryColour = 0;
    ARGB startColour = 0;
    ARGB endColour = 0;
    ARGB backgroundColour = 0;
    Routine valueChanged;
};

}  // namespace toolkit
