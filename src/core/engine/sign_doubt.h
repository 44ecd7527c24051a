#pragma once
// Whether a body's sign by the defined engine may differ from its sign by the precise engine.
//
// The defined engine's longitudes differ from the precise engine's by at most (measured over
// 200,000 random births 1901..2050, local times with zones matching the longitude's
// hemisphere, with and without daylight saving): 1.51° for the Sun and the planets (Saturn;
// the others 1.36..1.48°) and 0.046° for the Moon. A sign can therefore only change when the
// defined longitude lies within that margin of a sign boundary; the margins below round those
// figures up.
//
// The Moon's margin holds only when the zone lies on the same side of Greenwich as the
// longitude: the defined Moon takes the zone's direction from the longitude, so a zone east
// of Greenwich with a longitude west of it (Central European Time in Spain, say) moves its
// Moon by about 0.55° per hour of offset, twice over: Madrid, 15 July 1980 10:30 CET, 3°42'W
// has the defined Moon at 150.66° (Virgo) and the precise one at 149.65° (Leo). The pre-filter
// then misses; SignsInDoubt with both sets of longitudes never does, and the precise engine
// computes all ten bodies in well under a millisecond, so prefer it wherever the precise
// positions can be had.

#include <functional>
#include <optional>

#include "engine/body.h"
#include "engine/zodiac_sign.h"

namespace zodiara {

inline constexpr double kPlanetSignDoubtMarginDeg = 1.6;  // the Sun and the nine planets
inline constexpr double kMoonSignDoubtMarginDeg = 0.05;

// The margin for a body: kMoonSignDoubtMarginDeg for the Moon, kPlanetSignDoubtMarginDeg for
// the others.
double SignDoubtMarginDeg(Body body);

// True when the defined longitude lies within the body's margin of a sign boundary (either
// side), so that only then the precise sign may differ.
bool MayBeInDoubt(Body body, double definedLongitudeDeg);

// The precise sign of each body whose precise sign differs from its defined sign; empty for
// the others.
PerBody<std::optional<Sign>> SignsInDoubt(const PerBody<double>& definedLongitudesDeg,
                                          const PerBody<double>& preciseLongitudesDeg);

// The same, asking preciseLongitudeDeg only for the bodies MayBeInDoubt names. A body whose
// precise longitude is not to be had (the callback returns empty) gets no entry.
PerBody<std::optional<Sign>> SignsInDoubt(const PerBody<double>& definedLongitudesDeg,
                                          const std::function<std::optional<double>(Body)>& preciseLongitudeDeg);

}  // namespace zodiara
