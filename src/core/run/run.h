#pragma once
// The calculation run: check the form, capture it, compute the Moon and the planets, write
// the reading. A rejected form changes nothing in the state and writes nothing to the sink.

#include <optional>

#include "chart/form_values.h"
#include "chart/validation.h"
#include "reading/reading_sink.h"
#include "run/chart_state.h"

namespace zodiara {

// Which engine places the bodies: the defined one (mean elements of J2000 and the 25-term
// lunar series, the default that readings and saved files rely on), or the precise one
// (apparent positions of date from the Swiss Ephemeris).
enum class Engine { Defined, Precise };

// Returns the failed check when the form was rejected, nothing when the reading was written.
std::optional<ValidationFailure> RunCalculation(const FormValues& form, ChartState& state,
                                                ReadingSink& sink, Engine engine = Engine::Defined);

// The same for a birth whose clock is not one of the list's zones: `utcOffsetMinutes` east of
// Universal Time, daylight saving included. The record's zone fields are filled from the
// offset (as a listed zone fills them) and its daylight-saving flag is cleared; the form's
// zone index and daylight-saving box are not used.
std::optional<ValidationFailure> RunCalculationAtOffset(const FormValues& form, int utcOffsetMinutes,
                                                        ChartState& state, ReadingSink& sink,
                                                        Engine engine = Engine::Defined);

// The steps after the checks (zone tables, capture, Moon, planets, reading), for callers
// that have checked the form themselves.
void RunChartSteps(const FormValues& form, ChartState& state, ReadingSink& sink,
                   Engine engine = Engine::Defined);
void RunChartStepsAtOffset(const FormValues& form, int utcOffsetMinutes, ChartState& state, ReadingSink& sink,
                           Engine engine = Engine::Defined);

}  // namespace zodiara
