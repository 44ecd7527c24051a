#pragma once
// Whether a body's sign by the defined engine may differ from its sign by the precise engine,
// so that the precise engine need only be asked for the bodies that stand near a sign
// boundary once the defined longitude is brought to the precise engine's instant and equinox.
//
// The two engines differ for three reasons. The defined planets and Sun are referred to the
// fixed equinox of J2000, the precise ones to the equinox of date: the general precession
// between the two (up to 1.4° over 1901..2050) is known and is added. What remains at one and
// the same instant is small and measured per body (sign_doubt_data.h). And the defined engine
// does not always compute the instant the precise engine does: its planets (and the Sun) take
// their Universal Time from the zone alone, ignoring daylight saving, which the margin covers
// with the body's greatest motion over that hour; its Moon takes the zone's direction from the
// East/West choice of the longitude (with daylight saving counted that way too), so that a zone
// east of Greenwich with a longitude west of it (Central European Time in Spain, say) moves the
// Moon's instant by twice the zone's offset, and the Moon is therefore evaluated again at the
// precise instant. Madrid, 15 July 1980 10:30 CET, 3°42'W: the two instants lie 2 hours apart,
// the defined Moon stands at 150.66° (Virgo), the precise one at 149.65° (Leo).

#include <functional>
#include <optional>

#include "chart/birth_data.h"
#include "chart/moment.h"
#include "engine/body.h"
#include "engine/zodiac_sign.h"

namespace zodiara {

// The birth record gives the defined engine's own instants (defined_instants.h); the moment is
// the instant the precise engine computes at, the birth's moment.

// Hours by which the instant the defined engine computes the body at lies after the moment
// (negative when before). Empty when the record has no defined Universal Time for the body.
std::optional<double> DefinedTimeLagHours(const BirthData& birth, const Moment& moment, Body body);

// Where the precise engine's longitude of a body is expected, and how far from there it may
// stand at most.
struct PreciseEstimate {
    double longitudeDeg;
    double marginDeg;
};

// The estimate for each body from its defined longitude at this birth. Empty when the record
// has no defined Universal Time, or the moment lies outside the span the margins were measured
// over (1900-12-30 to 2051-01-02): then every body is in doubt.
std::optional<PerBody<PreciseEstimate>> PreciseEstimates(const BirthData& birth, const Moment& moment,
                                                         const PerBody<double>& definedLongitudesDeg);

// True when the longitude lies within marginDeg of a sign boundary (either side).
bool MayBeInDoubt(double longitudeDeg, double marginDeg);

// The precise sign of each body whose precise sign differs from its defined sign; empty for
// the others.
PerBody<std::optional<Sign>> SignsInDoubt(const PerBody<double>& definedLongitudesDeg,
                                          const PerBody<double>& preciseLongitudesDeg);

// The same for the defined longitudes of this birth, asking preciseLongitudeDeg only for the
// bodies whose estimate lies within its margin of a sign boundary: the same answer as the form
// above with all ten precise longitudes. A body whose precise longitude is not to be had (the
// callback returns empty) gets no entry.
PerBody<std::optional<Sign>> SignsInDoubt(const BirthData& birth, const Moment& moment,
                                          const PerBody<double>& definedLongitudesDeg,
                                          const std::function<std::optional<double>(Body)>& preciseLongitudeDeg);

}  // namespace zodiara
