// The program on a screen of scale 2, driven through the scenario runner: it works in the same
// logical pixels, draws them in device pixels, and draws the same window whether it starts on the
// dense screen or moves there.
#include "platform/gfx/Image.h"
#include "tests/app/scenario/ScenarioFixture.h"
#include "tests/support/DensityChecks.h"

namespace scenario_testing {
namespace {

using searchd::Operation;

constexpr char kFilms[] = "12$$A$RU$trailing\r\n13$$B$RU$more\r\n14$$C";
constexpr char kEpisodes[] = "qvod://1048576|H1|one.rmvb|$$qvod://1000|H2|two.rmvb|<zy>cast";

class DensityScenarioTest : public ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        service.SetResult(Operation::kSearchVod, "西游", kFilms);
        service.SetResult(Operation::kGetVodAndZhuyan, "12", kEpisodes);
    }

    // Starts, searches, lists the first film and moves the mouse out of the lists.
    static std::string StartAndList() {
        return "start\nfocus keyword\ntype 西游\nkey Enter\nclick 100 " + std::to_string(RowY(1)) +
               "\nmove 400 60\nwait 2000\n";
    }

    // The window's device pixels after the script, as the screenshot at its end holds them.
    platform::gfx::Surface Shot(const std::string& script, const std::string& name) {
        const std::string path = (Folder() / name).string();
        Run(script + "screenshot " + path + "\n");
        const std::unique_ptr<platform::gfx::Image> image = platform::gfx::Image::LoadFile(path);
        EXPECT_NE(image, nullptr);
        return image ? image->Frame() : platform::gfx::Surface(0, 0);
    }
};

bool SamePixels(const platform::gfx::Surface& a, const platform::gfx::Surface& b) {
    return a.DeviceWidth() == b.DeviceWidth() && a.DeviceHeight() == b.DeviceHeight() &&
           std::equal(a.Pixels(), a.Pixels() + a.DeviceWidth() * a.DeviceHeight(), b.Pixels());
}

TEST_F(DensityScenarioTest, ClicksAndPlacesStayInLogicalPixels) {
    const Json state = State(Run("scale 2\n" + StartAndList() + "dump\n"));
    EXPECT_EQ(state["films"]["rect"], Json::parse("[2,101,250,385]"));
    EXPECT_EQ(state["films"]["selected"], 1);
    EXPECT_EQ(state["episodes"]["rows"], Json::parse(R"([
        ["第1集","1MB","qvod://1048576|H1|one.rmvb|"],
        ["第2集","0MB","qvod://1000|H2|two.rmvb|"]])"));
}

// The window at scale 2 is 1370 x 1050 device pixels. Fills cover whole logical pixels with the
// colours they have at scale 1; texts are drawn at device resolution.
TEST_F(DensityScenarioTest, TheWindowIsDrawnInDevicePixels) {
    const platform::gfx::Surface shot = Shot("scale 2\n" + StartAndList(), "dense.png");
    ASSERT_EQ(shot.Width(), 1370);
    ASSERT_EQ(shot.Height(), 1050);
    struct Fact {
        const char* what;
        int x;
        int y;
        std::uint32_t argb;
    };
    const Fact facts[] = {
        {"rounded corner left out", 0, 0, 0x00000000},
        {"skin colour under the top band", 600, 90, 0xFF479EDF},
        {"keyword panel", 100, 50, 0xFFEBF4FC},
        {"selected film row", 150, RowY(1) - 3, 0xFFA4D3FA},
        {"empty part of the film list", 150, 300, 0xFFD6EAF8},
        {"empty part of the episode list", 400, 300, 0xFFD6EAF8},
    };
    for (const Fact& fact : facts) {
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                EXPECT_EQ(shot.Pixel(2 * fact.x + dx, 2 * fact.y + dy), fact.argb) << fact.what;
            }
        }
    }
    platform::gfx::Surface dense(685, 525, 2);
    std::copy_n(shot.Pixels(), 1370 * 1050, dense.Pixels());
    const struct {
        const char* what;
        int left, top, width, height;
    } texts[] = {
        {"title", 26, 6, 150, 17}, {"episode row", 262, RowY(1) - 7, 40, 14}, {"status", 5, 500, 200, 20}};
    for (const auto& text : texts) {
        const testing_support::InkOfBlocks ink = testing_support::ReadInk(
            dense, text.left, text.top, text.width, text.height, dense.Pixel(text.left, text.top));
        EXPECT_GT(ink.inked, 20) << text.what;
        EXPECT_GT(ink.split * 2, ink.inked) << text.what << ": edges run inside logical pixels";
    }
}

// Moving to a screen of another scale draws the whole window again at that scale: what it shows
// then does not depend on the scale the program started at.
TEST_F(DensityScenarioTest, MovingBetweenScalesRedrawsTheWholeWindow) {
    const platform::gfx::Surface startedDense =
        Shot("scale 2\n" + StartAndList() + "scale 1\nscale 2\nwait 1000\n", "started-dense.png");
    const platform::gfx::Surface movedDense =
        Shot(StartAndList() + "scale 2\nwait 1000\n", "moved-dense.png");
    ASSERT_EQ(movedDense.Width(), 1370);
    EXPECT_TRUE(SamePixels(startedDense, movedDense));

    const platform::gfx::Surface startedOrdinary =
        Shot(StartAndList() + "scale 2\nscale 1\nwait 1000\n", "started-ordinary.png");
    const platform::gfx::Surface movedBack =
        Shot("scale 2\n" + StartAndList() + "scale 1\nwait 1000\n", "moved-back.png");
    ASSERT_EQ(movedBack.Width(), 685);
    EXPECT_TRUE(SamePixels(startedOrdinary, movedBack));
}

}  // namespace
}  // namespace scenario_testing
