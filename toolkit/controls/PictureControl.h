// One picture stretched to the control's rectangle, with an optional border. An animated control
// steps through the frames of an animated picture, one frame per 100 ms tick of its own window
// timer; a still picture, or a control that is not animated, always shows the first frame.
//
// The animation runs only while there is something to step: the control is animated, visible and
// its picture has two frames or more. The tick that finds it otherwise stops the timer, and so do
// Animated(0), the destroy message and the control's destruction; a paint starts it again.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "toolkit/core/ImageObject.h"
#include "toolkit/core/SimpleControl.h"

namespace toolkit {

struct PictureControlOptions {
    // The picture at twice the width and height, for dense screens; empty for none.
    std::span<const std::uint8_t> densePicture;
    int animated = 0;
    std::uint32_t border = 0;  // DrawBorder style or colour; 0 none
    int visible = 1;
};

class PictureControl final : public SimpleControl {
  public:
    using Options = PictureControlOptions;

    PictureControl();
    ~PictureControl() override;

    // Registers the control (kind 4, focusable) and paints it when visible; returns its id. A picture
    // that cannot be loaded draws nothing; the border is still drawn.
    int Create(platform::ui::Hwnd parent, int left, int top, int width, int height,
               std::span<const std::uint8_t> picture, const Options& options = {});
    // With a flag: stores it and repaints. Always returns the flag.
    int Animated(std::optional<int> flag = std::nullopt);
    // Replaces the picture and shows its first frame; 1 when it was loaded, 0 otherwise.
    int SetPicture(std::span<const std::uint8_t> picture);

    void HandleMessage(platform::ui::Hwnd hostWindow, platform::ui::Message message,
                       platform::ui::WParam wParam, platform::ui::LParam lParam, int extra) override;

  private:
    void DescribeAccessible(platform::ui::AccessibleNode& node) const override;
    void DrawFace(platform::gfx::Graphics& g, platform::ui::Message message) override;
    void ReleaseResources() override;

    void LoadPicture(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> denseBytes = {});
    // Paints the frame to show now; nothing while the control is hidden.
    void DrawFrame(platform::ui::LParam lParam, int extra);
    void NextFrame();
    bool Animates() const;
    // Starts the timer when the animation should run and it does not, stops it when it should not.
    void KeepAnimation();
    void StartAnimation();
    void StopAnimation();

    ImageObject picture;
    int animated = 0;
    std::uint32_t border = 0;
    int frameNumber = 0;  // 1-based frame shown last; 0 none yet
    int frameCount = 0;
    bool timerRunning = false;
};

}  // namespace toolkit
