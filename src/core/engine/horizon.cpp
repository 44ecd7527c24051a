#include "engine/horizon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/sidereal_time.h"

namespace zodiara {

double EclipticPointAltitudeDeg(double eclipticLongitudeDeg, double julianDayUt, double latitudeDeg,
                                double eastLongitudeDeg) {
    constexpr double kRad = std::numbers::pi / 180.0;
    const SkyOrientation sky = SkyOrientationAt(julianDayUt);
    const double lambda = eclipticLongitudeDeg * kRad;
    const double epsilon = sky.trueObliquityDeg * kRad;
    // Right ascension and declination of the point (Meeus, Astronomical Algorithms, eq. 13.3-13.4
    // with latitude 0), then the altitude from the local hour angle (eq. 13.6).
    const double rightAscension = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
    const double declination = std::asin(std::sin(epsilon) * std::sin(lambda));
    const double hourAngle = (sky.apparentSiderealTimeDeg + eastLongitudeDeg) * kRad - rightAscension;
    const double phi = latitudeDeg * kRad;
    const double sinAltitude =
        std::sin(phi) * std::sin(declination) + std::cos(phi) * std::cos(declination) * std::cos(hourAngle);
    return std::asin(std::clamp(sinAltitude, -1.0, 1.0)) / kRad;
}

}  // namespace zodiara
