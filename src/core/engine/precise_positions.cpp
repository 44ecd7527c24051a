#include "engine/precise_positions.h"

#include "engine/ephemeris.h"
#include "engine/planet_step.h"

namespace zodiara {

// Until the Swiss Ephemeris is wired in, the precise mode falls back to the defined engine.
void ComputePrecisePositions(ChartState& state) {
    ComputeMoon(state);
    ComputePlanets(state);
}

}  // namespace zodiara
