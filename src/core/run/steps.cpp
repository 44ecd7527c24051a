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

// The one place where an engine's longitudes enter the state, for both engines: each given
// body's longitude with its long position text, then the short position of every body, made
// from the same pieces as its long text. A Moon without a longitude here keeps the one a
// Moon step left, and its short position is read back from MoonPositionText. False when that
// text is not a position text; the short positions after the Moon's are then not written.
bool StorePositions(const PerBody<std::optional<double>>& longitudes, ChartState& state) {
    PerBody<PositionParts> parts{};
    for (const Body body : kBodies) {
        if (!longitudes[body]) continue;
        // The engines' longitudes lie in [0, 360), which SplitPosition always takes.
        parts[body] = *SplitPosition(*longitudes[body]);
        const auto planet = PlanetOf(body);
        if (planet) {
            state.PlanetLongitudes[*planet] = *longitudes[body];
            WriteLongPosition(parts[body], state.PlanetPositionTexts[*planet]);
        } else {
            state.MoonLongitude = *longitudes[body];
            WriteLongPosition(parts[body], state.MoonPositionText);
        }
    }
    for (const Body body : kBodies) {
        std::string& position = state.result.BodyPositions[body];
        if (longitudes[body]) {
            WriteShortPosition(parts[body], position);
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
    PerBody<std::optional<double>> longitudes;
    for (const Body body : kBodies)
        if (const auto planet = PlanetOf(body)) longitudes[body] = (*planets)[*planet];
    (void)StorePositions(longitudes, state);
}

void ComputePrecisePositions(ChartState& state) {
    WriteBodyNames(state.result);
    const Result<PerBody<double>> computed = PreciseLongitudesOf(state.birth);
    if (!computed) return;  // positions and texts keep their old values
    PerBody<std::optional<double>> longitudes;
    for (const Body body : kBodies) longitudes[body] = (*computed)[body];
    (void)StorePositions(longitudes, state);
}

void WriteDignityReading(ChartState& state, ReadingSink& sink) {
    FillReadingTables(state.result, state.reading);
    WriteReading(state.result, state.reading, sink);
}

}  // namespace zodiara
