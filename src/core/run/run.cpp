#include "run/run.h"

#include "run/steps.h"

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
    if (auto failure = ValidateInput(form)) return failure;
    RunChartSteps(form, state, sink, engine);
    return std::nullopt;
}

}  // namespace zodiara
