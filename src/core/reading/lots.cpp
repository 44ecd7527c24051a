/*
 * Computes both Lots from the three longitudes, then picks which one is Fortune by the chart's
 * sect.
 */
#include "reading/lots.h"

#include "engine/zodiac_sign.h"

namespace zodiara {

Lots LotsOf(double ascendantDeg, double sunDeg, double moonDeg, Sect sect) {
    // Example: Ascendant 10, Moon 5, Sun 20 gives -5, which normalizes to 355.
    const double moonFirst = NormalizedLongitudeDeg(ascendantDeg + moonDeg - sunDeg);
    const double sunFirst = NormalizedLongitudeDeg(ascendantDeg + sunDeg - moonDeg);
    return sect == Sect::Day ? Lots{moonFirst, sunFirst} : Lots{sunFirst, moonFirst};
}

}  // namespace zodiara
