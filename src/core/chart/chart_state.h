#pragma once
// Everything one calculation reads and leaves behind. The run owns one instance for the
// life of the program; each step overwrites its part and nothing is cleared between runs.

#include <array>
#include <string>

#include "chart/birth_data.h"
#include "chart/zones.h"
#include "engine/chart_result.h"
#include "reading/reading_tables.h"

namespace zodiara {

struct ChartState {
    BirthData birth;
    ZoneTables zones;
    double MoonLongitude = 0.0;                      // degrees, 0 <= value < 360
    std::string MoonPositionText;                    // long position text of the Moon
    std::array<std::string, 9> PlanetPositionTexts;  // long texts, by planet body index 0..8
    std::array<double, 9> PlanetLongitudes{};        // degrees, [0, 360), by planet body index 0..8
    ChartResult result;
    ReadingTables reading;
};

}  // namespace zodiara
