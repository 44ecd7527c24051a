#pragma once
// The calculation run: check the form, capture it, compute the Moon and the planets, write
// the reading. A rejected form changes nothing in the state and writes nothing to the sink.

#include <optional>

#include "chart/form_values.h"
#include "chart/validation.h"
#include "reading/reading_sink.h"
#include "run/birth_moment.h"
#include "run/chart_state.h"

namespace zodiara {

// Which engine places the bodies: the defined one (mean elements of J2000 and the 25-term
// lunar series, the default that readings and saved files rely on), or the precise one
// (apparent positions of date from the Swiss Ephemeris).
enum class Engine { Defined, Precise };

// Returns the failed check when the form was rejected, nothing when the reading was written.
std::optional<ValidationFailure> RunCalculation(const FormValues& form, ChartState& state,
                                                ReadingSink& sink, Engine engine = Engine::Defined);

// The same on a clock given apart from the form. A list entry is run as the form runs it (its
// daylight-saving box counts). Any other clock is an offset east of Universal Time, daylight
// saving included: the moment takes it to the second, the record's zone fields are filled
// from its whole minutes (as a listed zone fills them) and its daylight-saving flag is
// cleared; the form's zone index and daylight-saving box are not used.
std::optional<ValidationFailure> RunCalculation(const FormValues& form, const BirthClock& clock, ChartState& state,
                                                ReadingSink& sink, Engine engine = Engine::Defined);

// The steps after the checks (zone tables, capture, the moment, Moon, planets, reading), for
// callers that have checked the form themselves.
void RunChartSteps(const FormValues& form, ChartState& state, ReadingSink& sink,
                   Engine engine = Engine::Defined);
void RunChartSteps(const FormValues& form, const BirthClock& clock, ChartState& state, ReadingSink& sink,
                   Engine engine = Engine::Defined);

}  // namespace zodiara
