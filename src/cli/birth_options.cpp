#include "birth_options.h"

#include <fmt/format.h>

#include <cctype>
#include <regex>

#include "chart/zones.h"

namespace zodiara::cli {
namespace {

std::optional<int> NumberIn(const std::string& digits, int low, int high) {
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    const int value = std::stoi(digits);
    if (value < low || value > high) return std::nullopt;
    return value;
}

// "DEG:MIN" followed by one of two direction letters; each number one to three digits, as
// the window's boxes take them.
std::optional<std::string> ParseAngle(const std::string& option, const std::string& text, char positive,
                                      char negative, std::string& degrees, std::string& minutes,
                                      bool& isPositive) {
    static const std::regex shape(R"(^([0-9]{1,3}):([0-9]{1,3})([A-Za-z])$)");
    std::smatch m;
    if (std::regex_match(text, m, shape)) {
        const char direction = static_cast<char>(std::toupper(static_cast<unsigned char>(m[3].str()[0])));
        if (direction == positive || direction == negative) {
            degrees = m[1];
            minutes = m[2];
            isPositive = direction == positive;
            return std::nullopt;
        }
    }
    return fmt::format("{}: expected DEG:MIN followed by {} or {} (up to three digits each, for example {}), "
                       "not \"{}\"",
                       option, positive, negative, positive == 'N' ? "40:43N" : "74:0W", text);
}

}  // namespace

std::optional<int> ZoneIndexOf(const std::string& text) {
    static const std::regex index(R"(^[0-9]{1,2}$)");
    if (std::regex_match(text, index)) {
        const int value = std::stoi(text);
        if (value < kZoneCount) return value;
        return std::nullopt;
    }
    return zodiara::ZoneIndexOf(text);
}

std::optional<std::string> ToFormValues(const BirthOptions& o, FormValues& form) {
    static const std::regex dateShape(R"(^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$)");
    static const std::regex timeShape(R"(^([0-9]{1,2}):([0-9]{1,2})$)");

    std::smatch m;
    if (!std::regex_match(o.date, m, dateShape))
        return fmt::format("--date: expected YYYY-MM-DD, not \"{}\"", o.date);
    const auto year = NumberIn(m[1], kFirstYear, kLastYear);
    if (!year) return fmt::format("--date: the year must lie between {} and {}", kFirstYear, kLastYear);
    const auto month = NumberIn(m[2], 1, 12);
    if (!month) return "--date: the month must lie between 1 and 12";
    const auto day = NumberIn(m[3], 1, 31);
    if (!day) return "--date: the day must lie between 1 and 31";

    if (!std::regex_match(o.time, m, timeShape))
        return fmt::format("--time: expected HH:MM, not \"{}\"", o.time);
    const auto hour = NumberIn(m[1], 0, 23);
    if (!hour) return "--time: the hour must lie between 0 and 23";
    const auto minute = NumberIn(m[2], 0, 59);
    if (!minute) return "--time: the minute must lie between 0 and 59";

    const auto zone = ZoneIndexOf(o.zone);
    if (!zone)
        return fmt::format("--zone: \"{}\" is neither a list index 0..70 nor a zone name (see --zones)", o.zone);

    form.name = o.name;
    form.monthIndex = *month - 1;
    form.dayIndex = *day - 1;
    form.dayText = std::to_string(*day);
    form.yearText = std::to_string(*year);
    form.hourText = std::to_string(*hour);
    form.minuteText = std::to_string(*minute);
    form.zoneIndex = *zone;
    form.daylightSaving = o.dst ? CheckState::Checked : CheckState::Unchecked;

    bool north = true, east = true;
    if (auto error = ParseAngle("--lat", o.lat, 'N', 'S', form.latDegText, form.latMinText, north)) return error;
    if (auto error = ParseAngle("--lon", o.lon, 'E', 'W', form.lonDegText, form.lonMinText, east)) return error;
    form.northSelected = north;
    form.southSelected = !north;
    form.eastSelected = east;
    form.westSelected = !east;

    form.city = o.city;
    form.state = o.state;
    form.country = o.country;
    return std::nullopt;
}

}  // namespace zodiara::cli
