#include "run/run.h"

#include "run/steps.h"

namespace zodiara {
namespace {

void ComputeAndRead(ChartState& state, ReadingSink& sink, Engine engine) {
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
    InitZoneTables(state.zones);
    CaptureForm(form, state);
    ComputeAndRead(state, sink, engine);
}

void RunChartStepsAtOffset(const FormValues& form, int utcOffsetMinutes, ChartState& state, ReadingSink& sink,
                           Engine engine) {
    InitZoneTables(state.zones);
    CaptureForm(form, state);
    SetZoneOffset(state.birth, utcOffsetMinutes);
    state.birth.IsDaylightSaving = kFalse;
    ComputeAndRead(state, sink, engine);
}

std::optional<ValidationFailure> RunCalculation(const FormValues& form, ChartState& state,
                                                ReadingSink& sink, Engine engine) {
    if (auto failure = ValidateInput(form)) return failure;
    RunChartSteps(form, state, sink, engine);
    return std::nullopt;
}

std::optional<ValidationFailure> RunCalculationAtOffset(const FormValues& form, int utcOffsetMinutes,
                                                        ChartState& state, ReadingSink& sink, Engine engine) {
    if (auto failure = ValidateInput(form)) return failure;
    RunChartStepsAtOffset(form, utcOffsetMinutes, state, sink, engine);
    return std::nullopt;
}

}  // namespace zodiara
