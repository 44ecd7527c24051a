/*
 * Gives a signed daily motion from two longitudes.
 */
#include "engine/daily_motion.h"

#include "engine/zodiac_sign.h"

namespace zodiara {

double DailyMotionDeg(double longitudeBeforeDeg, double longitudeAfterDeg) {
    const double forwardDeg = NormalizedLongitudeDeg(longitudeAfterDeg - longitudeBeforeDeg);  // [0, 360)
    // 1° to 359°: forward 358, over 180, so −2.
    return forwardDeg > 180.0 ? forwardDeg - kZodiacLengthDeg : forwardDeg;
}

}  // namespace zodiara
