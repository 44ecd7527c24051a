#include "run/reading_form.h"

#include <string>

#include "chart/text_convert.h"
#include "chart/zones.h"

namespace zodiara {
namespace {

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

}  // namespace

void ApplyReadingLines(const ReadingLines& lines, FormValues& form) {
    // Each control takes its line on its own; a value it refuses leaves it as it was and the
    // other lines are still applied.
    form.name = lines[0];

    if (const auto month = TextToInt16(lines[1]); month && *month >= 1 && *month <= kMonthCount) {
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

    // The three-character limit of the coordinate boxes is on typing: a file's line is taken whole.
    form.lonDegText = lines[7];
    form.lonMinText = lines[8];
    form.latDegText = lines[9];
    form.latMinText = lines[10];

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


Status ApplyReadingFile(std::string_view content, FormValues& form) {
    const auto decoded = DecodeReadingFile(content);
    if (!decoded) return Error{std::string(kCheckFileMessage)};
    ApplyReadingLines(decoded->lines, form);
    return {};
}

}  // namespace zodiara
