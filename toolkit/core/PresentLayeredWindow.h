// Pushes a layered host's presentation buffer to its window, sized by the host's window rectangle,
// with per-pixel alpha.
#pragma once

namespace toolkit {

void PresentLayeredWindow(int hostIndex);

}  // namespace toolkit
