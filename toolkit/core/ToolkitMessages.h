// The toolkit's own messages from a host to its controls.
#pragma once

#include "platform/ui/Types.h"

namespace toolkit {

// The left button was pressed and released over the same control.
inline constexpr platform::ui::Message MSG_CLICK = 444660;
// A tick of the control's fade timer; lParam is the timer identifier.
inline constexpr platform::ui::Message MSG_FADE_TICK = 444661;
// A radio button of the same host became checked; lParam is its id.
inline constexpr platform::ui::Message MSG_GROUP_RELEASE = 444663;

}  // namespace toolkit
