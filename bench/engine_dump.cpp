// Prints the engine's results for births read from standard input, one birth a line:
//   year month day hour minute zoneIndex lonDeg lonMin isEast isDaylightSaving
// (isEast and isDaylightSaving 1 or 0). Output, one tab-separated line per birth: the Moon's
// longitude, the nine planet longitudes by body index (degrees, 17 significant digits), the
// Moon text, the nine long planet texts and the ten short chart positions.
// Used by scripts/crosscheck_engine.py.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/calendar.h"
#include "run/chart_state.h"
#include "run/steps.h"

int main() {
    using namespace zodiara;
    ChartState state;
    InitZoneTables(state.zones);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        int year, month, day, hour, minute, zone, lonDeg, lonMin, east, dst;
        if (!(in >> year >> month >> day >> hour >> minute >> zone >> lonDeg >> lonMin >> east >> dst)) {
            if (!line.empty()) std::fprintf(stderr, "engine_dump: bad line: %s\n", line.c_str());
            continue;
        }
        BirthData& b = state.birth;
        b.Year = static_cast<std::int16_t>(year);
        b.Month = static_cast<std::int16_t>(month);
        b.Day = static_cast<std::int16_t>(day);
        b.Hour = static_cast<std::int16_t>(hour);
        b.Minute = static_cast<std::int16_t>(minute);
        b.ZoneHoursText = state.zones.ZoneHourTable.at(zone);
        b.ZoneMinutesText = state.zones.ZoneMinuteTable.at(zone);
        b.ZoneHours = static_cast<std::int16_t>(std::abs(std::stoi(b.ZoneHoursText)));
        b.ZoneMinutes = static_cast<std::int16_t>(std::abs(std::stoi(b.ZoneMinutesText)));
        b.LonDeg = static_cast<std::int16_t>(lonDeg);
        b.LonMin = static_cast<std::int16_t>(lonMin);
        b.IsEast = east ? kTrue : kFalse;
        b.IsDaylightSaving = dst ? kTrue : kFalse;

        ComputeMoon(state);
        ComputePlanets(state);
        if (!PlanetUniversalTime(b)) {
            std::printf("FAILED\n");
            continue;
        }
        std::printf("%.17g", state.MoonLongitude);
        for (const double lon : state.PlanetLongitudes.values) std::printf("\t%.17g", lon);
        std::printf("\t%s", state.MoonPositionText.c_str());
        for (const auto& text : state.PlanetPositionTexts.values) std::printf("\t%s", text.c_str());
        for (const auto& text : state.result.BodyPositions.values) std::printf("\t%s", text.c_str());
        std::printf("\n");
    }
    return 0;
}
