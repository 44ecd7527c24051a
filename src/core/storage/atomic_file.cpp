#include "storage/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include <fmt/format.h>

namespace zodiara {
namespace {

constexpr int kMaxLinkHops = 40;           // as the kernel allows when it resolves a path
constexpr std::size_t kMaxNameBytes = 200;  // of the file's name inside the temporary name

// The folder a file lies in, for the temporary file and the final flush of the folder.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path stands for: through symbolic links, existing or not, to the last name that
// is no link. Errno is set when the chain cannot be followed (too many hops).
std::optional<std::string> FollowLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const auto length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

// The permissions a newly created file gets: 0666 less the process's umask, read without
// changing it where the system tells it.
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("Umask:")) return 0666 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    off_t offset = 0;
    while (!bytes.empty()) {
        const auto written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

// Writes over an existing file without replacing it, for a folder that cannot be written.
// The content is written before the old tail is cut off, so the file is never empty on the way.
int WriteInPlace(const std::string& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errno;
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0) error = errno;
    else if (!S_ISREG(info.st_mode)) error = EINVAL;
    else if (!WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::string_view bytes, const AtomicWriteProbe& probe) {
    const auto failure = [&path](std::string_view reason) {
        return Error{fmt::format("Cannot save \"{}\": {}", path, reason)};
    };
    const auto failureOf = [&failure](int error) { return failure(std::strerror(error)); };
    if (path.empty()) return failureOf(ENOENT);

    // Through a symbolic link, replace (or create) the file it points to and keep the link.
    const auto followed = FollowLinks(path);
    if (!followed) return failureOf(errno);
    const std::string& target = *followed;

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) return failureOf(EISDIR);
        if (!S_ISREG(existing.st_mode)) return failure("not a regular file");
        // A renamed file would replace even a write-protected one; honour the protection,
        // also for a user whom permission bits do not stop (root): a file that nobody may
        // write is read-only for everyone.
        if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return failureOf(EACCES);
        if (::access(target.c_str(), W_OK) != 0) return failureOf(errno);
    } else if (errno != ENOENT) {
        return failureOf(errno);
    }

    // Hidden, in the same folder (a rename cannot cross file systems), and private to the
    // user until it is complete.
    std::string tempPath = FolderOf(target) + "/." + NameOf(target).substr(0, kMaxNameBytes) + ".XXXXXX";
    const int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A folder that may not be written: the file itself still may be.
        if (exists && (error == EACCES || error == EPERM)) {
            if (const int inPlace = WriteInPlace(target, bytes); inPlace != 0) return failureOf(inPlace);
            return {};
        }
        return failureOf(error);
    }

    bool open = true;
    const auto abandon = [&](const Status& why) {
        if (open) ::close(fd);
        ::unlink(tempPath.c_str());
        return why;
    };
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) return abandon(failureOf(errno));
    if (probe.afterWrite) {
        if (Status looked = probe.afterWrite(tempPath); !looked) return abandon(looked);
    }
    // The old file's owner and group (possible for root, or for a group of the user's own),
    // then its mode, as the owner change clears the set-id bits; otherwise a new file's mode.
    // If the owner cannot be kept the file is simply the user's, as any new file.
    if (exists && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())) {
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            // Not allowed (not root, not a group of the user's): the new file is the user's.
        }
    }
    if (::fchmod(fd, exists ? existing.st_mode & 07777 : NewFileMode()) != 0) return abandon(failureOf(errno));
    open = false;
    if (::close(fd) != 0) return abandon(failureOf(errno));
    if (::rename(tempPath.c_str(), target.c_str()) != 0) return abandon(failureOf(errno));

    // Make the rename itself durable; the file is saved whether or not this works.
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return {};
}

}  // namespace zodiara
