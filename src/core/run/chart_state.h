#pragma once
// Everything one calculation reads and leaves behind. The run owns one instance for the
// life of the program; each step overwrites its part and nothing is cleared between runs.

#include <optional>
#include <string>

#include "chart/birth_data.h"
#include "chart/moment.h"
#include "chart/zones.h"
#include "engine/body.h"
#include "engine/chart_result.h"
#include "reading/reading_tables.h"

namespace zodiara {

struct ChartState {
    BirthData birth;
    std::optional<Moment> moment;                // the birth's Universal Time and place; empty when none exists
    ZoneTables zones;
    double MoonLongitude = 0.0;                  // degrees, 0 <= value < 360
    std::string MoonPositionText;                // long position text of the Moon
    PerPlanet<std::string> PlanetPositionTexts;  // long texts (the Earth's gives the Sun)
    PerPlanet<double> PlanetLongitudes{};        // degrees, [0, 360)
    ChartResult result;
    ReadingTables reading;

    // The longitude of a body in the chart, in degrees.
    double Longitude(Body body) const {
        const auto planet = PlanetOf(body);
        return planet ? PlanetLongitudes[*planet] : MoonLongitude;
    }
};

}  // namespace zodiara
