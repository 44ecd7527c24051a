#pragma once
// Reading files (*.zdr): 17 scrambled lines of birth data, CR LF after every line.
// Line order: name, month, day, year, hour, minute, zone list position, longitude degrees,
// longitude minutes, latitude degrees, latitude minutes, East, North, daylight saving,
// city, state, country.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/birth_data.h"
#include "result.h"

namespace zodiara {

inline constexpr int kReadingFileLines = 17;
// The longest line a reading file holds: as much as a text box of the window takes. A save
// refuses a longer field and the reader refuses a longer line, so whatever is saved opens again.
inline constexpr std::size_t kMaxReadingLineBytes = 32767;
inline constexpr std::string_view kReadingFileExtension = "zdr";

// Unscrambled line values as UTF-8 text, line 1 first.
using ReadingLines = std::array<std::string, kReadingFileLines>;

// Characters of one field that the file format cannot hold.
struct LostCharacters {
    std::string field;       // "Name", "City", "State" or "Country"
    std::string characters;  // UTF-8, in order of appearance
    bool operator==(const LostCharacters&) const = default;
};

struct EncodedReading {
    std::string bytes;                 // the whole file
    std::vector<LostCharacters> lost;  // empty when every character was kept
    // Fields whose line would pass kMaxReadingLineBytes, in line order: such a reading must not
    // be written, as it could not be opened again.
    std::vector<std::string> tooLong;
};

// The 17 field texts of a reading (trimmed, not yet scrambled).
ReadingLines ReadingLinesOf(const BirthData& birth, int zoneIndex);

// The file content for a reading; characters that cannot be stored are left out and listed.
EncodedReading EncodeReadingFile(const BirthData& birth, int zoneIndex);

// True when the last three characters of the path are exactly "zdr".
bool HasReadingFileExtension(std::string_view path);

// The path a reading file is saved to: a name typed without an extension (its last part has
// no dot and is not a folder) gets ".zdr"; any other path stays as it is.
std::string WithReadingFileExtension(const std::string& path);

struct DecodedReading {
    ReadingLines lines;
    int linesFound = 0;  // lines the file has, up to 17 (a last line without a break counts)
};

// The 17 values of a file's content: CR LF, LF and a bare CR each end a line; missing lines
// are empty, lines after the 17th ignored. An error saying which line is too long when one
// of the first 17 is longer than kMaxReadingLineBytes.
Result<DecodedReading> DecodeReadingFile(std::string_view bytes);

// The beginning of a file, as much as 17 lines of the longest allowed length need (never the
// whole of a large file); an error naming the file when it cannot be read or is not a regular
// file (a named pipe or a device is never opened, so nothing waits on it).
Result<std::string> ReadReadingFile(const std::string& path);

// A file's 17 values for a caller that reports every file problem as such (the command line):
// besides the errors of ReadReadingFile, an error naming the file when a line is too long or
// the file is empty or ends before its 17th line.
Result<ReadingLines> ReadCompleteReadingFile(const std::string& path);

// The same for a reading file's content read elsewhere; `source` names it in the message
// ("standard input", or the file's name in quotes).
Result<ReadingLines> CompleteReadingLines(std::string_view content, std::string_view source);

}  // namespace zodiara
