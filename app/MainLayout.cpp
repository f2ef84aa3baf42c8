#include "app/MainLayout.h"

#include "toolkit/core/DrawingPrimitives.h"

namespace app {
namespace {

constexpr std::uint32_t kPanelColour = 0xFCF4EB;  // the keyword box's light blue, 0x00BBGGRR

platform::ui::Rect Place(int left, int top, int width, int height) {
    return platform::ui::RectFromXYWH(left, top, width, height);
}

constexpr int kFilmListBesideEpisodes = 250;
constexpr int kEpisodeListLeft = 254;

// The layout gives the episode list's link column the list's width less 120, the two other columns'
// 60 + 60; the first listing gives it 10 pixels more (EpisodeListing::ShowSideBySide). Both are the
// program's numbers as its users know them and differ on purpose: neither is made the other.
constexpr int kLinkColumnMargin = 120;

void LayOutLists(MainWindow& main) {
    if (main.episodeList.Visible() != 0) {
        PlaceListsSideBySide(main);
        main.episodeList.SetColumnWidth(3, static_cast<int>(main.episodeList.GetWidth()) - kLinkColumnMargin);
    } else {
        PlaceFilmListAlone(main);
    }
}

void MoveList(toolkit::ListView& list, const platform::ui::Rect& place) {
    list.Move(place.left, place.top, place.Width(), place.Height());
}

}  // namespace

platform::ui::Rect ListArea(platform::ui::Size window) {
    return Place(2, 101, window.width - 4, window.height - 140);
}

void PlaceFilmListAlone(MainWindow& main) {
    const platform::ui::Rect area = ListArea(main.Size());
    MoveList(main.filmList, area);
    main.filmList.SetColumnWidth(1, area.Width());
}

// The episode list ends 2 pixels short of the list area's right edge.
void PlaceListsSideBySide(MainWindow& main) {
    const platform::ui::Rect area = ListArea(main.Size());
    MoveList(main.filmList, Place(area.left, area.top, kFilmListBesideEpisodes, area.Height()));
    MoveList(main.episodeList,
             Place(kEpisodeListLeft, area.top, area.right - 2 - kEpisodeListLeft, area.Height()));
}

void LayOutMainWindow(MainWindow& main, int width, int height) {
    const platform::ui::Size window = main.Size();
    main.keywordBox->Move(Place(43, 35, width - 212, 32));
    main.searchButton.Move(width - 145, 35, 120, 32);
    main.progressBar.Move(5, height - 38, width - 10, 15);
    main.searchIcon.Move(23, 42, 16, 16);
    main.suggestionList->Move(Place(43, 67, width - 212, 120));
    main.statusLabel.Move(5, height - 28, width - 150, 24);
    main.microblogLink.Move(width - 160, height - 28, 85, 24);
    main.updateLink.Move(width - 70, height - 28, 65, 24);
    if (main.browserPane) {
        main.browserPane->Move(ListArea(window));
    }
    LayOutLists(main);
}

void PaintMainBackdrop(platform::gfx::Graphics& g, platform::gfx::Surface&, int width, int height) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    toolkit::FillGradientRect(g, {0, h - 38, w, 40}, 0x96FFFFFF, 0x64FFFFFF, 1);
    toolkit::FillGradientRect(g, {0, 0, w, 100}, 0x32FFFFFF, 0x00FFFFFF, 1);
    toolkit::FillSolidRect(g, {20, 35, w - 185, 32}, toolkit::ArgbFromRgb(kPanelColour));
}

}  // namespace app
