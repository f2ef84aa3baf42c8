/*
 * Turns a GDK key value into the program's virtual key code: letters, digits and a fixed set of
 * named keys, with 0 for everything else.
 */
#include "platform/gtk/KeyCodes.h"

#include <gdk/gdkkeysyms.h>

namespace platform::gtk {

int VirtualKeyOf(unsigned keyval) {
    // Lower-case letters give the upper-case code, so 'a' gives 'A' (65) whether or not Shift is
    // held.
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) {
        return static_cast<int>(keyval - GDK_KEY_a) + 'A';
    }
    if ((keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) || (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9)) {
        // Upper-case letters and digits have key values equal to their codes.
        return static_cast<int>(keyval);
    }
    switch (keyval) {
        case GDK_KEY_BackSpace:
            return 8;
        // GDK reports Shift+Tab as ISO_Left_Tab, so both give Tab.
        case GDK_KEY_Tab:
        case GDK_KEY_ISO_Left_Tab:
            return 9;
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
            return 13;
        case GDK_KEY_Shift_L:
        case GDK_KEY_Shift_R:
            return 16;
        case GDK_KEY_Control_L:
        case GDK_KEY_Control_R:
            return 17;
        case GDK_KEY_Escape:
            return 27;
        case GDK_KEY_space:
            return 32;
        case GDK_KEY_Page_Up:
            return 33;
        case GDK_KEY_Page_Down:
            return 34;
        case GDK_KEY_End:
            return 35;
        case GDK_KEY_Home:
            return 36;
        case GDK_KEY_Left:
            return 37;
        case GDK_KEY_Up:
            return 38;
        case GDK_KEY_Right:
            return 39;
        case GDK_KEY_Down:
            return 40;
        case GDK_KEY_Delete:
        case GDK_KEY_KP_Delete:
            return 46;
        case GDK_KEY_Menu:
            return 93;
        case GDK_KEY_F4:
            return 115;
        case GDK_KEY_F10:
            return 121;
        default:
            return 0;
    }
}

}  // namespace platform::gtk
