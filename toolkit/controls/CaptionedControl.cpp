#include "toolkit/controls/CaptionedControl.h"

namespace toolkit {

std::string CaptionedControl::CaptionProperty(std::optional<std::string> value) {
    if (value) {
        caption = *value;
        PaintSelf();
    }
    return caption;
}

}  // namespace toolkit
