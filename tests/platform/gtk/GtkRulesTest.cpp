// The GTK backend's pure rules: save dialog filters and the default extension, wheel notches from
// smooth scrolling, the rows of a rounded region, key codes, and where the browser pane may go.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include "platform/gtk/KeyCodes.h"
#include "platform/gtk/PanePolicy.h"
#include "platform/gtk/RegionRows.h"
#include "platform/gtk/SaveDialogRules.h"
#include "platform/gtk/WheelNotches.h"

namespace platform::gtk {
namespace {

TEST(SaveDialogRules, AddsTheDefaultExtensionOnlyToANameWithoutOne) {
    const struct {
        const char* path;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"/home/a/seed", ".qsed", "/home/a/seed.qsed"},
        {"/home/a/seed", "bsed", "/home/a/seed.bsed"},
        {"/home/a/seed.qsed", ".qsed", "/home/a/seed.qsed"},
        {"/home/a/寒江 CD1.avi", ".qsed", "/home/a/寒江 CD1.avi"},
        {"/home/a.b/seed", ".qsed", "/home/a.b/seed.qsed"},
        {"/home/a/seed", "", "/home/a/seed"},
        {"/home/a/", ".qsed", "/home/a/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithDefaultExtension(c.path, c.extension), c.expected) << c.path << " " << c.extension;
    }
}

TEST(SaveDialogRules, ReadsFilterPairs) {
    const std::vector<FileFilter> filters = ParseFilter("快播种子文件|*.qsed|All|*.a;*.b|Empty||dangling");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].name, "快播种子文件");
    EXPECT_EQ(filters[0].patterns, std::vector<std::string>{"*.qsed"});
    EXPECT_EQ(filters[1].patterns, (std::vector<std::string>{"*.a", "*.b"}));
    EXPECT_TRUE(ParseFilter("").empty());
}

TEST(PanePolicy, ThePaneStaysOnItsHomeOriginAndHandsTheUsersClicksAwayToTheBrowser) {
    const std::string home = "http://127.0.0.1:18086//Software/Search/1.html";
    constexpr PaneAction kLoad = PaneAction::kLoad;
    constexpr PaneAction kBrowser = PaneAction::kOpenInBrowser;
    constexpr PaneAction kRefuse = PaneAction::kRefuse;
    const struct {
        const char* address;
        bool userGesture;
        bool redirect;
        PaneAction expected;
    } cases[] = {
        // The service's own host, however the pane got there.
        {"http://127.0.0.1:18086/microblog.html", false, false, kLoad},
        {"http://127.0.0.1:18086/page?a=1#top", true, false, kLoad},
        {"http://127.0.0.1:18086/moved", false, true, kLoad},
        {"HTTP://127.0.0.1:18086/", false, false, kLoad},
        // Another host, another port or another scheme is another origin.
        {"http://example.org/", true, false, kBrowser},
        {"https://127.0.0.1:18086/", true, false, kBrowser},
        {"http://127.0.0.1:18087/", true, false, kBrowser},
        {"http://localhost:18086/", true, false, kBrowser},
        {"http://example.org/", false, false, kRefuse},  // a script or a frame on its own
        {"http://example.org/", true, true, kRefuse},    // a redirect, even of the user's click
        // Nothing but http(s), clicked or not.
        {"file:///etc/passwd", true, false, kRefuse},
        {"file:///etc/passwd", false, false, kRefuse},
        {"data:text/html,<p>x</p>", true, false, kRefuse},
        {"javascript:alert(1)", true, false, kRefuse},
        {"qvod://1|H|a.avi|", true, false, kRefuse},
        {"ftp://127.0.0.1:18086/", true, false, kRefuse},
        {"about:blank", false, false, kRefuse},
        {"http:///no-host", true, false, kRefuse},
        {"", true, false, kRefuse},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecidePaneNavigation(home, {c.address, c.userGesture, c.redirect}), c.expected)
            << c.address << " gesture " << c.userGesture << " redirect " << c.redirect;
    }
    // The default port is the same port, written or not.
    EXPECT_EQ(DecidePaneNavigation("http://a.example/", {"http://a.example:80/b"}), kLoad);
    EXPECT_EQ(DecidePaneNavigation("https://a.example/", {"https://A.EXAMPLE:443/b"}), kLoad);
    // A home that is not an http(s) address has no origin to stay on.
    EXPECT_EQ(DecidePaneNavigation("file:///tmp/start.html", {"file:///tmp/start.html"}), kRefuse);
}

