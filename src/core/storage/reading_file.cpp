#include "storage/reading_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "chart/text_convert.h"
#include "storage/code_page.h"
#include "storage/reading_file_fields_data.h"
#include "storage/scramble.h"

namespace zodiara {

namespace {

// A line may be followed by CR LF; the window a line's end is looked for in.
constexpr std::size_t kLineWindow = kMaxReadingLineBytes + 2;
// Enough for 17 lines of the longest allowed length with their line breaks. A file cut off
// here still decodes as the whole file would: a 17th line that reaches the cut is too long.
constexpr std::size_t kMaxReadBytes = kReadingFileLines * kLineWindow;

std::string FlagText(std::int16_t value) { return value != 0 ? "True" : "False"; }

std::string ErrnoText(int error) { return std::strerror(error); }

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

bool HasReadingFileExtension(std::string_view path) {
    return path.size() >= kReadingFileExtension.size() && path.ends_with(kReadingFileExtension);
}

std::string WithReadingFileExtension(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    if (name.empty() || name.find('.') != std::string_view::npos) return path;
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return path;
    return path + "." + std::string(kReadingFileExtension);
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

Result<std::string> ReadReadingFile(const std::string& path) {
    const auto fail = [&](std::string_view what, int error) {
        return Error{fmt::format("Cannot {} \"{}\": {}", what, path, ErrnoText(error))};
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
    return bytes;
}

}  // namespace zodiara
