// The main window and everything on it: the drawn controls, the native parts of its form, the
// common dialog's settings, the HTTP request object and the two application variables. One object
// lives for the whole run; each unit of the application works on it.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "app/service/ServiceExchange.h"
#include "platform/ui/WindowSystem.h"
#include "toolkit/controls/ImageButton.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/LinkLabel.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/controls/PictureControl.h"
#include "toolkit/controls/ProgressBar.h"
#include "toolkit/controls/RadioButton.h"
#include "toolkit/controls/TextButton.h"
#include "toolkit/window/SkinnedWindow.h"
#include "web/HttpRequest.h"

namespace app {

inline constexpr std::string_view kWindowTitle = "霁桐影视资源搜索器 Beta2";
inline constexpr int kWindowWidth = 685;
inline constexpr int kWindowHeight = 525;
inline constexpr std::string_view kHintText = "输入的关键词越多，获得的内容越准确";
inline constexpr std::string_view kMessageCaption = "信息：";
// What screen readers call the keyword box and its suggestion list.
inline constexpr std::string_view kKeywordBoxName = "关键词";
inline constexpr std::string_view kSuggestionListName = "关键词提示";

struct MainWindow {
    // The drawn controls and the request object, in the order they are built.
    toolkit::ListView episodeList;
    toolkit::SkinnedWindow skinnedWindow;
    toolkit::ImageButton playAddressButton;
    toolkit::TextButton searchButton;
    toolkit::PictureControl searchIcon;
    std::array<toolkit::RadioButton, 2> sourceButtons;  // QVOD first, then Baidu Player
    toolkit::ProgressBar progressBar;
    toolkit::ListView filmList;
    toolkit::Label statusLabel;
    toolkit::LinkLabel microblogLink;
    toolkit::LinkLabel updateLink;
    toolkit::LinkLabel homePageLink;
    web::HttpRequest request;

    // The form: the window and its native parts.
    platform::ui::Hwnd window = platform::ui::kNoWindow;
    std::unique_ptr<platform::ui::EditBox> keywordBox;
    std::unique_ptr<platform::ui::ListBox> suggestionList;
    std::unique_ptr<platform::ui::BrowserPane> browserPane;  // gone once the first search starts
    platform::ui::SaveDialogOptions commonDialog;

    // 1 when the last search used QVOD, 0 for Baidu Player.
    int sourceFlag = 0;
    // The episode row right-clicked last.
    int selectedEpisodeRow = 0;

    // The folder the seed files for playing go under.
    std::filesystem::path seedBase;

    // The window's current width and height.
    platform::ui::Size Size() const;
    // Handles what is pending (painting among it); false when that closed the window, after which
    // the caller touches nothing of it and returns.
    bool LetPendingMessagesThrough() const;
    // One exchange with the search service; the window keeps drawing while it waits, and the user
    // may stop it (outcome kStopped).
    service::ExchangeResult AskService(service::Operation operation, std::string_view value);
    // Shows a message in the program's message box (caption "信息：", one OK).
    void ShowMessage(const std::string& text) const;
    // Shows or hides the suggestion list; a list hidden while it has the keyboard gives it back to
    // the keyword box, so the focus never rests on a hidden widget.
    void ShowSuggestions(bool shown);
};

}  // namespace app
