/*
 * Evaluates the mean node polynomial in centuries from J2000 and places the South node opposite.
 */
#include "engine/lunar_node.h"

#include "engine/calendar.h"
#include "engine/zodiac_sign.h"

namespace zodiara {

LunarNodes MeanLunarNodes(double julianDayUt) {
    const double t = (julianDayUt - kJ2000) / kDaysPerCentury;
    // Horner's scheme from the highest power down.
    double omegaDeg = 0.0;
    // Going from power 4 down, each step multiplies by T and adds the next coefficient.
    for (auto term = data::kMeanNodeTerms.rbegin(); term != data::kMeanNodeTerms.rend(); ++term) {
        omegaDeg = omegaDeg * t + term->coefficientDeg;
    }
    const double northDeg = NormalizedLongitudeDeg(omegaDeg);
    return {northDeg, NormalizedLongitudeDeg(northDeg + 180.0)};
}

}  // namespace zodiara
