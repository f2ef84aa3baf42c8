// The GTK window system's native widgets and modal calls: popup menus, the save dialog and message
// boxes, each turning the loop with input held until the user answers; the clipboard and launching
// files and addresses with the desktop's default handlers through GIO.
#include <gtk/gtk.h>

#include <algorithm>
#include <filesystem>

#include "platform/gtk/GtkQueued.h"
#include "platform/gtk/GtkWindowSystem.h"
#include "platform/gtk/HostWindow.h"
#include "platform/gtk/NativeEditBox.h"
#include "platform/gtk/NativeListBox.h"
#include "platform/gtk/SaveDialogRules.h"
#include "platform/gtk/TooltipWindow.h"
#include "platform/gtk/WebBrowserPane.h"

namespace platform::gtk {

using ui::Hwnd;

namespace {

constexpr const char* kItemIdKey = "searcher-item-id";

struct MenuRun {
    int chosen = 0;
    bool done = false;
};

void OnMenuItem(GtkMenuItem* item, gpointer data) {
    static_cast<MenuRun*>(data)->chosen = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), kItemIdKey));
}

gboolean MenuFinished(gpointer data) {
    static_cast<MenuRun*>(data)->done = true;
    return G_SOURCE_REMOVE;
}

// GTK deactivates the menu before it activates the chosen item: the run ends one turn later.
void OnMenuDeactivate(GtkMenuShell*, gpointer data) {
    g_idle_add(MenuFinished, data);
}

struct DialogRun {
    int response = GTK_RESPONSE_NONE;
    bool done = false;
};

void OnResponse(GtkDialog*, gint response, gpointer data) {
    auto* run = static_cast<DialogRun*>(data);
    run->response = response;
    run->done = true;
}

bool LaunchDefault(const char* uri) {
    GError* error = nullptr;
    const bool launched = g_app_info_launch_default_for_uri(uri, nullptr, &error);
    if (error != nullptr) {
        g_error_free(error);
    }
    return launched;
}

}  // namespace

// --- native widgets ---

void GtkWindowSystem::AddWidget(Hwnd, NativeWidget* widget) {
    widgets_.push_back(widget);
}

void GtkWindowSystem::RemoveWidget(NativeWidget* widget) {
    std::erase(widgets_, widget);
}

void GtkWindowSystem::RemoveTooltip(TooltipWindow* tooltip) {
    std::erase(tooltips_, tooltip);
}

std::unique_ptr<ui::EditBox> GtkWindowSystem::CreateEditBox(Hwnd parent, const ui::EditBoxOptions& options) {
    return std::make_unique<NativeEditBox>(*this, parent, options);
}

std::unique_ptr<ui::ListBox> GtkWindowSystem::CreateListBox(Hwnd parent, const ui::ListBoxOptions& options) {
    return std::make_unique<NativeListBox>(*this, parent, options);
}

std::unique_ptr<ui::BrowserPane> GtkWindowSystem::CreateBrowserPane(Hwnd parent, const ui::Rect& rect) {
    return std::make_unique<WebBrowserPane>(*this, parent, rect);
}

std::unique_ptr<ui::TooltipControl> GtkWindowSystem::CreateTooltip() {
    auto tip = std::make_unique<TooltipWindow>(*this);
    tooltips_.push_back(tip.get());
    return tip;
}

// --- modal calls ---

int GtkWindowSystem::TrackPopupMenu(Hwnd owner, const ui::Menu& menu, ui::Point screen) {
    HostWindow* window = Find(owner);
    if (window == nullptr || gtk_widget_get_window(window->area) == nullptr) {
        return 0;
    }
    MenuRun run;
    GtkWidget* popup = gtk_menu_new();
    g_object_ref_sink(popup);
    for (const ui::MenuItem& entry : menu.items) {
        GtkWidget* item = entry.Separator() ? gtk_separator_menu_item_new()
                                            : gtk_menu_item_new_with_label(entry.text.c_str());
        g_object_set_data(G_OBJECT(item), kItemIdKey, GINT_TO_POINTER(entry.id));
        g_signal_connect(item, "activate", G_CALLBACK(OnMenuItem), &run);
        gtk_menu_shell_append(GTK_MENU_SHELL(popup), item);
    }
    gtk_widget_show_all(popup);
    g_signal_connect(popup, "deactivate", G_CALLBACK(OnMenuDeactivate), &run);
    gtk_menu_attach_to_widget(GTK_MENU(popup), window->area, nullptr);
    const GdkRectangle at{screen.x - window->rect.left, screen.y - window->rect.top, 1, 1};
    const GdkEvent* trigger = current_ != nullptr ? current_->gdkEvent.get() : nullptr;
    gtk_menu_popup_at_rect(GTK_MENU(popup), gtk_widget_get_window(window->area), &at, GDK_GRAVITY_NORTH_WEST,
                           GDK_GRAVITY_NORTH_WEST, trigger);
    // A menu that could not take the pointer never shows and never ends: nothing was chosen.
    if (gtk_widget_get_visible(popup)) {
        RunModal([&run] { return run.done; });
    }
    g_signal_handlers_disconnect_by_data(popup, &run);
    gtk_menu_detach(GTK_MENU(popup));
    gtk_widget_destroy(popup);
    g_object_unref(popup);
    // The idle that ends the run may still be pending when the menu never showed.
    while (g_idle_remove_by_data(&run)) {
    }
    return run.chosen;
}

