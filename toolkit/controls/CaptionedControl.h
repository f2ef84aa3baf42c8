// A simple control that draws a caption: it keeps the caption text and its font, and lets go of the
// font (never the shared default) when it is destroyed.
#pragma once

#include <optional>
#include <string>

#include "toolkit/controls/ControlFont.h"
#include "toolkit/core/SimpleControl.h"

namespace toolkit {

class CaptionedControl : public SimpleControl {
  protected:
    using SimpleControl::SimpleControl;

    void ReleaseResources() override { ReleaseControlFont(font); }
    // With a caption: stores it and repaints. Always returns the caption. Classes whose property has
    // this name make it public.
    std::string Caption(std::optional<std::string> value = std::nullopt);

    std::string caption;
    FontHandle font;
};

}  // namespace toolkit
