#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fmt/format.h>

namespace zodiara {
namespace {

// The folder a file lies in, for the temporary file and the final flush of the folder.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates a new file "<path>.<random>" that no one else has; returns its descriptor or -1.
int CreateTemporaryBeside(const std::string& path, std::string& tempPath) {
    static std::mt19937 generator{std::random_device{}()};
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".";
        for (int i = 0; i < 6; ++i) tempPath += kLetters[pick(generator)];
        // 0666 lets the user's umask decide, as for any newly created file.
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const auto failure = [&path](int error) {
        return Error{fmt::format("Cannot save \"{}\": {}", path, std::strerror(error))};
    };
    if (path.empty()) return failure(ENOENT);

    // Through a symbolic link, replace the file it points to and keep the link.
    std::string target = path;
    struct stat linkInfo {};
    if (::lstat(path.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) return failure(EISDIR);
        // A renamed file would replace even a write-protected one; honour the protection,
        // also for a user whom permission bits do not stop (root): a file that nobody may
        // write is read-only for everyone.
        if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return failure(EACCES);
        if (::access(target.c_str(), W_OK) != 0) return failure(errno);
    } else if (errno != ENOENT) {
        return failure(errno);
    }

    std::string tempPath;
    const int fd = CreateTemporaryBeside(target, tempPath);
    if (fd < 0) return failure(errno);

    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        return failure(error);
    };
    if (!WriteAll(fd, bytes)) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    // Keep the permissions of the file being replaced; if that is not possible the new file
    // simply has the usual permissions of a new file.
    if (exists) (void)::fchmod(fd, existing.st_mode & 07777);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return failure(error);
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return failure(error);
    }

    // Make the rename itself durable; the file is saved whether or not this works.
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return {};
}

}  // namespace zodiara
