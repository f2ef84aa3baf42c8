// The native widgets and dialogs of the GTK window system as a desktop user meets them: the keyword
// box leaves every key to the input method while it composes; the suggestion list raises only the
// user's choices, carries the chosen text through a refill made while the program was busy, and
// shows its selection in the theme's colours; the dialogs' buttons speak the program's language.
#include <filesystem>
#include <fstream>

#include "tests/platform/gtk/GtkWindowSystemTest.h"
#include "tests/support/TempPath.h"

namespace platform::gtk {
namespace {

using namespace gtk_test;

constexpr std::uint32_t kLightBlue = 0xFCF4EB;  // 0x00BBGGRR, "#EBF4FC" on screen

// Every widget below the toplevels, for the tests to find GTK's own parts.
void ForEachWidget(GtkWidget* widget, const std::function<void(GtkWidget*)>& visit) {
    visit(widget);
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child != nullptr; child = child->next) {
            ForEachWidget(GTK_WIDGET(child->data), visit);
        }
        g_list_free(children);
    }
}

template <typename Match>
GtkWidget* FindShown(Match match) {
    GtkWidget* found = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item != nullptr; item = item->next) {
        ForEachWidget(GTK_WIDGET(item->data), [&](GtkWidget* widget) {
            if (found == nullptr && gtk_widget_get_mapped(widget) && match(widget)) {
                found = widget;
            }
        });
    }
    g_list_free(toplevels);
    return found;
}

// The labels of a dialog's buttons, by response: cancel, no, OK, yes, accept.
std::vector<std::string> ButtonLabels(GtkWidget* dialog) {
    std::vector<std::string> labels;
    for (const int response :
         {GTK_RESPONSE_CANCEL, GTK_RESPONSE_NO, GTK_RESPONSE_OK, GTK_RESPONSE_YES, GTK_RESPONSE_ACCEPT}) {
        GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
        if (button != nullptr && GTK_IS_BUTTON(button)) {
            const char* label = gtk_button_get_label(GTK_BUTTON(button));
            labels.push_back(label != nullptr ? label : "");
        }
    }
    return labels;
}

class NativeWidgetTest : public GtkWindowSystemTest {
  protected:
    // The list goes before the window system that made it.
    void TearDown() override {
        list.reset();
        GtkWindowSystemTest::TearDown();
    }

    // A shown window with the suggestion list at (10, 10) holding two suggestions, laid out: its
    // rows span the list inside its one-pixel border.
    void ShowList() {
        constexpr int kWidth = 200;
        hwnd = ShowRecordedWindow(300, 200);
        list = system->CreateListBox(
            hwnd,
            {.rect = ui::RectFromXYWH(10, 10, kWidth, 120), .backgroundColour = kLightBlue, .visible = true});
        list->AddItem("西游记");
        list->AddItem("西游降魔");
        list->SetEvents({.itemSelected = [this](const std::string& item) { chosen.push_back(item); }});
        ASSERT_TRUE(Settle(hwnd));
        ASSERT_TRUE(PumpUntil([] {
            return gdk_window_get_width(gtk_tree_view_get_bin_window(GTK_TREE_VIEW(TreeView()))) ==
                   kWidth - 2;
        }));
    }

    // The screen point in the middle of a row's right half (clear of its text).
    ui::Point RowPoint(int position) {
        GtkWidget* view = TreeView();
        GtkTreePath* path = gtk_tree_path_new_from_indices(position - 1, -1);
        GdkRectangle row;
        gtk_tree_view_get_background_area(GTK_TREE_VIEW(view), path, nullptr, &row);
        gtk_tree_path_free(path);
        GdkWindow* rows = gtk_tree_view_get_bin_window(GTK_TREE_VIEW(view));
        int x = 0;
        int y = 0;
        gdk_window_get_origin(rows, &x, &y);
        return {x + gdk_window_get_width(rows) * 3 / 4, y + row.y + row.height / 2};
    }

    // The list's own GTK view.
    static GtkWidget* TreeView() {
        GtkWidget* view = FindShown([](GtkWidget* w) { return GTK_IS_TREE_VIEW(w); });
        EXPECT_NE(view, nullptr);
        return view;
    }

    Hwnd hwnd = ui::kNoWindow;
    std::unique_ptr<ui::ListBox> list;
    std::vector<std::string> chosen;
};

// GTK selects the first row when its view takes the focus; the program's Focus keeps the list as it
// was, so Enter there still searches the typed keyword. Down then chooses the first row.
TEST_F(NativeWidgetTest, TakingTheFocusChoosesNothingAndDownChoosesTheFirstSuggestion) {
    ShowList();
    list->Focus();
    ASSERT_TRUE(Settle(hwnd));
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(list->Selected(), 0);
    Xdotool("key Down");
    ASSERT_TRUE(Settle(hwnd));
    Xdotool("key Down");
    ASSERT_TRUE(Settle(hwnd));
    EXPECT_EQ(chosen, (std::vector<std::string>{"西游记", "西游降魔"}));
    list->Select(1);  // the program's own selection raises nothing
    ASSERT_TRUE(Settle(hwnd));
    EXPECT_EQ(chosen.size(), 2u);
}

