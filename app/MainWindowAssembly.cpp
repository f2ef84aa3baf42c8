/*
 * Fills the main window once it exists. OnCreated sets the order: first the skinned window takes
 * the window over, then the keyword box gets its hint and the browser pane the start page. After
 * that come the search controls, the two lists, and the status line with its links, and the
 * handlers are bound last. Controls made at 0,0 with no size get their places from
 * LayOutMainWindow, which the resize handler calls.
 */
#include "app/MainWindowAssembly.h"

#include "app/MainLayout.h"
#include "app/service/Addresses.h"
#include "resources/EmbeddedPictures.h"

namespace app {
namespace {

constexpr int kSkinColour = 0xDE9C43;  // 0x00BBGGRR
constexpr int kGlow = 3;
constexpr std::string_view kDisclaimer = "免责声明：本软件搜索的资源全部来自互联网，我们不保存任何资源。";
constexpr std::string_view kHomePageCaption = "[霁桐软件]";

// The three links share hover and visited colours and the glow; only the normal link colour passed
// in differs between them.
toolkit::LinkLabelOptions LinkLooks(toolkit::ARGB linkColour) {
    return {.linkColour = linkColour,
            .hoverColour = 0xB40060C0,
            .visitedColour = 0xC8008000,
            .layout = {.textEffect = kGlow}};
}

}  // namespace

void MainWindowAssembly::OnCreated() {
    // Registered before the take-over, so that the take-over's full redraw already paints the
    // backdrop and no second full redraw is needed.
    main_.skinnedWindow.SetPaintBackgroundHandler(PaintMainBackdrop);
    // Attach takes the window over with the skin colour and animated controls; the backdrop
    // handler is set above for that reason.
    main_.skinnedWindow.Attach(main_.window, {.backgroundColour = kSkinColour, .animateControls = 1});
    main_.keywordBox->SetText(std::string(kHintText));
    main_.browserPane->Navigate(service::StartPageAddress());
    CreateSearchControls();
    CreateLists();
    CreateStatusAndLinks();
    BindHandlers();
}

void MainWindowAssembly::CreateSearchControls() {
    const platform::ui::Hwnd window = main_.window;
    // The play-address button starts hidden (visible 0); like the search icon, it gets a dense
    // picture alongside its normal one.
    main_.playAddressButton.Create(window, 0, 0, 24, 24, resources::PlayIconPng(),
                                   {.densePicture = resources::PlayIcon2xPng(), .visible = 0});
    main_.playAddressButton.SetTooltipText("开始播放地址栏里的文件");
    main_.searchButton.Create(window, "搜索", 712, 472, 50, 24,
                              {.textColour = 0xFF000000, .font = {.size = 20}, .textEffect = kGlow});
    main_.searchButton.SetTooltipText("开始搜索");
    main_.searchIcon.Create(window, 648, 472, 50, 24, resources::MagnifierPng(),
                            {.densePicture = resources::Magnifier2xPng()});
    main_.searchIcon.SetTooltipText("查询相关视频资源");
    const toolkit::CaptionLayout glow{.textEffect = kGlow};
    // Only the first source button starts checked, so the QVOD source is chosen until the user
    // picks the other one.
    main_.sourceButtons[0].Create(window, "快播资源", 20, 75, 90, 20,
                                  {.checked = 1, .textColour = 0xC8000000, .layout = glow});
    main_.sourceButtons[1].Create(window, "百度影音资源", 110, 75, 120, 20,
                                  {.textColour = 0xC8000000, .layout = glow});
    // Created with no size; only its secondary colour is set here.
    main_.progressBar.Create(window, 0, 0, 0, 0, {.secondaryColour = 0x50FFFF00});
}

// The film list's columns 2 ("视频地址 ") and 3 ("类型") are 0 wide: hidden, they hold each film's
// code and source tag, which the episode listing reads.
void MainWindowAssembly::CreateLists() {
    // Both lists are created over the same list area, one on top of the other; the episode list is
    // hidden right after it is made.
    const platform::ui::Rect area = ListArea(main_.Size());
    const toolkit::ListViewOptions looks{.backgroundColour = 0xC8FFFFFF};
    main_.filmList.Create(main_.window, area.left, area.top, area.Width(), area.Height(), looks);
    main_.filmList.SetColumns({.titles = {"影片名称", "视频地址 ", "类型"},
                               .alignments = {3, 3, 3},
                               .widths = {170, 0, 0},
                               .hideHeader = 0,
                               .rowLines = 1,
                               .keepSelection = 1});
    main_.episodeList.Create(main_.window, area.left, area.top, area.Width(), area.Height(), looks);
    main_.episodeList.SetColumns(
        {.titles = {"列表", "大小", "快播连接地址 "}, .alignments = {1, 1, 3}, .widths = {60, 60, 170}});
    main_.episodeList.Visible(0);
    // The browser pane covers the film list until the first search: the keyboard passes it by.
    main_.filmList.Focusable(0);
    // A right click on an episode row opens the episode menu; a left click on the film list runs
    // the episode listing. The click positions are not passed on.
    main_.episodeList.SetRightClickHandler([this](int, int, int, int) { menu_.Popup(); });
    main_.filmList.SetLeftClickHandler([this](int, int, int, int) { listing_.Run(); });
}

void MainWindowAssembly::CreateStatusAndLinks() {
    const platform::ui::Hwnd window = main_.window;
    main_.statusLabel.Create(window, std::string(kDisclaimer), 2, 0, 0, 0,
                             {.textColour = 0xC8800000, .layout = {.textEffect = kGlow}});
    main_.microblogLink.Create(window, "关注作者微博", 2, 0, 0, 0, service::MicroblogAddress(),
                               LinkLooks(0xC8800000));
    main_.updateLink.Create(window, "检查更新", 2, 0, 0, 0, service::HomePageAddress(),
                            LinkLooks(0xC8800000));
    // The home page link is the only link created with a fixed place and size; the status label
    // and the other two links start at size zero.
    main_.homePageLink.Create(window, std::string(kHomePageCaption), 180, 1, 120, 24,
                              service::HomePageAddress(), LinkLooks(0xC8000000));
}

void MainWindowAssembly::BindHandlers() {
    // Of all the clicks the skinned window reports, only the search button's id starts a search;
    // this handler ignores every other id.
    main_.skinnedWindow.SetClickHandler([this](int, int id, int, int) {
        if (id == main_.searchButton.GetId()) {
            search_.Run();
        }
    });
    // Right-button presses on the window get a handler that does nothing.
    main_.skinnedWindow.SetRightDownHandler([](int, int, int, int) {});
    // Every resize lays out all the controls again for the new client size.
    main_.skinnedWindow.SetResizeHandler(
        [this](int, int width, int height, int) { LayOutMainWindow(main_, width, height); });
}

}  // namespace app
