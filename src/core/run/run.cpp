/*
 * Runs one chart calculation: validation, then zone tables, form capture, the moment, the engine's
 * positions and the reading, in that order. The overloads without a clock build a BirthClock that
 * carries only the form's zone index and pass it to the clock overloads, so both paths share one
 * sequence of steps.
 */
#include "run/run.h"

#include "run/steps.h"

namespace zodiara {
namespace {

void ComputeAndRead(ChartState& state, ReadingSink& sink, Engine engine) {
    // The precise engine places the Moon and the planets in one call from state.moment. The
    // defined engine must compute the Moon first, because ComputePlanets takes the Moon's short
    // position from MoonPositionText.
    if (engine == Engine::Precise) {
        ComputePrecisePositions(state);
    } else {
        ComputeMoon(state);
        ComputePlanets(state);
    }
    WriteDignityReading(state, sink);
}

}  // namespace

void RunChartSteps(const FormValues& form, ChartState& state, ReadingSink& sink, Engine engine) {
    BirthClock clock;
    clock.zoneIndex = form.zoneIndex;
    RunChartSteps(form, clock, state, sink, engine);
}

void RunChartSteps(const FormValues& form, const BirthClock& clock, ChartState& state, ReadingSink& sink,
                   Engine engine) {
    InitZoneTables(state.zones);
    CaptureForm(form, state);
    // Without a zone index, the clock's offset overwrites the zone fields that CaptureForm has
    // just filled, and daylight saving is cleared. Doing this before the capture would let the
    // form's values win.
    if (!clock.zoneIndex) {
        SetZoneOffset(state.birth, clock.offsetMinutes());
        state.birth.IsDaylightSaving = kFalse;
    }
    state.moment = MomentOf(state.birth, clock);
    ComputeAndRead(state, sink, engine);
}

std::optional<ValidationFailure> RunCalculation(const FormValues& form, ChartState& state,
                                                ReadingSink& sink, Engine engine) {
    if (auto failure = ValidateInput(form)) return failure;
    RunChartSteps(form, state, sink, engine);
    return std::nullopt;
}

std::optional<ValidationFailure> RunCalculation(const FormValues& form, const BirthClock& clock, ChartState& state,
                                                ReadingSink& sink, Engine engine) {
    if (auto failure = ValidateInput(form)) return failure;
    RunChartSteps(form, clock, state, sink, engine);
    return std::nullopt;
}

}  // namespace zodiara
