/*
 * RunCalculation validates the form and runs the chart steps only when every check passes. Those
 * steps fill the zone tables, capture the form, compute positions with the chosen engine, and
 * write the dignity reading to the sink. All steps share the caller's ChartState.
 */
#include "chart/run.h"

#include "chart/capture.h"
#include "engine/ephemeris.h"
#include "engine/planet_step.h"
#include "engine/precise_positions.h"
#include "reading/dignity_reading.h"

namespace zodiara {

void RunChartSteps(const FormValues& form, ChartState& state, ReadingSink& sink, Engine engine) {
    InitZoneTables(state.zones);
    CaptureForm(form, state);
    if (engine == Engine::Precise) {
        ComputePrecisePositions(state);
    } else {
        ComputeMoon(state);
        ComputePlanets(state);
    }
    WriteDignityReading(state, sink);
}

std::optional<ValidationFailure> RunCalculation(const FormValues& form, ChartState& state,
                                                ReadingSink& sink, Engine engine) {
    // A failed check returns before the state is touched, so the previous run's values remain.
    if (auto failure = ValidateInput(form)) return failure;
    RunChartSteps(form, state, sink, engine);
    return std::nullopt;
}

}  // namespace zodiara
