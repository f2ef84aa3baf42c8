#include "app/domain/SeedLocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/TempPath.h"

namespace app::domain {
namespace {

namespace fs = std::filesystem;

// A variable of the environment, put back as it was when the test ends.
class SavedVariable {
  public:
    explicit SavedVariable(const char* name) : name_(name) {
        const char* value = std::getenv(name);
        if (value) {
            value_ = value;
        }
    }
    ~SavedVariable() { value_ ? setenv(name_, value_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> value_;
};

class SeedLocationTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(base_); }
    void TearDown() override { fs::remove_all(base_); }

    SavedVariable home_{"HOME"};
    SavedVariable dataHome_{"XDG_DATA_HOME"};

    const fs::path base_ = testsupport::TempPath("seed-location");
};

TEST_F(SeedLocationTest, PutsEachPlayersSeedInItsFolder) {
    EXPECT_EQ(SeedFilePath(Player::kQvod, base_, "qvod://1|H|第1集.rmvb|"),
              base_ / "qsed" / "第1集.rmvb.qsed");
    EXPECT_EQ(SeedFilePath(Player::kBaidu, base_, "bdhd://1|H|第1集.rmvb|"),
              base_ / "bdhd" / "第1集.rmvb.bsed");
    EXPECT_EQ(SeedFileName(Player::kQvod, "qvod://1|H|a/b|"), "a_b.qsed");
}

TEST_F(SeedLocationTest, NeedsALinkOfThePlayer) {
    EXPECT_FALSE(SeedFilePath(Player::kQvod, base_, "bdhd://1|H|n|"));
    EXPECT_FALSE(SeedFilePath(Player::kBaidu, base_, "无法读取X 的视频列表...请稍后再试"));
    EXPECT_FALSE(SeedFileName(Player::kQvod, "qvod://1|H"));
}

// Whatever name the network sends, the seed file is written directly inside the player's folder.
TEST_F(SeedLocationTest, AHostileNameStaysInsideTheFolder) {
    const std::string names[] = {"..",
                                 ".",
                                 "../../../../tmp/x",
                                 "/etc/passwd",
                                 "..\\..\\x",
                                 "a\r\n../b",
                                 std::string(1000, '.') + "/x",
                                 std::string(300, 'n') + "/../../y",
                                 std::string("..\0/x", 5),
                                 "\xE2\x80\xAE../gpj",
                                 ""};
    for (Player player : {Player::kQvod, Player::kBaidu}) {
        const fs::path folder = SeedFolder(player, base_);
        fs::create_directories(folder);
        for (const std::string& name : names) {
            const std::string link = std::string(LinkPrefix(player)) + "1|H|" + name + "|";
            const std::optional<fs::path> path = SeedFilePath(player, base_, link);
            ASSERT_TRUE(path) << name;
            EXPECT_EQ(path->parent_path(), folder) << name;
            EXPECT_EQ(path->lexically_normal().parent_path(), folder.lexically_normal()) << name;
            EXPECT_LE(path->filename().string().size(), 255u) << name;
            std::ofstream(*path) << "seed";
            EXPECT_TRUE(fs::is_regular_file(*path)) << name;
        }
    }
    fs::remove_all(base_ / "qsed");
    fs::remove_all(base_ / "bdhd");
    EXPECT_TRUE(fs::is_empty(base_));  // nothing was written anywhere else under the base
}

TEST_F(SeedLocationTest, TheProgramFolderWhenItIsWritable) {
    EXPECT_EQ(SeedBaseFolder(base_), base_);
}

// After "cmake --install --prefix ~/.local" the program's folder is writable, but it belongs to the
// installation: an installed program keeps its seed files in the user's data folder.
TEST_F(SeedLocationTest, TheUserDataFolderForAnInstalledProgram) {
    setenv("XDG_DATA_HOME", (base_ / "data").c_str(), 1);
    for (const fs::path& installed : {base_ / "lib" / "searcher", base_ / "lib" / "searcher" / ""}) {
        fs::create_directories(installed);
        EXPECT_EQ(SeedBaseFolder(installed), base_ / "data" / "searcher") << installed;
    }
    // A build tree's folder, or another folder of that name, is the program's own.
    for (const fs::path& built : {base_ / "build" / "release" / "app", base_ / "searcher", base_ / "lib"}) {
        fs::create_directories(built);
        EXPECT_EQ(SeedBaseFolder(built), built) << built;
    }
}

TEST_F(SeedLocationTest, TheUserDataFolderWhenTheProgramFolderIsNotWritable) {
    const fs::path missing = base_ / "no such program folder";
    setenv("XDG_DATA_HOME", (base_ / "data").c_str(), 1);
    EXPECT_EQ(SeedBaseFolder(missing), base_ / "data" / "searcher");

    setenv("XDG_DATA_HOME", "relative/data", 1);
    setenv("HOME", (base_ / "home").c_str(), 1);
    EXPECT_EQ(SeedBaseFolder(missing), base_ / "home" / ".local" / "share" / "searcher");

    // Without a usable HOME the account's home folder stands in: never a path relative to the
    // current folder.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "relative/home", 1);
    EXPECT_TRUE(SeedBaseFolder(missing).is_absolute());
    unsetenv("HOME");
    EXPECT_TRUE(SeedBaseFolder(missing).is_absolute());
}

}  // namespace
}  // namespace app::domain
