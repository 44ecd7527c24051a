#pragma once
// How high a point of the ecliptic stands above a place's horizon at an instant: whether the
// Sun is up, where the ecliptic's halves between the Ascendant and the Descendant cannot tell
// (within the polar circles the Midheaven itself may lie below the horizon).

namespace zodiara {

// The geometric altitude in degrees (no refraction, geocentric) of the ecliptic point at
// `eclipticLongitudeDeg` (latitude 0, true equinox of date), at the Universal Time
// `julianDayUt`, for a place at `latitudeDeg` (North positive) and `eastLongitudeDeg`.
double EclipticPointAltitudeDeg(double eclipticLongitudeDeg, double julianDayUt, double latitudeDeg,
                                double eastLongitudeDeg);

}  // namespace zodiara
