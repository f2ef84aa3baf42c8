/*
 * Stores a new caption and repaints the control, or only reads the caption when none is passed.
 */
#include "toolkit/controls/CaptionedControl.h"

namespace toolkit {

std::string CaptionedControl::Caption(std::optional<std::string> value) {
    if (value) {
        caption = *value;
        PaintSelf();
    }
    return caption;
}

}  // namespace toolkit
