/*
 * Converts program colours to CSS and attaches style sheets to single widgets.
 */
#include "platform/gtk/WidgetStyle.h"

#include <cstdio>

namespace platform::gtk {

std::string CssColour(std::uint32_t colour) {
    char text[8];
    // Red is the low byte: 0x00FF8000 (blue FF, green 80, red 00) gives "#0080ff", seven
    // characters plus the terminator.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return text;
}

void ApplyCss(GtkWidget* widget, const std::string& css) {
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The style context keeps its own reference to the provider, so this one is released.
    g_object_unref(provider);
}

}  // namespace platform::gtk
