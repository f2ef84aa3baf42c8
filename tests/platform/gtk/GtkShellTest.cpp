// Opening a file with the desktop's default program through GIO, against a desktop of the test's
// own: the system's MIME database, the seed file types as the package installs them, and programs
// registered by desktop files that write down what they were asked to open. GIO reads the MIME
// database and the desktop files once a process: each test runs in a process of its own, as ctest
// runs them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/gtk/GtkWindowSystem.h"
#include "tests/platform/gtk/SharedDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempPath.h"
#include "tests/support/VirtualDisplay.h"

namespace platform::gtk {
namespace {

namespace fs = std::filesystem;
using testsupport::RunCommand;
using ui::OpenResult;

class GtkShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testsupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        // GIO reads the MIME database and the desktop files once, at their first use: the
        // environment is set before the window system starts.
        fs::create_directories(root_ / "data" / "mime" / "packages");
        fs::create_directories(root_ / "data" / "applications");
        fs::create_directories(root_ / "system");
        fs::create_directory_symlink("/usr/share/mime", root_ / "system" / "mime");
        fs::copy_file(SEARCHER_MIME_PACKAGE, root_ / "data" / "mime" / "packages" / "searcher.xml");
        ASSERT_EQ(testsupport::RunCommand("update-mime-database '" + (root_ / "data" / "mime").string() + "'")
                      .status,
                  0);
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        setenv("XDG_DATA_DIRS", (root_ / "system").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (root_ / "config").c_str(), 1);
        ASSERT_FALSE(SharedDisplay::Get().Name().empty()) << "Xvfb did not start";
    }

    // Starts the window system once the test has registered its programs.
    void Start() { system_ = SharedDisplay::StartWindowSystem(); }

    void TearDown() override { fs::remove_all(root_); }

    // A program for the MIME types that writes "NAME PATH" into the launch record when it is run.
    void Register(const std::string& name, const std::string& mimeTypes) {
        const fs::path program = root_ / (name + ".sh");
        std::ofstream(program) << "#!/bin/sh\necho \"" << name << " $1\" >> '" << Launches().string()
                               << "'\n";
        fs::permissions(program, fs::perms::owner_all);
        std::ofstream(root_ / "data" / "applications" / (name + ".desktop"))
            << "[Desktop Entry]\nType=Application\nName=" << name << "\nExec=" << program.string()
            << " %f\nMimeType=" << mimeTypes << "\n";
        // GIO finds the programs for a type in the folder's index.
        ASSERT_EQ(
            RunCommand("update-desktop-database '" + (root_ / "data" / "applications").string() + "'").status,
            0);
    }

    fs::path SeedFile(const std::string& name) {
        const fs::path path = root_ / name;
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qsed version=\"5.2.99.0\">"
                               "<entry><ref href=\"qvod://1|H|a.rmvb|\"/></entry></qsed>\r\n";
        return path;
    }

    fs::path Launches() const { return root_ / "launched"; }

    std::string ReadLaunches() const {
        std::ifstream in(Launches());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // What the registered programs were run with: once the launch record holds a whole line (at
    // most two seconds), or after a little while when none is expected.
    std::string LaunchRecord(bool expectOne) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(expectOne ? 2 : 0) +
                              std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < deadline &&
               !(expectOne && ReadLaunches().ends_with('\n'))) {
            system_->ProcessPendingMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return ReadLaunches();
    }

    const fs::path root_ = testsupport::TempPath("gtk-shell");
    std::unique_ptr<GtkWindowSystem> system_;
};

// Declared as sub-classes of XML, the seed files were opened by whatever edits XML or text (a
// terminal editor, failing for want of a terminal). Types of their own find no program, and the
// program can say so; the same XML in a file of its own type goes to the editor.
TEST_F(GtkShellTest, ASeedTypeWithoutAPlayerFindsNoProgramThoughXmlAndTextHaveOne) {
    Register("editor", "application/xml;text/xml;text/plain;application/octet-stream;");
    Start();
    EXPECT_EQ(system_->OpenWithDefaultProgram(SeedFile("a.qsed")), OpenResult::kNoProgram);
    EXPECT_EQ(system_->OpenWithDefaultProgram(SeedFile("b.bsed")), OpenResult::kNoProgram);
    EXPECT_EQ(LaunchRecord(false), "");
    const fs::path xml = SeedFile("c.xml");
    EXPECT_EQ(system_->OpenWithDefaultProgram(xml), OpenResult::kOpened);
    EXPECT_EQ(LaunchRecord(true), "editor " + xml.string() + "\n");
}

TEST_F(GtkShellTest, TheRegisteredPlayerOpensItsSeedFile) {
    Register("editor", "application/xml;text/plain;");
    Register("player", "application/x-qsed;");
    Start();
    const fs::path seed = SeedFile("第1集.rmvb.qsed");
    EXPECT_EQ(system_->OpenWithDefaultProgram(seed), OpenResult::kOpened);
    EXPECT_EQ(LaunchRecord(true), "player " + seed.string() + "\n");
}

TEST_F(GtkShellTest, AFileThatIsNotThereFailsToOpen) {
    Register("player", "application/x-qsed;");
    Start();
    EXPECT_EQ(system_->OpenWithDefaultProgram((root_ / "gone.qsed").string()), OpenResult::kFailed);
    EXPECT_EQ(LaunchRecord(false), "");
}

}  // namespace
}  // namespace platform::gtk