// The click lands while the program waits on a request; the program then refills the list, as a
// suggestion fetch does, before it gets to the click.
TEST_F(NativeWidgetTest, AChoiceMadeWhileTheProgramWaitsSurvivesTheRefillThatFollows) {
    ShowList();
    const ui::Point second = RowPoint(2);
    // GTK changes the selection as it takes the press, before the program hears of it.
    std::atomic<bool> selectedMeanwhile = false;
    GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(TreeView()));
    const gulong watch = g_signal_connect_swapped(
        selection, "changed",
        G_CALLBACK(static_cast<void (*)(std::atomic<bool>*)>([](std::atomic<bool>* flag) { *flag = true; })),
        &selectedMeanwhile);
    system->RunBlocking([&](std::stop_token) {
        display->Run("xdotool mousemove " + std::to_string(second.x) + " " + std::to_string(second.y) +
                     " click 1");
        const auto deadline = Clock::now() + kDeadline;
        while (!selectedMeanwhile && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    g_signal_handler_disconnect(selection, watch);
    ASSERT_TRUE(selectedMeanwhile);
    list->Clear();
    list->AddItem("西游记之大圣归来");
    ASSERT_TRUE(Settle(hwnd));
    EXPECT_EQ(chosen, (std::vector<std::string>{"西游降魔"}));
}

TEST_F(NativeWidgetTest, TheSelectedSuggestionShowsInTheThemesColours) {
    ShowList();
    list->Select(2);
    ASSERT_TRUE(Settle(hwnd));
    const ui::Point selected = RowPoint(2);
    const ui::Point plain = RowPoint(1);
    EXPECT_TRUE(PumpUntil([&] { return display->PixelAt(plain.x, plain.y) == "#EBF4FC"; }));
    std::string shown;
    EXPECT_TRUE(PumpUntil([&] {
        shown = display->PixelAt(selected.x, selected.y);
        return shown != "#EBF4FC" && shown != "#FFFFFF";
    })) << "the selected row shows "
        << shown;
}

// Ctrl+Shift+U starts GTK's own hexadecimal input: while it shows its preedit, Down is its key and
// not the program's, and the preedit stays; Space then commits the character.
TEST_F(NativeWidgetTest, WhileTheInputMethodComposesEveryKeyIsItsOwn) {
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    hwnd = ShowRecordedWindow(300, 200);
    auto box = system->CreateEditBox(hwnd, {.rect = ui::RectFromXYWH(10, 10, 200, 24)});
    std::vector<int> keys;
    box->SetEvents({.keyPressed = [&](int key) { keys.push_back(key); }});
    box->Focus();
    ASSERT_TRUE(Settle(hwnd));
    Xdotool("key ctrl+shift+u 6 c 5 f Down");
    ASSERT_TRUE(Settle(hwnd));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), ui::kVkDown), 0);
    EXPECT_EQ(box->Text(), "");
    Xdotool("key space");
    ASSERT_TRUE(Settle(hwnd));
    EXPECT_EQ(box->Text(), "江");
    Xdotool("key Down");
    ASSERT_TRUE(Settle(hwnd));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), ui::kVkDown), 1);
}

// The message box, the save dialog, and the question before a file is replaced (whether the name
// gains its extension in the program or was typed whole) all speak the program's own Chinese.
TEST_F(NativeWidgetTest, EveryDialogsButtonsAreTheProgramsOwnTexts) {
    hwnd = ShowRecordedWindow();
    const std::filesystem::path folder = testsupport::TempPath("dialogs");
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "seed.qsed") << "x";
    std::vector<std::vector<std::string>> shown;
    GtkWidget* lastRead = nullptr;
    // Each dialog is answered with its default response once its buttons are read.
    system->SetTimer(hwnd, 9, 50);
    const auto deadline = Clock::now() + 4 * kDeadline;
    handler = [&](Hwnd, Message m, WParam, LParam) {
        if (m != ui::kWmTimer) {
            return;
        }
        // A question stands over the save dialog it comes from.
        GtkWidget* dialog = FindShown([](GtkWidget* w) { return GTK_IS_MESSAGE_DIALOG(w); });
        if (dialog == nullptr) {
            dialog = FindShown([](GtkWidget* w) { return GTK_IS_DIALOG(w); });
        }
        if (dialog == nullptr) {
            return;
        }
        if (Clock::now() > deadline) {
            ADD_FAILURE() << "a dialog was still shown at the deadline";
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
            return;
        }
        // The file chooser holds back its first answer while it looks at the folder: a dialog is
        // answered again on the next tick, its buttons read once.
        if (dialog != lastRead) {
            shown.push_back(ButtonLabels(dialog));
            lastRead = dialog;
        }
        gtk_dialog_response(GTK_DIALOG(dialog),
                            GTK_IS_FILE_CHOOSER(dialog) ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_YES);
    };
    system->ShowMessageBox(hwnd, "已经复制到剪辑板", "信息：", ui::kMbOk);
    const ui::SaveDialogOptions save{
        .filter = "快播种子文件|*.qsed", .defaultExtension = ".qsed", .flags = ui::kOfnOverwritePrompt};
    for (const char* name : {"seed", "seed.qsed"}) {
        ui::SaveDialogOptions options = save;
        options.fileName = (folder / name).string();
        EXPECT_EQ(system->ShowSaveDialog(hwnd, options), (folder / "seed.qsed").string()) << name;
    }
    std::filesystem::remove_all(folder);
    const std::vector<std::string> chooser{"取消", "保存"};
    const std::vector<std::string> question{"否", "是"};
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"确定"}, chooser, question, chooser, question}));
}

}  // namespace
}  // namespace platform::gtk
