/*
 * Checks DataFolder against real files: where the folder is, how files are written, read, resolved
 * and removed, and what each failure leaves behind. DataFolder is called through static functions
 * that share one current path, so a test first fixes that path, through SetPath, environment
 * variables or a ScratchDataFolder. Files are then prepared or inspected through the scratch
 * folder's own Read, Write and List, which keeps the check apart from the calls under test.
 * LogCapture counts the errors logged during its lifetime, so it is created after the setup and
 * before the calls being judged.
 */
#include "Engine/Storage/DataFolder.h"

#include "Tests/Support/EnvVar.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace Engine {
namespace {

using Testing::EnvVar;
using Testing::LogCapture;
using Testing::ScratchDataFolder;
using Testing::ScratchFolder;
namespace fs = std::filesystem;

std::string AsString(const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

TEST(DataFolderTests, DefaultPathFollowsEnvironmentInOrderAndIsCreated) {
    ScratchFolder root;
    struct Case {
        std::optional<std::string> dataDir, xdg, home;
        std::string expected;  // relative to root
    };
    const std::string r = root.Path().string();
    // The order is ZUV_DATA_DIR, then XDG_DATA_HOME, then HOME. An empty variable counts as unset,
    // and a relative XDG path is passed over: "relative/xdg" with HOME at r/home gives
    // r/home/.local/share/zuv. Only the first variable is used as it stands; the other two get a
    // "zuv" folder below them. The homes differ between rows so that a folder created by an
    // earlier row cannot satisfy a later one.
    const Case cases[] = {
        {r + "/data", r + "/xdg", r + "/home", "data"},
        {"", r + "/xdg", r + "/home", "xdg/zuv"},
        {std::nullopt, r + "/xdg", r + "/home", "xdg/zuv"},
        {std::nullopt, "relative/xdg", r + "/home", "home/.local/share/zuv"},
        {std::nullopt, "", r + "/home2", "home2/.local/share/zuv"},
        {std::nullopt, std::nullopt, r + "/home3", "home3/.local/share/zuv"},
    };
    // A path set earlier would win over every variable, so it is cleared before the environment is
    // tried.
    DataFolder::SetPath({});
    for (const Case& c : cases) {
        EnvVar dataDir("ZUV_DATA_DIR", c.dataDir);
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        std::string expected = (root.Path() / c.expected).string();
        EXPECT_EQ(DataFolder::Path(), expected);
        EXPECT_TRUE(fs::is_directory(expected)) << expected;
    }
}

TEST(DataFolderTests, SetPathOverridesAndEmptyRestoresDefault) {
    ScratchFolder root;
    // The default lies beside the custom path, not at it, so the two expectations below cannot be
    // met by the same answer.
    EnvVar dataDir("ZUV_DATA_DIR", (root.Path() / "default").string());
    DataFolder::SetPath((root.Path() / "custom").string());
    EXPECT_EQ(DataFolder::Path(), (root.Path() / "custom").string());
    DataFolder::SetPath({});
    EXPECT_EQ(DataFolder::Path(), (root.Path() / "default").string());
}

TEST(DataFolderTests, WriteReplaceAndReadBack) {
    ScratchDataFolder folder;
    // The zero bytes catch a write or read that stops at the first nul, and 0xff catches any
    // treatment of the bytes as text.
    const std::vector<uint8_t> binary = {0x00, 0xff, 0x10, 0x00, 0x7f};
    ASSERT_TRUE(DataFolder::WriteFileAtomic(folder / "blob.bin", binary));
    EXPECT_EQ(DataFolder::ReadFile(folder / "blob.bin"), binary);

    ASSERT_TRUE(DataFolder::WriteFileAtomic(folder / "blob.bin", std::string_view("replaced")));
    EXPECT_EQ(DataFolder::ReadText(folder / "blob.bin"), "replaced");

    // An empty file is still a file: reading it gives an empty string, not the empty optional that
    // stands for a missing one.
    ASSERT_TRUE(DataFolder::WriteFileAtomic(folder / "blob.bin", std::string_view()));
    EXPECT_EQ(DataFolder::ReadText(folder / "blob.bin"), "");
    // Three writes to one name must leave one entry, which also shows that no temporary file stays
    // after success.
    EXPECT_EQ(folder.List(), std::vector<std::string>{"blob.bin"});
}

TEST(DataFolderTests, RelativePathsLiveInsideTheDataFolderAndParentsAreCreated) {
    ScratchDataFolder folder;
    // Neither "deep" nor "deep/er" exists yet, so the write has to make both.
    ASSERT_TRUE(DataFolder::WriteFileAtomic("deep/er/note.txt", std::string_view("hi")));
    EXPECT_EQ(folder.Read("deep/er/note.txt"), "hi");
    EXPECT_TRUE(DataFolder::Exists("deep/er/note.txt"));
    EXPECT_EQ(DataFolder::ReadText("deep/er/note.txt"), "hi");
    EXPECT_EQ(DataFolder::Resolve("deep/er/note.txt"), folder / "deep/er/note.txt");
}

TEST(DataFolderTests, LargeContentRoundTrips) {
    ScratchDataFolder folder;
    // 3145745 bytes: the odd 17 at the end leaves a short last piece for any copy done in
    // power-of-two blocks.
    std::vector<uint8_t> big(3 * 1024 * 1024 + 17);
    // 131 is odd, so the pattern runs through all 256 byte values before repeating (7, 138, 13,
    // ...). A lost or shifted piece would therefore show up unless it moved the data by a multiple
    // of 256.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 131 + 7);
    ASSERT_TRUE(DataFolder::WriteFileAtomic("big.bin", big));
    EXPECT_EQ(DataFolder::ReadFile("big.bin"), big);
}

TEST(DataFolderTests, NewFilesArePrivateAndReplacedFilesKeepTheirMode) {
    ScratchDataFolder folder;
    ASSERT_TRUE(DataFolder::WriteFileAtomic("new.txt", std::string_view("a")));
    // The mask drops the set-id and sticky bits, leaving the nine access bits to compare with
    // 0600.
    EXPECT_EQ(fs::status(folder / "new.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    folder.Write("shared.txt", "old");
    // Mode 0644 differs from the 0600 of a new file, so a replacement that forgot to carry the old
    // mode over would be seen.
    fs::permissions(folder / "shared.txt", fs::perms::owner_read | fs::perms::owner_write |
                                               fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(DataFolder::WriteFileAtomic("shared.txt", std::string_view("new")));
    EXPECT_EQ(
        fs::status(folder / "shared.txt").permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// Each failure must leave the old file as it was, log an error and leave no temporary behind.
TEST(DataFolderTests, FailedWritesKeepOldContentAndLeaveNoTemporaryFiles) {
    struct Case {
        const char* name;
        const char* target;
    };
    const Case cases[] = {
        {"parent is a file", "plain/child.txt"},
        {"target is a folder", "folder"},
        {"path names a folder", "sub/"},
        {"empty path", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDataFolder folder;
        folder.Write("plain", "old plain");
        folder.Write("folder/inside.txt", "old inside");
        folder.Write("sub/x", "x");
        // Taken after the setup and before the write, so any entry that differs later was left by
        // the failed write.
        const auto before = folder.List();
        LogCapture log;
        EXPECT_FALSE(DataFolder::WriteFileAtomic(c.target, std::string_view("new")));
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_EQ(folder.Read("plain"), "old plain");
        EXPECT_EQ(folder.Read("folder/inside.txt"), "old inside");
        EXPECT_EQ(folder.List(), before);
        // The subfolders are listed as well, because a temporary file could have been placed next
        // to the target instead of at the top.
        EXPECT_EQ(folder.List("folder"), std::vector<std::string>{"inside.txt"});
        EXPECT_EQ(folder.List("sub"), std::vector<std::string>{"x"});
    }
}

TEST(DataFolderTests, WriteIntoReadOnlyFolderFailsAndKeepsOldContent) {
    ScratchDataFolder folder;
    folder.Write("locked/value.txt", "old");
    // Mode 0755 lets a process with another user id pass through the scratch folder; without it
    // the child below could fail before reaching "locked".
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    // Mode 0555 allows entering and reading but not creating entries. The child's exit code tells
    // the outcomes apart: 0 for a refused write with one error, 1 for any other result, 2 if it
    // could not give up root.
    fs::permissions(folder.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                                  fs::perms::group_read | fs::perms::group_exec |
                                                  fs::perms::others_read | fs::perms::others_exec);
    // Root ignores folder permissions, so the write runs in a child that has given them up.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
            LogCapture log;
            bool written = DataFolder::WriteFileAtomic("locked/value.txt", std::string_view("new"));
            std::_Exit(!written && log.Errors() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "temporary file");
    // Entries in a folder can be deleted only while it is writable, so write access comes back
    // here. The child changed its user id in its own process, so this one still has its rights.
    fs::permissions(folder.Path() / "locked", fs::perms::owner_all);
    EXPECT_EQ(folder.Read("locked/value.txt"), "old");
    EXPECT_EQ(folder.List("locked"), std::vector<std::string>{"value.txt"});
}

TEST(DataFolderTests, ReadingAMissingFileIsQuietAndAFolderIsAnError) {
    ScratchDataFolder folder;
    folder.Write("plain", "x");
    LogCapture log;
    EXPECT_EQ(DataFolder::ReadFile("missing.bin"), std::nullopt);
    // "plain" is a file, so the system reports a different error here than for a plain missing
    // name; both count as missing and stay quiet.
    EXPECT_EQ(DataFolder::ReadText("plain/below"), std::nullopt);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_FALSE(DataFolder::Exists("missing.bin"));

    fs::create_directory(folder.Path() / "dir");
    // The folder exists, so unlike a missing file this read has to log an error.
    EXPECT_EQ(AsString(DataFolder::ReadFile("dir")), "<none>");
    EXPECT_EQ(log.Errors(), 1);
}

TEST(DataFolderTests, RemoveDeletesFilesOnly) {
    ScratchDataFolder folder;
    folder.Write("a.txt", "a");
    folder.Write("dir/b.txt", "b");
    LogCapture log;
    EXPECT_TRUE(DataFolder::Remove("a.txt"));
    EXPECT_FALSE(DataFolder::Exists("a.txt"));
    // Removing a file that is already gone returns false but logs nothing.
    EXPECT_FALSE(DataFolder::Remove("a.txt"));
    EXPECT_EQ(log.Errors(), 0);

    EXPECT_FALSE(DataFolder::Remove("dir"));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(folder.Read("dir/b.txt"), "b");
}

}  // namespace
}  // namespace Engine
