/*
 * Drives a GTK popup from the shared tooltip model. Every call that can change what the model
 * shows ends in Sync, which rearms a single GLib timeout for the model's next deadline and then
 * shows or hides the popup from the model's state. The timeout's callback tells the model that its
 * deadline has passed and syncs again. Delay and title calls only change the model, so they reach
 * the popup at the next Sync.
 */
#include "platform/gtk/TooltipWindow.h"

#include <algorithm>

#include "platform/gtk/GtkWindowSystem.h"
#include "platform/gtk/WidgetStyle.h"

namespace platform::gtk {
namespace {

// Where the tip appears, from the pointer's hot spot.
constexpr int kOffsetX = 12;
constexpr int kOffsetY = 20;

}  // namespace

TooltipWindow::TooltipWindow(GtkWindowSystem& system)
    : system_(system),
      model_([] { return GtkWindowSystem::Now(); }, [](ui::TooltipModel*) {}),
      popup_(gtk_window_new(GTK_WINDOW_POPUP)),
      label_(gtk_label_new("")) {
    // This reference owns the popup; the destructor drops it after destroying the window.
    g_object_ref_sink(popup_);
    gtk_window_set_type_hint(GTK_WINDOW(popup_), GDK_WINDOW_TYPE_HINT_TOOLTIP);
    gtk_container_add(GTK_CONTAINER(popup_), label_);
    gtk_widget_show(label_);
    // Default colours, in use until SetColours adds providers of its own.
    ApplyCss(popup_, "window { background: #ffffe1; border: 1px solid #767676; }");
    ApplyCss(label_, "label { color: #000000; padding: 2px 4px; }");
}

TooltipWindow::~TooltipWindow() {
    system_.RemoveTooltip(this);
    // The pending timeout is removed so that OnDeadline never runs on a destroyed object.
    if (deadlineSource_ != 0) {
        g_source_remove(deadlineSource_);
    }
    gtk_widget_destroy(popup_);
    g_object_unref(popup_);
}

bool TooltipWindow::AddTool(const ui::ToolInfo& tool) {
    const bool added = model_.AddTool(tool);
    Sync();
    return added;
}

void TooltipWindow::DeleteTool(const ui::ToolInfo& tool) {
    model_.DeleteTool(tool);
    Sync();
}

void TooltipWindow::UpdateTipText(const ui::ToolInfo& tool) {
    model_.UpdateTipText(tool);
    Sync();
}

void TooltipWindow::SetDelayTime(ui::TooltipDelay which, int milliseconds) {
    model_.SetDelayTime(which, milliseconds);
}

bool TooltipWindow::SetTitle(int icon, const std::string& title) {
    return model_.SetTitle(icon, title);
}

void TooltipWindow::SetColours(std::uint32_t text, std::uint32_t background) {
    model_.SetColours(text, background);
    ApplyCss(popup_, "window { background: " + CssColour(background) + "; }");
    ApplyCss(label_, "label { color: " + CssColour(text) + "; }");
}

void TooltipWindow::Pop() {
    model_.Pop();
    Sync();
}

void TooltipWindow::PointerMoved(ui::Hwnd window, ui::Point client) {
    model_.PointerMoved(window, client);
    Sync();
}

gboolean TooltipWindow::OnDeadline(gpointer self) {
    auto& tip = *static_cast<TooltipWindow*>(self);
    // Cleared first because returning G_SOURCE_REMOVE ends this source, and Sync must not remove
    // it a second time.
    tip.deadlineSource_ = 0;
    tip.model_.DeadlineReached();
    tip.Sync();
    return G_SOURCE_REMOVE;
}

void TooltipWindow::Sync() {
    // At most one timeout is armed: the old one is dropped before the new deadline is read.
    if (deadlineSource_ != 0) {
        g_source_remove(deadlineSource_);
        deadlineSource_ = 0;
    }
    if (const auto deadline = model_.Deadline()) {
        // A deadline already past waits 0 ms; a deadline 500 ms ahead arms a 500 ms timeout.
        const auto wait = std::max<std::int64_t>(*deadline - GtkWindowSystem::Now(), 0);
        deadlineSource_ = g_timeout_add(static_cast<guint>(wait), OnDeadline, this);
    }
    const ui::TooltipState state = model_.State();
    if (!state.shown) {
        gtk_widget_hide(popup_);
        return;
    }
    // A title goes on a line of its own above the text, e.g. "Find\nSearch the index".
    const std::string text = state.title.empty() ? state.shownText : state.title + "\n" + state.shownText;
    gtk_label_set_text(GTK_LABEL(label_), text.c_str());
    const ui::Point pointer = system_.GetCursorPos();
    // Placed at the cursor position plus (12, 20) on every Sync while the tip is shown.
    gtk_window_move(GTK_WINDOW(popup_), pointer.x + kOffsetX, pointer.y + kOffsetY);
    gtk_widget_show(popup_);
}

}  // namespace platform::gtk
