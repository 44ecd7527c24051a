#include "run/steps.h"

#include <optional>

#include "engine/moon.h"
#include "engine/planets.h"
#include "engine/position_text.h"
#include "engine/precise.h"
#include "reading/dignity_reading.h"

namespace zodiara {
namespace {

void WriteBodyNames(ChartResult& result) {
    for (const Body body : kBodies) {
        std::string& name = result.BodyNames[body];
        if (name != BodyName(body)) name = BodyName(body);  // usually already there
    }
}

// The one place where an engine's longitudes enter the state, for both engines: each
// planet's longitude with its long position text, the Moon's when the engine gave one, then
// the short position of every body, made from the same pieces as its long text. Without a
// Moon here, the Moon's short position is read back from MoonPositionText, which the Moon
// step left; false when that is not a position text (the short positions after the Moon's
// are then not written).
bool StorePositions(const PerPlanet<double>& planets, std::optional<double> moon, ChartState& state) {
    // The engines' longitudes lie in [0, 360), which SplitPosition always takes.
    PerPlanet<PositionParts> parts;
    state.PlanetLongitudes = planets;
    for (const Planet planet : kPlanets) {
        parts[planet] = *SplitPosition(planets[planet]);
        WriteLongPosition(parts[planet], state.PlanetPositionTexts[planet]);
    }
    PositionParts moonParts{};
    if (moon) {
        state.MoonLongitude = *moon;
        moonParts = *SplitPosition(*moon);
        WriteLongPosition(moonParts, state.MoonPositionText);
    }
    for (const Body body : kBodies) {
        std::string& position = state.result.BodyPositions[body];
        if (const auto planet = PlanetOf(body)) {
            WriteShortPosition(parts[*planet], position);
        } else if (moon) {
            WriteShortPosition(moonParts, position);
        } else if (!ShortPositionInto(state.MoonPositionText, position)) {
            return false;  // e.g. no Moon text yet
        }
    }
    return true;
}

}  // namespace

void ComputeMoon(ChartState& state) {
    state.MoonLongitude = MoonLongitudeOf(state.birth);
    WriteLongPosition(*SplitPosition(state.MoonLongitude), state.MoonPositionText);
}

void ComputePlanets(ChartState& state) {
    WriteBodyNames(state.result);
    const std::optional<PerPlanet<double>> planets = PlanetLongitudesOf(state.birth);
    if (!planets) return;  // the step ends here; the texts and positions keep their old values
    (void)StorePositions(*planets, std::nullopt, state);
}

void ComputePrecisePositions(ChartState& state) {
    WriteBodyNames(state.result);
    if (!state.moment) return;  // positions and texts keep their old values
    const Result<PerBody<double>> computed = PreciseLongitudesOf(*state.moment);
    if (!computed) return;  // positions and texts keep their old values
    PerPlanet<double> planets;
    for (const Body body : kBodies)
        if (const auto planet = PlanetOf(body)) planets[*planet] = (*computed)[body];
    (void)StorePositions(planets, (*computed)[Body::Moon], state);
}

void WriteDignityReading(ChartState& state, ReadingSink& sink) {
    if (!sink.KeepsText()) {
        ClassifyBodies(state.result, state.reading);
        return;
    }
    FillReadingTables(state.result, state.reading);
    WriteReading(state.result, state.reading, sink);
}

}  // namespace zodiara
