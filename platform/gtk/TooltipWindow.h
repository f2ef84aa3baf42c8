// The tooltip control on GTK: the shared tooltip model on the monotonic clock, shown in a small popup
// window beside the pointer once the pointer has rested for the initial delay.
#pragma once

#include <gtk/gtk.h>

#include "platform/ui/backend/TooltipModel.h"

namespace platform::gtk {

class GtkWindowSystem;

class TooltipWindow final : public ui::TooltipControl {
  public:
    explicit TooltipWindow(GtkWindowSystem& system);
    ~TooltipWindow() override;
    TooltipWindow(const TooltipWindow&) = delete;
    TooltipWindow& operator=(const TooltipWindow&) = delete;

    void SetTopmost() override { model_.SetTopmost(); }
    bool AddTool(const ui::ToolInfo& tool) override;
    void DeleteTool(const ui::ToolInfo& tool) override;
    void UpdateTipText(const ui::ToolInfo& tool) override;
    void SetDelayTime(ui::TooltipDelay which, int milliseconds) override;
    bool SetTitle(int icon, const std::string& title) override;
    void SetColours(std::uint32_t text, std::uint32_t background) override;
    void SetVisualStyle(const std::string& styleClass) override { model_.SetVisualStyle(styleClass); }
    void Pop() override;

    // The window system relays every pointer move over its windows (kNoWindow: over none).
    void PointerMoved(ui::Hwnd window, ui::Point client);

  private:
    static gboolean OnDeadline(gpointer self);
    // Shows what the model says is on screen and waits for its next deadline.
    void Sync();

    GtkWindowSystem& system_;
    ui::TooltipModel model_;
    GtkWidget* popup_;
    GtkWidget* label_;
    unsigned deadlineSource_ = 0;
};

}  // namespace platform::gtk
