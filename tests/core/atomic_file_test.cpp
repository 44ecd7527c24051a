#include "storage/atomic_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/temp_folder.h"

namespace zodiara {
namespace {

namespace fs = std::filesystem;
using AtomicFile = testing::TempFolder;

TEST_F(AtomicFile, SaveReplacesAnOlderFileAndLeavesNoTemporaryFile) {
    const auto path = PathOf("r.zdr");
    Put(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "new contents"));
    EXPECT_EQ(Contents(path), "new contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"r.zdr"});
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(AtomicFile, SaveThroughASymbolicLinkKeepsTheLink) {
    const auto target = PathOf("target.zdr");
    const auto link = PathOf("link.zdr");
    Put(target, "old");
    fs::create_symlink(target, link);
    ASSERT_TRUE(WriteFileAtomically(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(target), "new");
}

TEST_F(AtomicFile, FailedSaveNamesTheFileAndChangesNothing) {
    // Failures that hold for every user, root included.
    const auto folderAsTarget = PathOf("folder.zdr");
    fs::create_directory(folderAsTarget);
    Put(PathOf("folder.zdr/inside"), "keep");
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {PathOf("missing/r.zdr"), "No such file or directory"},
        {folderAsTarget, "Is a directory"},
        {"", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Status saved = WriteFileAtomically(c.path, "new");
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().message, "Cannot save \"" + c.path + "\": " + c.reason);
    }
    EXPECT_EQ(Contents(PathOf("folder.zdr/inside")), "keep");
    EXPECT_EQ(Names(), std::vector<std::string>{"folder.zdr"});
}

TEST_F(AtomicFile, FailedSaveOverAReadOnlyFileKeepsIt) {
    // Refused for every user, root included.
    const std::string old = std::string("old contents\r\n");
    const auto readOnlyFile = PathOf("locked.zdr");
    Put(readOnlyFile, old);
    ::chmod(readOnlyFile.c_str(), 0444);
    const Status saved = WriteFileAtomically(readOnlyFile, "new");
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message, "Cannot save \"" + readOnlyFile + "\": Permission denied");
    EXPECT_EQ(Contents(readOnlyFile), old);
    EXPECT_EQ(Names(), std::vector<std::string>{"locked.zdr"});
}

TEST_F(AtomicFile, FailedSaveInAWriteProtectedFolderKeepsTheOldFile) {
    if (!PermissionsBind()) GTEST_SKIP() << "permission bits do not stop this user (root)";

    const std::string old = std::string("old contents\r\n");
    const auto folder = PathOf("locked");
    fs::create_directory(folder);
    const auto inFolder = folder + "/r.zdr";
    Put(inFolder, old);
    ::chmod(folder.c_str(), 0555);
    const Status saved = WriteFileAtomically(inFolder, "new");
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message, "Cannot save \"" + inFolder + "\": Permission denied");
    EXPECT_EQ(Contents(inFolder), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace zodiara