TEST(PanePolicy, OnlyRepliesMeantToBeShownInlineAreShown) {
    EXPECT_TRUE(ShowsInline(""));
    EXPECT_TRUE(ShowsInline("inline"));
    EXPECT_TRUE(ShowsInline(" INLINE ; filename=\"a.html\""));
    EXPECT_FALSE(ShowsInline("attachment"));
    EXPECT_FALSE(ShowsInline("attachment; filename=\"notes.txt\""));
    EXPECT_FALSE(ShowsInline("ATTACHMENT;filename=.bash_aliases"));
    EXPECT_FALSE(ShowsInline("form-data; name=x"));
    EXPECT_FALSE(ShowsInline("inline2"));
    EXPECT_FALSE(ShowsInline("inlin"));
    EXPECT_TRUE(ShowsInline(";filename=a"));  // no type: shown, as a reply without the header
}

TEST(WheelNotches, SmoothDeltasAddUpToWholeNotches) {
    WheelNotches wheel;
    EXPECT_EQ(wheel.AddSmooth(0.4), 0);
    EXPECT_EQ(wheel.AddSmooth(0.4), 0);
    EXPECT_EQ(wheel.AddSmooth(0.4), -120);  // 1.2 steps towards the user: one notch down
    EXPECT_EQ(wheel.AddSmooth(-2.3), 240);  // from -0.2 left over to +2.1
    EXPECT_EQ(wheel.AddSmooth(3.0), -240);  // from +0.1 to -2.9
    // A mouse wheel step is one notch whatever was left over.
    EXPECT_EQ(wheel.AddSmooth(-0.9), 0);
    EXPECT_EQ(wheel.AddStep(false), -120);
    EXPECT_EQ(wheel.AddSmooth(-0.2), 0);
}

TEST(RegionRows, EveryRowIsTheRunOfPixelsTheRegionHolds) {
    const ui::RoundRectRegion region{{0, 0, 21, 11}, 5, 5};
    const std::vector<ui::Rect> rows = RegionRows(region);
    ASSERT_EQ(rows.size(), 10u);  // the last row lies outside, as the region leaves it out
    for (const ui::Rect& row : rows) {
        for (int x = -1; x <= 21; ++x) {
            EXPECT_EQ(region.Contains({x, row.top}), x >= row.left && x < row.right) << x << "," << row.top;
        }
    }
    EXPECT_GT(rows.front().left, 0);  // the corner is cut
    EXPECT_EQ(rows[5].left, 0);
    EXPECT_EQ(rows[5].right, 20);
}

TEST(KeyCodes, KeysTheProgramLooksAt) {
    const struct {
        unsigned keyval;
        int key;
    } cases[] = {
        {GDK_KEY_Return, 13}, {GDK_KEY_KP_Enter, 13},    {GDK_KEY_Down, 40},   {GDK_KEY_Up, 38},
        {GDK_KEY_Left, 37},   {GDK_KEY_Right, 39},       {GDK_KEY_Delete, 46}, {GDK_KEY_c, 'C'},
        {GDK_KEY_V, 'V'},     {GDK_KEY_5, '5'},          {GDK_KEY_Escape, 27}, {GDK_KEY_F5, 0},
        {GDK_KEY_Tab, 9},     {GDK_KEY_ISO_Left_Tab, 9}, {GDK_KEY_space, 32},  {GDK_KEY_Home, 36},
        {GDK_KEY_Menu, 93},   {GDK_KEY_F4, 115},         {GDK_KEY_F10, 121},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VirtualKeyOf(c.keyval), c.key) << c.keyval;
    }
}

}  // namespace
}  // namespace platform::gtk
