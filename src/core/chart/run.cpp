#include "chart/run.h"

#include "chart/capture.h"
#include "engine/ephemeris.h"
#include "engine/planet_step.h"
#include "reading/dignity_reading.h"

namespace zodiara {

void RunChartSteps(const FormValues& form, ChartState& state, ReadingSink& sink) {
    InitZoneTables(state.zones);
    CaptureForm(form, state);
    ComputeMoon(state);
    ComputePlanets(state);
    WriteDignityReading(state, sink);
}

std::optional<ValidationFailure> RunCalculation(const FormValues& form, ChartState& state,
                                                ReadingSink& sink) {
    if (auto failure = ValidateInput(form)) return failure;
    RunChartSteps(form, state, sink);
    return std::nullopt;
}

}  // namespace zodiara
