/*
 * Checks the two writers on real files in a temporary folder. WriteIntoPrivateFolder creates
 * missing folders for the owner alone and writes one plain name inside the folder.
 * WriteFileNoFollow writes to the path as given. Both replace an existing regular file, and both
 * fail rather than follow a link or write into a pipe or folder. Each test first makes a victim
 * file beside its folders, so every case can check that nothing outside them changed.
 */
#include "app/domain/SafeFileWrite.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/support/TempPath.h"

namespace app::domain {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes for comparison.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SafeFileWriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(base_);
        std::ofstream(Victim()) << "the user's own file";
    }
    void TearDown() override { fs::remove_all(base_); }

    // A file outside the seed folders that nothing may change.
    fs::path Victim() const { return base_ / "victim"; }
    bool VictimIntact() const { return Read(Victim()) == "the user's own file"; }

    // lstat reports the entry itself rather than a link's target, and only the permission bits are
    // kept.
    static mode_t Mode(const fs::path& path) {
        struct stat info {};
        lstat(path.c_str(), &info);
        return info.st_mode & 07777;
    }

    const fs::path base_ = testsupport::TempPath("safe-file-write");
};

TEST_F(SafeFileWriteTest, MakesTheMissingFoldersForTheUserAloneAndReplacesTheFile) {
    const fs::path folder = base_ / "share" / "searcher" / "qsed";
    // Under umask 022, a folder asked for with mode 0777 would come out 0755, so getting 0700
    // shows the writer asks for owner-only folders itself.
    const mode_t oldMask = umask(022);
    EXPECT_TRUE(WriteIntoPrivateFolder(folder, "a.qsed", "first, longer text"));
    umask(oldMask);
    for (const fs::path& made : {base_ / "share", base_ / "share" / "searcher", folder}) {
        EXPECT_EQ(Mode(made), 0700u) << made;
    }
    // The second, shorter text must replace the first entirely, with no tail of the longer text
    // left behind.
    EXPECT_TRUE(WriteIntoPrivateFolder(folder, "a.qsed", "second"));
    EXPECT_EQ(Read(folder / "a.qsed"), "second");
    EXPECT_EQ(Mode(folder / "a.qsed"), 0644u);
    // A folder that is there already keeps its mode.
    fs::create_directory(base_ / "open");
    // fs::perms::all makes this folder 0777, so any tightening by the writer would show.
    fs::permissions(base_ / "open", fs::perms::all);
    EXPECT_TRUE(WriteIntoPrivateFolder(base_ / "open", "b.bsed", "x"));
    EXPECT_EQ(Mode(base_ / "open"), 0777u);
}

// What lies at the seed file's place or the folder's, put there by another program or another
// user, never redirects the write: the call fails, and nothing outside changes.
TEST_F(SafeFileWriteTest, NeverWritesThroughALinkOrIntoAnythingButAFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> arrange;
    };
    const Case cases[] = {
        {"a link to another file at the file's place",
         [&](const fs::path& folder) { fs::create_symlink(Victim(), folder / "a.qsed"); }},
        {"a link to nowhere at the file's place",
         [&](const fs::path& folder) {
             fs::create_symlink(base_ / "created-through-link", folder / "a.qsed");
         }},
        {"a pipe at the file's place",
         [&](const fs::path& folder) { mkfifo((folder / "a.qsed").c_str(), 0600); }},
        {"a folder at the file's place",
         [&](const fs::path& folder) { fs::create_directory(folder / "a.qsed"); }},
    };
    // Each case gets a fresh folder and removes it afterwards, so what one case arranged cannot
    // affect the next.
    for (const Case& c : cases) {
        const fs::path folder = base_ / "qsed";
        fs::create_directory(folder);
        c.arrange(folder);
        EXPECT_FALSE(WriteIntoPrivateFolder(folder, "a.qsed", "seed")) << c.what;
        EXPECT_FALSE(WriteFileNoFollow(folder / "a.qsed", "seed")) << c.what;
        EXPECT_TRUE(VictimIntact()) << c.what;
        // A link pointing nowhere must not lead to a file being created at its target.
        EXPECT_FALSE(fs::exists(base_ / "created-through-link")) << c.what;
        fs::remove_all(folder);
    }
}

TEST_F(SafeFileWriteTest, TheFolderMustBeAFolderNotALink) {
    fs::create_directory(base_ / "elsewhere");
    fs::create_directory_symlink(base_ / "elsewhere", base_ / "qsed");
    EXPECT_FALSE(WriteIntoPrivateFolder(base_ / "qsed", "a.qsed", "seed"));
    // The folder link points at an empty folder; that it is still empty shows nothing was written
    // through the link.
    EXPECT_TRUE(fs::is_empty(base_ / "elsewhere"));
    std::ofstream(base_ / "bdhd") << "a file";
    // A regular file where the folder should be is refused and keeps its content.
    EXPECT_FALSE(WriteIntoPrivateFolder(base_ / "bdhd", "a.bsed", "seed"));
    EXPECT_EQ(Read(base_ / "bdhd"), "a file");
}

TEST_F(SafeFileWriteTest, OnlyAPlainNameIsWrittenInsideTheFolder) {
    // Empty names, dot names and names containing a slash are each refused, and the victim beside
    // the folder stays as it was.
    for (const char* name : {"", ".", "..", "../victim", "a/b"}) {
        EXPECT_FALSE(WriteIntoPrivateFolder(base_ / "qsed", name, "seed")) << name;
    }
    EXPECT_TRUE(VictimIntact());
}

// Another user's folder or file in the seed folder's place (only the superuser can set this up).
TEST_F(SafeFileWriteTest, AnotherUsersFolderOrFileIsRefused) {
    const passwd* nobody = getpwnam("nobody");
    // Handing a folder to another account needs the superuser, so without it, or without the
    // nobody account, the test is skipped rather than failed.
    if (geteuid() != 0 || nobody == nullptr) {
        GTEST_SKIP() << "needs the superuser and the account nobody";
    }
    const fs::path theirs = base_ / "theirs";
    fs::create_directory(theirs);
    ASSERT_EQ(chown(theirs.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    EXPECT_FALSE(WriteIntoPrivateFolder(theirs, "a.qsed", "seed"));
    EXPECT_FALSE(fs::exists(theirs / "a.qsed"));

    const fs::path ours = base_ / "ours";
    fs::create_directory(ours);
    std::ofstream(ours / "a.qsed") << "their seed";
    ASSERT_EQ(chown((ours / "a.qsed").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    // The folder is ours but the file belongs to nobody; the write is refused and their content
    // stays.
    EXPECT_FALSE(WriteIntoPrivateFolder(ours, "a.qsed", "seed"));
    EXPECT_EQ(Read(ours / "a.qsed"), "their seed");
}

TEST_F(SafeFileWriteTest, SaveAsWritesWhereTheUserChose) {
    const fs::path chosen = base_ / "chosen.bsed";
    EXPECT_TRUE(WriteFileNoFollow(chosen, "longer first text"));
    // Writing the shorter text second checks that the earlier, longer content is fully replaced.
    EXPECT_TRUE(WriteFileNoFollow(chosen, "seed"));
    EXPECT_EQ(Read(chosen), "seed");
    // WriteFileNoFollow creates no folders, so a missing folder makes the write fail.
    EXPECT_FALSE(WriteFileNoFollow(base_ / "no such folder" / "a.bsed", "seed"));
}

}  // namespace
}  // namespace app::domain
