#include "output.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "reading/dignity.h"

namespace zodiara::cli {
namespace {

constexpr const char* kDignityNames[] = {"Rulership", "Exaltation", "Detriment", "Fall", "Peregrine"};


const char* DignityName(std::int16_t dignity) {
    return dignity >= 0 && dignity <= Peregrine ? kDignityNames[dignity] : "Peregrine";
}

// Sign abbreviation of a short position text: its characters 4 to 6.
std::string SignOf(const std::string& position) {
    return position.size() >= 6 ? position.substr(3, 3) : std::string{};
}

// Terminal colours for the palette colours the reading uses; the dark blue becomes the
// terminal's blue, the light colours its bright variants.
const char* AnsiColour(int palette) {
    switch (palette) {
        case kColourDarkBlue: return "\x1b[34m";
        case kColourLightGreen: return "\x1b[92m";
        case kColourLightCyan: return "\x1b[96m";
        case kColourYellow: return "\x1b[93m";
        case kColourWhite: return "\x1b[97m";
        default: return "\x1b[39m";
    }
}

std::string WithoutCarriageReturns(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '\r') out += c;
    return out;
}

}  // namespace

double BodyLongitude(const ChartState& state, int slot) {
    return slot == kMoonSlot ? state.MoonLongitude : state.PlanetLongitudes[kSlotPlanetBody[slot]];
}

std::string FormatText(const ChartOutput& chart, bool ansi) {
    const ChartResult& result = chart.state.result;
    std::string out;
    for (std::size_t slot = 0; slot < kBodyCount; ++slot) {
        out += fmt::format("{:<8} {}  {}\n", result.BodyNames[slot], result.BodyPositions[slot],
                           DignityName(chart.state.reading.BodyDignity[slot]));
    }
    out += '\n';
    for (const TextRun& run : chart.reading) {
        if (ansi) out += fmt::format("\x1b[0m{}{}", run.bold ? "\x1b[1m" : "", AnsiColour(run.colour));
        out += WithoutCarriageReturns(run.text);
    }
    if (ansi) out += "\x1b[0m";
    return out;
}

std::string FormatJson(const ChartOutput& chart) {
    const BirthData& b = chart.state.birth;
    nlohmann::ordered_json birth = {
        {"Name", b.Name}, {"Month", b.Month}, {"Day", b.Day}, {"Year", b.Year}, {"Hour", b.Hour},
        {"Minute", b.Minute}, {"ZoneHours", b.ZoneHours}, {"ZoneMinutes", b.ZoneMinutes},
        {"ZoneHoursText", b.ZoneHoursText}, {"ZoneMinutesText", b.ZoneMinutesText}, {"LonDeg", b.LonDeg},
        {"LonMin", b.LonMin}, {"LatDeg", b.LatDeg}, {"LatMin", b.LatMin}, {"IsEast", b.IsEast},
        {"IsNorth", b.IsNorth}, {"IsDaylightSaving", b.IsDaylightSaving}, {"City", b.City},
        {"State", b.State}, {"Country", b.Country},
    };
    nlohmann::ordered_json bodies = nlohmann::ordered_json::array();
    const ChartResult& result = chart.state.result;
    for (std::size_t slot = 0; slot < kBodyCount; ++slot) {
        bodies.push_back({
            {"name", result.BodyNames[slot]},
            {"position", result.BodyPositions[slot]},
            {"sign", SignOf(result.BodyPositions[slot])},
            {"longitude", BodyLongitude(chart.state, slot)},
            {"dignity", DignityName(chart.state.reading.BodyDignity[slot])},
        });
    }
    nlohmann::ordered_json reading = nlohmann::ordered_json::array();
    for (const TextRun& run : chart.reading)
        reading.push_back({{"text", run.text}, {"bold", run.bold}, {"colour", run.colour}});

    nlohmann::ordered_json root = {
        {"engine", chart.engine}, {"birth", birth}, {"bodies", bodies}, {"reading", reading}};
    // Full double precision for the longitudes; invalid UTF-8 in a name is replaced, not fatal.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace zodiara::cli
