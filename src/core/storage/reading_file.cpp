#include "storage/reading_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fmt/format.h>

#include "chart/text_convert.h"
#include "chart/zones.h"
#include "storage/code_page.h"
#include "storage/reading_file_fields_data.h"
#include "storage/scramble.h"

namespace zodiara {

static_assert(std::size(kReadingFileFields) == kReadingFileLines);

namespace {

// A line may be followed by CR LF; the window a line's end is looked for in.
constexpr std::size_t kLineWindow = kMaxReadingLineBytes + 2;
// Enough for 17 lines of the longest allowed length with their line breaks. A file cut off
// here still decodes as the whole file would: a 17th line that reaches the cut is too long.
constexpr std::size_t kMaxReadBytes = kReadingFileLines * kLineWindow;

// The text boxes for the coordinates hold at most this many characters.
constexpr std::size_t kCoordinateBoxLength = 3;

std::string FlagText(std::int16_t value) { return value != 0 ? "True" : "False"; }

std::string ErrnoText(int error) { return std::strerror(error); }

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < count && end < text.size(); ++i) {
        end += FirstUtf8Character(text.substr(end)).length;
    }
    return std::string(text.substr(0, end));
}

// A flag line is false only for "False" in any letter case or a number equal to zero.
bool FlagOf(std::string_view text) {
    text = TrimBlanks(text);
    constexpr std::string_view kFalse = "false";
    if (text.size() == kFalse.size()) {
        bool same = true;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != kFalse[i]) same = false;
        }
        if (same) return false;
    }
    const auto number = ParseNumber(text);
    return !(number && *number == 0.0);
}

// Selects the item of a list of the numbers first..last that reads exactly like text.
// Returns the item's position, or nothing when no item matches.
std::optional<int> NumberListPosition(std::string_view text, int first, int last) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    for (int value = first; value <= last; ++value) {
        if (text == std::to_string(value)) return value - first;
    }
    return std::nullopt;
}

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

ReadingLines ReadingLinesOf(const BirthData& birth, int zoneIndex) {
    const auto text = [](const std::string& s) { return std::string(TrimBlanks(s)); };
    const auto number = [](auto value) { return std::to_string(value); };
    return ReadingLines{
        text(birth.Name),
        number(birth.Month),
        number(birth.Day),
        number(birth.Year),
        number(birth.Hour),
        number(birth.Minute),
        number(zoneIndex),
        number(birth.LonDeg),
        number(birth.LonMin),
        number(birth.LatDeg),
        number(birth.LatMin),
        FlagText(birth.IsEast),
        FlagText(birth.IsNorth),
        FlagText(birth.IsDaylightSaving),
        text(birth.City),
        text(birth.State),
        text(birth.Country),
    };
}

EncodedReading EncodeReadingFile(const BirthData& birth, int zoneIndex) {
    EncodedReading encoded;
    const auto lines = ReadingLinesOf(birth, zoneIndex);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // Walk the characters one by one so that the lost ones are listed in their order.
        std::string bytes;
        std::string lost;
        std::string_view rest = lines[line];
        while (!rest.empty()) {
            const auto character = FirstUtf8Character(rest);
            const auto byte = Cp1252ByteOf(character.codePoint);
            // A stored byte is the code page byte plus 85, so bytes above 170 have no room.
            if (byte && *byte <= 170) {
                bytes += static_cast<char>(*byte);
            } else {
                lost += EncodeUtf8(character.codePoint);
            }
            rest.remove_prefix(character.length);
        }
        if (!lost.empty()) encoded.lost.push_back({kReadingFileFields[line].name, lost});
        encoded.bytes += ScrambleText(bytes);
        encoded.bytes += "\r\n";
    }
    return encoded;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const auto failure = [&path](int error) {
        return fmt::format("Cannot save \"{}\": {}", path, ErrnoText(error));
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
    return std::nullopt;
}

bool HasReadingFileExtension(std::string_view path) {
    return path.size() >= kReadingFileExtension.size() && path.ends_with(kReadingFileExtension);
}

std::optional<ReadingLines> DecodeReadingFile(std::string_view bytes) {
    ReadingLines lines;
    std::size_t pos = 0;
    for (auto& line : lines) {
        if (pos >= bytes.size()) break;  // the file ended early: the rest stay empty
        const auto window = bytes.substr(pos, kLineWindow);
        const auto lf = window.find('\n');
        std::string_view raw;
        if (lf != std::string_view::npos) {
            raw = window.substr(0, lf);
            if (raw.ends_with('\r')) raw.remove_suffix(1);
            pos += lf + 1;
        } else if (bytes.size() - pos <= kLineWindow) {
            raw = window;  // the last line, without a line break
            pos = bytes.size();
        } else {
            return std::nullopt;  // no line break anywhere near: not a reading file
        }
        if (raw.size() > kMaxReadingLineBytes) return std::nullopt;
        line = Cp1252ToUtf8(UnscrambleText(raw));
    }
    return lines;
}

ReadingFileRead ReadReadingFile(const std::string& path) {
    ReadingFileRead result;
    const auto fail = [&](std::string_view what, int error) {
        result.error = fmt::format("Cannot {} \"{}\": {}", what, path, ErrnoText(error));
        return result;
    };

    // Non-blocking, so that a named pipe without a writer cannot hold the program up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail("open", errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return fail("open", error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail("open", S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    }

    std::string bytes(kMaxReadBytes, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const auto got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return fail("read", error);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(filled);

    result.lines = DecodeReadingFile(bytes);
    if (!result.lines) {
        result.notAReadingFile = true;
        result.error = fmt::format("\"{}\" is not a reading file: a line is longer than {} bytes",
                                   path, kMaxReadingLineBytes);
    }
    return result;
}

void ApplyReadingLines(const ReadingLines& lines, FormValues& form) {
    // Each control takes its line on its own; a value it refuses leaves it as it was and the
    // other lines are still applied.
    form.name = lines[0];

    if (const auto month = TextToInt16(lines[1]); month && *month >= 1 && *month <= 12) {
        form.monthIndex = *month - 1;
    }
    if (const auto day = NumberListPosition(lines[2], 1, 31)) {
        form.dayIndex = *day;
        form.dayText = lines[2];
    }
    if (NumberListPosition(lines[3], kFirstYear, kLastYear)) form.yearText = lines[3];
    if (NumberListPosition(lines[4], 0, 23)) form.hourText = lines[4];
    if (NumberListPosition(lines[5], 0, 59)) form.minuteText = lines[5];
    if (const auto zone = TextToInt16(lines[6]); zone && *zone >= 0 && *zone < kZoneCount) {
        form.zoneIndex = *zone;
    }

    // The coordinate boxes hold at most three characters, and so take only the first three.
    form.lonDegText = FirstCharacters(lines[7], kCoordinateBoxLength);
    form.lonMinText = FirstCharacters(lines[8], kCoordinateBoxLength);
    form.latDegText = FirstCharacters(lines[9], kCoordinateBoxLength);
    form.latMinText = FirstCharacters(lines[10], kCoordinateBoxLength);

    const bool east = FlagOf(lines[11]);
    form.eastSelected = east;
    form.westSelected = !east;
    const bool north = FlagOf(lines[12]);
    form.northSelected = north;
    form.southSelected = !north;
    form.daylightSaving = FlagOf(lines[13]) ? CheckState::Checked : CheckState::Unchecked;

    form.city = lines[14];
    form.state = lines[15];
    form.country = lines[16];
}

}  // namespace zodiara