// The owner's window; a dialog without an owner belongs to the main window, as a task-modal one
// does, so that it stands over the program and not somewhere on the screen.
GtkWindow* GtkWindowSystem::DialogParent(Hwnd owner) const {
    HostWindow* window = Find(owner);
    for (auto it = Windows().begin(); window == nullptr && it != Windows().end(); ++it) {
        if (it->second->mainWindow) {
            window = Find(it->first);
        }
    }
    return window != nullptr ? GTK_WINDOW(window->toplevel) : nullptr;
}

// Shows a dialog modal and turns the loop until it is answered; its response.
int GtkWindowSystem::RunDialog(GtkWidget* dialog) {
    DialogRun state;
    g_signal_connect(dialog, "response", G_CALLBACK(OnResponse), &state);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_widget_show(dialog);
    RunModal([&state] { return state.done; });
    g_signal_handlers_disconnect_by_data(dialog, &state);
    return state.response;
}

std::optional<std::string> GtkWindowSystem::ShowSaveDialog(Hwnd owner, const ui::SaveDialogOptions& options) {
    std::string proposed = options.fileName;
    for (;;) {
        GtkWidget* dialog =
            gtk_file_chooser_dialog_new("另存为", DialogParent(owner), GTK_FILE_CHOOSER_ACTION_SAVE, "取消",
                                        GTK_RESPONSE_CANCEL, "保存", GTK_RESPONSE_ACCEPT, nullptr);
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        const std::filesystem::path proposedPath(proposed);
        if (proposedPath.has_parent_path()) {
            gtk_file_chooser_set_current_folder(chooser, proposedPath.parent_path().c_str());
        }
        gtk_file_chooser_set_current_name(chooser, proposedPath.filename().c_str());
        for (const FileFilter& entry : ParseFilter(options.filter)) {
            GtkFileFilter* filter = gtk_file_filter_new();
            gtk_file_filter_set_name(filter, entry.name.c_str());
            for (const std::string& pattern : entry.patterns) {
                gtk_file_filter_add_pattern(filter, pattern.c_str());
            }
            gtk_file_chooser_add_filter(chooser, filter);
        }
        const int response = RunDialog(dialog);
        gchar* chosen = response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(chooser) : nullptr;
        gtk_widget_destroy(dialog);
        if (chosen == nullptr) {
            return std::nullopt;
        }
        const std::string picked = chosen;
        g_free(chosen);
        // The program asks itself before a file is replaced, as typed or with the default extension
        // added: GTK's own question would speak the desktop's language.
        const std::string path = WithDefaultExtension(picked, options.defaultExtension);
        if ((options.flags & ui::kOfnOverwritePrompt) == 0 || !std::filesystem::exists(path) ||
            AskToReplace(owner, path)) {
            return path;
        }
        proposed = path;
    }
}

bool GtkWindowSystem::AskToReplace(Hwnd owner, const std::string& path) {
    GtkWidget* question = gtk_message_dialog_new(
        DialogParent(owner), GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
        "%s 已存在。\n要替换它吗？", std::filesystem::path(path).filename().c_str());
    gtk_dialog_add_buttons(GTK_DIALOG(question), "否", GTK_RESPONSE_NO, "是", GTK_RESPONSE_YES, nullptr);
    const int answer = RunDialog(question);
    gtk_widget_destroy(question);
    return answer == GTK_RESPONSE_YES;
}

int GtkWindowSystem::ShowMessageBox(Hwnd owner, const std::string& text, const std::string& caption,
                                    std::uint32_t) {
    GtkWidget* dialog = gtk_message_dialog_new(DialogParent(owner), GTK_DIALOG_DESTROY_WITH_PARENT,
                                               GTK_MESSAGE_INFO, GTK_BUTTONS_NONE, "%s", text.c_str());
    gtk_dialog_add_button(GTK_DIALOG(dialog), "确定", GTK_RESPONSE_OK);
    gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
    RunDialog(dialog);
    gtk_widget_destroy(dialog);
    return ui::kIdOk;
}

// --- clipboard and shell ---

bool GtkWindowSystem::SetClipboardText(const std::string& text) {
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_text(clipboard, text.c_str(), static_cast<gint>(text.size()));
    // The desktop's clipboard manager may keep the text after the program ends.
    gtk_clipboard_set_can_store(clipboard, nullptr, 0);
    return true;
}

// GIO's own choice of program for a file (by its content type) or an address (by its scheme), looked
// up first so that "no program registered" is told apart from a program that failed to start.
ui::OpenResult GtkWindowSystem::OpenWithDefaultProgram(const std::string& path) {
    GFile* file = g_file_new_for_commandline_arg(path.c_str());
    GError* error = nullptr;
    GAppInfo* program = g_file_query_default_handler(file, nullptr, &error);
    ui::OpenResult result = ui::OpenResult::kFailed;
    if (program == nullptr) {
        if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED)) {
            result = ui::OpenResult::kNoProgram;
        }
    } else {
        GdkAppLaunchContext* context = gdk_display_get_app_launch_context(gdk_display_get_default());
        GList files{file, nullptr, nullptr};
        if (g_app_info_launch(program, &files, G_APP_LAUNCH_CONTEXT(context), &error)) {
            result = ui::OpenResult::kOpened;
        }
        g_object_unref(context);
        g_object_unref(program);
    }
    g_clear_error(&error);
    g_object_unref(file);
    return result;
}

bool GtkWindowSystem::OpenInBrowser(const std::string& address) {
    return LaunchDefault(address.c_str());
}

}  // namespace platform::gtk
