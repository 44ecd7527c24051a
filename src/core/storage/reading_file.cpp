#include "storage/reading_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "chart/text_convert.h"
#include "storage/code_page.h"
#include "storage/reading_file_fields_data.h"
#include "storage/scramble.h"

namespace zodiara {

namespace {

// A line may be followed by CR LF.
constexpr std::size_t kLineWithBreak = kMaxReadingLineBytes + 2;
// Enough for 17 lines of the longest allowed length with their line breaks. A file cut off
// here still decodes as the whole file would: a 17th line that reaches the cut is too long.
constexpr std::size_t kMaxReadBytes = kReadingFileLines * kLineWithBreak;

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
        if (bytes.size() > kMaxReadingLineBytes) encoded.tooLong.emplace_back(kReadingFileFields[line].name);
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

Result<DecodedReading> DecodeReadingFile(std::string_view bytes) {
    DecodedReading decoded;
    std::size_t pos = 0;
    for (auto& line : decoded.lines) {
        if (pos >= bytes.size()) break;  // the file ended early: the rest stay empty
        // One byte more than the longest line, so that a break right after it is seen.
        const auto window = bytes.substr(pos, kMaxReadingLineBytes + 1);
        const auto end = window.find_first_of("\r\n");
        std::string_view raw;
        if (end != std::string_view::npos) {
            raw = window.substr(0, end);
            pos += end + 1;
            if (window[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;  // CR LF
        } else if (window.size() <= kMaxReadingLineBytes) {
            raw = window;  // the last line, without a line break
            pos = bytes.size();
        } else {
            return Error{fmt::format("line {} is longer than {} bytes", decoded.linesFound + 1, kMaxReadingLineBytes)};
        }
        line = Cp1252ToUtf8(UnscrambleText(raw));
        ++decoded.linesFound;
    }
    return decoded;
}

Result<std::string> ReadReadingFile(const std::string& path) {
    const auto fail = [&](std::string_view what, std::string_view reason) {
        return Error{fmt::format("Cannot {} \"{}\": {}", what, path, reason)};
    };
    const auto kind = [&](const struct stat& info) -> std::optional<Error> {
        if (S_ISDIR(info.st_mode)) return fail("open", ErrnoText(EISDIR));
        if (!S_ISREG(info.st_mode)) return fail("open", "not a regular file");
        return std::nullopt;
    };

    // A named pipe or a device is refused before it is opened, so that opening cannot wait
    // for a writer or touch a device; the check is repeated on what was opened.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return fail("open", ErrnoText(errno));
    if (auto refused = kind(info)) return *refused;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail("open", ErrnoText(errno));
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return fail("open", ErrnoText(error));
    }
    if (auto refused = kind(info)) {
        ::close(fd);
        return *refused;
    }

    std::string bytes(kMaxReadBytes, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const auto got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return fail("read", ErrnoText(error));
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

Result<ReadingLines> CompleteReadingLines(std::string_view content, std::string_view source) {
    const auto fail = [&](std::string_view reason) {
        return Error{fmt::format("Cannot read {}: {}", source, reason)};
    };
    const auto decoded = DecodeReadingFile(content);
    if (!decoded) return fail(decoded.error().message);
    if (decoded->linesFound == 0) return fail("the file is empty");
    if (decoded->linesFound < kReadingFileLines)
        return fail(fmt::format("the file ends after {} of {} lines", decoded->linesFound, kReadingFileLines));
    return decoded->lines;
}

Result<ReadingLines> ReadCompleteReadingFile(const std::string& path) {
    const auto content = ReadReadingFile(path);
    if (!content) return content.error();
    return CompleteReadingLines(*content, fmt::format("\"{}\"", path));
}

}  // namespace zodiara
