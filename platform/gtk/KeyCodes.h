// The virtual key code of a GDK key value, for the keys the program and its controls look at.
#pragma once

namespace platform::gtk {

// 0 when the key has no code the program knows.
int VirtualKeyOf(unsigned keyval);

}  // namespace platform::gtk
