#include "storage/atomic_file.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/temp_folder.h"

namespace zodiara {
namespace {

namespace fs = std::filesystem;
using AtomicFile = testing::TempFolder;

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

TEST_F(AtomicFile, SaveReplacesAnOlderFileAndLeavesNoTemporaryFile) {
    const auto path = PathOf("r.zdr");
    Put(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "new contents"));
    EXPECT_EQ(Contents(path), "new contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"r.zdr"});
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
}

// The temporary file is hidden from file listings and private while it is being written,
// and gets the final mode only once it is complete: the old file's, or a new file's.
TEST_F(AtomicFile, TemporaryFileIsHiddenAndPrivateUntilItIsComplete) {
    const mode_t previousMask = ::umask(027);
    struct Case {
        const char* what;
        bool exists;
        mode_t finalMode;
    };
    const Case cases[] = {{"over a file", true, 0604}, {"a new file", false, 0640}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = PathOf("r.zdr");
        fs::remove(path);
        if (c.exists) {
            Put(path, "old");
            ::chmod(path.c_str(), 0604);
        }
        std::string seen;
        const AtomicWriteProbe probe{.afterWrite = [&](const std::string& temporary) -> Status {
            seen = temporary;
            EXPECT_EQ(fs::path(temporary).parent_path(), dir_);
            EXPECT_TRUE(fs::path(temporary).filename().string().starts_with(".r.zdr."));
            EXPECT_EQ(StatOf(temporary).st_mode & 07777, 0600u);
            EXPECT_EQ(Contents(temporary), "new");
            return {};
        }};
        ASSERT_TRUE(WriteFileAtomically(path, "new", probe));
        EXPECT_FALSE(seen.empty());
        EXPECT_EQ(Contents(path), "new");
        EXPECT_EQ(StatOf(path).st_mode & 07777, c.finalMode);
        EXPECT_EQ(Names(), std::vector<std::string>{"r.zdr"});
    }
    ::umask(previousMask);
}

TEST_F(AtomicFile, FailedSaveNamesTheFileAndChangesNothing) {
    // Failures that hold for every user, root included.
    const auto folderAsTarget = PathOf("folder.zdr");
    fs::create_directory(folderAsTarget);
    Put(PathOf("folder.zdr/inside"), "keep");
    const auto fifo = PathOf("pipe.zdr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {PathOf("missing/r.zdr"), "No such file or directory"},
        {folderAsTarget, "Is a directory"},
        {fifo, "not a regular file"},
        {"", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Status saved = WriteFileAtomically(c.path, "new");
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().message, "Cannot save \"" + c.path + "\": " + c.reason);
    }
    EXPECT_EQ(Contents(PathOf("folder.zdr/inside")), "keep");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder.zdr", "pipe.zdr"}));
}

// A step that fails once the temporary file exists: the old file stays and the temporary
// file goes.
TEST_F(AtomicFile, FailureAfterTheTemporaryFileWasMadeRemovesIt) {
    const auto path = PathOf("r.zdr");
    struct Case {
        const char* what;
        std::function<Status(const std::string&)> step;
        std::string reason;
    };
    const Case cases[] = {
        {"a failed write", [](const std::string&) -> Status { return Error{"Cannot save: No space left on device"}; },
         "Cannot save: No space left on device"},
        {"a failed rename", [&](const std::string&) -> Status {
             // Something puts a folder with content where the file was: the rename cannot replace it.
             fs::remove(path);
             fs::create_directory(path);
             Put(path + "/inside", "old");
             return {};
         },
         "Cannot save \"" + path + "\": Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path);
        Put(path, "old");
        const Status saved = WriteFileAtomically(path, "new", AtomicWriteProbe{.afterWrite = c.step});
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().message, c.reason);
        EXPECT_EQ(Names(), std::vector<std::string>{"r.zdr"});
    }
    EXPECT_EQ(Contents(path + "/inside"), "old");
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

// A symbolic link is followed, whether its target exists or not: the target is replaced or
// created, and the link stays.
TEST_F(AtomicFile, SaveThroughASymbolicLinkWritesItsTarget) {
    fs::create_directory(PathOf("elsewhere"));
    struct Case {
        const char* what;
        std::string link;
        std::string linkTo;  // as written in the link
        std::string target;
        bool targetExists;
    };
    const Case cases[] = {
        {"to an existing file", "a.zdr", PathOf("target-a.zdr"), PathOf("target-a.zdr"), true},
        {"dangling", "b.zdr", PathOf("target-b.zdr"), PathOf("target-b.zdr"), false},
        {"relative, into another folder", "c.zdr", "elsewhere/c.zdr", PathOf("elsewhere/c.zdr"), false},
        {"to a link to a file", "d.zdr", "a.zdr", PathOf("target-a.zdr"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.targetExists) Put(c.target, "old");
        const auto link = PathOf(c.link);
        fs::create_symlink(c.linkTo, link);
        ASSERT_TRUE(WriteFileAtomically(link, c.what));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), c.linkTo);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.target)));
        EXPECT_EQ(Contents(c.target), c.what);
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.zdr", "b.zdr", "c.zdr", "d.zdr", "elsewhere", "target-a.zdr",
                                                 "target-b.zdr"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(PathOf("elsewhere")), fs::directory_iterator()), 1);

    fs::create_symlink("loop.zdr", PathOf("loop.zdr"));
    const Status loop = WriteFileAtomically(PathOf("loop.zdr"), "new");
    ASSERT_FALSE(loop);
    EXPECT_EQ(loop.error().message, "Cannot save \"" + PathOf("loop.zdr") + "\": Too many levels of symbolic links");
}

