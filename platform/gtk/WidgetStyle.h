// The look of a native widget given by the program: colours as 0x00BBGGRR integers, written as CSS
// for the widget's own style provider.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <string>

namespace platform::gtk {

// "#rrggbb" of a 0x00BBGGRR colour.
std::string CssColour(std::uint32_t colour);
// Gives widget (and only it) the style sheet.
void ApplyCss(GtkWidget* widget, const std::string& css);

}  // namespace platform::gtk
