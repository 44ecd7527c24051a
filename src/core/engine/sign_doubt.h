#pragma once
// Whether a body's sign by the defined engine may differ from its sign by the precise engine,
// so that the precise engine need only be asked for the bodies near a sign boundary.
//
// The two engines differ for two reasons. At one and the same instant the defined engine is
// off by at most a small, measured amount per body (sign_doubt_data.h). And the defined engine
// does not always compute the instant the precise engine does: its planets (and the Sun) take
// their Universal Time from the zone alone, ignoring daylight saving, and its Moon takes the
// zone's direction from the East/West choice of the longitude (with daylight saving counted
// that way too), so that a zone east of Greenwich with a longitude west of it (Central European
// Time in Spain, say) moves the Moon's instant by twice the zone's offset. A body's margin is
// therefore its same-instant error plus its greatest motion over the difference between the
// two instants. Madrid, 15 July 1980 10:30 CET, 3°42'W: the two instants lie 2 hours apart,
// the defined Moon stands at 150.66° (Virgo), the precise one at 149.65° (Leo).

#include <functional>
#include <optional>

#include "chart/birth_data.h"
#include "engine/body.h"
#include "engine/zodiac_sign.h"

namespace zodiara {

// Hours by which the instant the defined engine computes the body at lies after the precise
// engine's instant (negative when before). Empty when the birth has no precise Universal Time
// or no defined one for the body.
std::optional<double> DefinedTimeLagHours(const BirthData& birth, Body body);

// The body's same-instant error plus its greatest daily motion times the lag in days; a whole
// sign when the lag is not known (every place is then in doubt).
double SignDoubtMarginDeg(const BirthData& birth, Body body);

// True when the defined longitude lies within marginDeg of a sign boundary (either side).
bool MayBeInDoubt(double definedLongitudeDeg, double marginDeg);

// The precise sign of each body whose precise sign differs from its defined sign; empty for
// the others.
PerBody<std::optional<Sign>> SignsInDoubt(const PerBody<double>& definedLongitudesDeg,
                                          const PerBody<double>& preciseLongitudesDeg);

// The same for the defined longitudes of this birth, asking preciseLongitudeDeg only for the
// bodies within their margin of a sign boundary: the same answer as the form above with all
// ten precise longitudes. A body whose precise longitude is not to be had (the callback
// returns empty) gets no entry.
PerBody<std::optional<Sign>> SignsInDoubt(const BirthData& birth, const PerBody<double>& definedLongitudesDeg,
                                          const std::function<std::optional<double>(Body)>& preciseLongitudeDeg);

}  // namespace zodiara
