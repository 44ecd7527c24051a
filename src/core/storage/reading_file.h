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
#include "chart/form_values.h"

namespace zodiara {

inline constexpr int kReadingFileLines = 17;
inline constexpr std::size_t kMaxReadingLineBytes = 4096;  // a longer line: not a reading file
inline constexpr std::string_view kReadingFileExtension = "zdr";
inline constexpr std::string_view kCheckFileMessage = "Please Check The File.";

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
};

// The 17 field texts of a reading (trimmed, not yet scrambled).
ReadingLines ReadingLinesOf(const BirthData& birth, int zoneIndex);

// The file content for a reading; characters that cannot be stored are left out and listed.
EncodedReading EncodeReadingFile(const BirthData& birth, int zoneIndex);

// Writes bytes to a temporary file beside path and renames it over path once everything is
// written and flushed. Returns an error text (naming the file and the reason) on failure;
// the previous file at path is then untouched.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

// True when the last three characters of the path are exactly "zdr".
bool HasReadingFileExtension(std::string_view path);

// The 17 values of a file's content: missing lines are empty, lines after the 17th ignored.
// Empty when a line (among the first 17) is longer than kMaxReadingLineBytes.
std::optional<ReadingLines> DecodeReadingFile(std::string_view bytes);

struct ReadingFileRead {
    std::optional<ReadingLines> lines;  // set on success
    std::string error;                  // otherwise: what went wrong, naming the file
    bool notAReadingFile = false;       // the content was refused (show kCheckFileMessage)
};

// Reads at most what 17 lines of the longest allowed length need, never the whole of a
// large file.
ReadingFileRead ReadReadingFile(const std::string& path);

// Puts file values into the form the way the controls take them: texts as they are; month,
// day, year, hour, minute and zone only when the list has that entry (else the selection
// stays); a flag is false only for "False" (any case) or a number equal to zero.
void ApplyReadingLines(const ReadingLines& lines, FormValues& form);

}  // namespace zodiara
