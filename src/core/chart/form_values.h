#pragma once
// The raw values of the entry form's controls, as the window (or the command-line tool,
// which stands in for it) holds them: texts as typed, list positions, option and check states.

#include <cstddef>
#include <string>

namespace zodiara {

enum class CheckState { Unchecked = 0, Checked = 1, Grayed = 2 };

struct FormValues {
    std::string name{};        // txtName, as typed
    int monthIndex = 0;          // cboMonth list position, 0 = January
    int dayIndex = 0;            // cboDate list position, 0 = "1"
    std::string dayText = "1";   // cboDate selected text
    std::string yearText = "1901";
    std::string hourText = "0";
    std::string minuteText = "0";
    int zoneIndex = 0;           // cboTimeZone list position = zone table index
    std::string latDegText{}, latMinText{}, lonDegText{}, lonMinText{};
    bool southSelected = false;  // optLatSouth(0)
    bool northSelected = true;   // optLatSouth(1)
    bool eastSelected = true;    // optLongEast(0)
    bool westSelected = false;   // optLongEast(1)
    CheckState daylightSaving = CheckState::Unchecked;  // chkDST
    std::string city{}, state{}, country{};

    bool operator==(const FormValues&) const = default;
};

// The list contents of a fresh entry form. The day, year, hour and minute lists hold plain
// decimal numbers without leading zeros.
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2050;
// At most this many characters can be typed into a coordinate box; a value put in from a
// reading file is taken whole.
inline constexpr std::size_t kCoordinateBoxLength = 3;
inline constexpr int kMonthCount = 12;
inline constexpr const char* kMonthNames[kMonthCount] = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};

}  // namespace zodiara