// The user "nobody", for tests that need a user whom permission bits stop.
std::optional<std::pair<uid_t, gid_t>> Nobody() {
    const passwd* user = ::getpwnam("nobody");
    if (user == nullptr) return std::nullopt;
    return std::pair{user->pw_uid, user->pw_gid};
}

// Saves in a child process that runs as nobody (when running as root) or as this user.
bool SaveAsAnOrdinaryUser(const std::string& path, const std::string& bytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            const auto nobody = Nobody();
            if (!nobody || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->second) != 0 ||
                ::setuid(nobody->first) != 0)
                ::_exit(3);
        }
        const Status saved = WriteFileAtomically(path, bytes);
        if (!saved) std::fprintf(stderr, "%s\n", saved.error().message.c_str());
        ::_exit(saved ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder the user may not write, holding a file the user may: the file is written in place
// (the same file, its links kept). A file the user may not write stays as it was.
TEST_F(AtomicFile, InAFolderThatCannotBeWrittenAWritableFileIsWrittenInPlace) {
    const bool root = ::geteuid() == 0;
    if (root && !Nobody()) GTEST_SKIP() << "no user nobody";
    if (!root && !PermissionsBind()) GTEST_SKIP() << "permission bits do not stop this user";

    const auto folder = PathOf("locked");
    fs::create_directory(folder);
    const auto writable = folder + "/r.zdr";
    const auto notWritable = folder + "/other.zdr";
    Put(writable, "old contents, longer than the new ones");
    Put(notWritable, "old");
    fs::create_hard_link(writable, PathOf("second-name.zdr"));
    if (root) {
        const auto [uid, gid] = *Nobody();
        ASSERT_EQ(::chown(writable.c_str(), uid, gid), 0);
        ::chmod(dir_.c_str(), 0755);  // nobody may pass through the test's folder
    }
    ::chmod(writable.c_str(), 0644);
    ::chmod(notWritable.c_str(), root ? 0644 : 0444);
    ::chmod(folder.c_str(), 0555);
    const ino_t inode = StatOf(writable).st_ino;

    ASSERT_TRUE(SaveAsAnOrdinaryUser(writable, "new"));
    EXPECT_EQ(Contents(writable), "new");
    EXPECT_EQ(StatOf(writable).st_ino, inode);
    EXPECT_EQ(Contents(PathOf("second-name.zdr")), "new");

    EXPECT_FALSE(SaveAsAnOrdinaryUser(notWritable, "new"));
    EXPECT_EQ(Contents(notWritable), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// Root saving over another user's file keeps the file that user's.
TEST_F(AtomicFile, SaveAsRootKeepsTheOwnerAndGroup) {
    if (::geteuid() != 0 || !Nobody()) GTEST_SKIP() << "needs root and the user nobody";
    const auto [uid, gid] = *Nobody();
    const auto path = PathOf("r.zdr");
    Put(path, "old");
    ASSERT_EQ(::chown(path.c_str(), uid, gid), 0);
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    const struct stat info = StatOf(path);
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(info.st_uid, uid);
    EXPECT_EQ(info.st_gid, gid);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace zodiara
