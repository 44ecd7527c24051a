#include "engine/planet_position.h"

#include <cmath>
#include <stdexcept>

#include "engine/orbital_elements_data.h"

namespace zodiara {
namespace {

constexpr double kDaysPerCentury = 36525.0;
constexpr double kArcsecPerDegree = 3600.0;
constexpr double kKeplerTolerance = 1e-12;  // radians
constexpr int kKeplerMaxSteps = 100;
constexpr double kExactIntegerLimit = 4503599627370496.0;  // 2^52: every double above is whole

const data::OrbitalElementRow& ElementRow(std::int16_t body) {
    if (body < 0 || body >= kPlanetBodyCount) throw std::out_of_range("planet body index outside 0..8");
    return data::kOrbitalElements[static_cast<std::size_t>(body)];
}

// Degrees plus arcseconds per century times T, in radians; not reduced.
double AngleAt(double valueDeg, double rateArcsec, double centuries) {
    return (valueDeg + rateArcsec * centuries / kArcsecPerDegree) * kDegToRad;
}

// Distance from the Sun (AU) and true anomaly (radians) on a Kepler ellipse.
struct OrbitPoint {
    double radiusAu;
    double trueAnomalyRad;
};

OrbitPoint SolveOrbit(const Elements& el) {
    const double meanAnomaly = ReduceAngle(el.meanLongitudeRad - el.perihelionRad);
    const double nu = TrueAnomaly(meanAnomaly, el.e);
    const double r = el.a * (1.0 - el.e * el.e) / (1.0 + el.e * std::cos(nu));
    return {r, nu};
}

// The Earth in the heliocentric ecliptic frame, AU; taken to lie in the ecliptic.
struct EarthPosition {
    double x;
    double y;
};

EarthPosition EarthAt(double d) {
    const Elements earth = OrbitalElements(kEarthBody, d);
    const OrbitPoint p = SolveOrbit(earth);
    const double angle = p.trueAnomalyRad + earth.perihelionRad;
    return {p.radiusAu * std::cos(angle), p.radiusAu * std::sin(angle)};
}

// Geocentric longitude in degrees, [0, 360), of one body seen from the given Earth position.
double LongitudeFrom(std::int16_t body, double d, const EarthPosition& earth) {
    double xh = 0.0;
    double yh = 0.0;
    if (body != kEarthBody) {  // the Sun sits at the origin
        const Elements el = OrbitalElements(body, d);
        const OrbitPoint p = SolveOrbit(el);
        const double u = p.trueAnomalyRad + el.perihelionRad - el.nodeRad;  // argument of latitude
        const double cosNode = std::cos(el.nodeRad);
        const double sinNode = std::sin(el.nodeRad);
        const double cosU = std::cos(u);
        const double sinU = std::sin(u);
        const double cosI = std::cos(el.inclinationRad);
        xh = p.radiusAu * (cosNode * cosU - sinNode * sinU * cosI);
        yh = p.radiusAu * (sinNode * cosU + cosNode * sinU * cosI);
    }
    double lambda = ArcTan2(yh - earth.y, xh - earth.x) * kRadToDeg;  // [-180, 180]
    while (lambda > 360.0) lambda -= 360.0;
    while (lambda < 0.0) lambda += 360.0;
    // A tiny negative angle plus 360 rounds to 360 itself, which lies outside every sign.
    if (lambda >= 360.0) lambda -= 360.0;
    return lambda;
}

}  // namespace

double ReduceAngle(double radians) {
    const double turns = radians / kTwoPi;
    double whole;  // floor(turns) when turns >= 0, else floor(turns) + 1
    if (std::fabs(turns) < kExactIntegerLimit) {
        // The same values without a library call: truncation, and for a negative whole
        // number of turns one more than it.
        const double truncated = static_cast<double>(static_cast<long long>(turns));
        whole = turns >= 0.0 || truncated != turns ? truncated : turns + 1.0;
    } else {
        whole = turns >= 0.0 ? std::floor(turns) : std::floor(turns) + 1.0;
    }
    double reduced = kTwoPi * (turns - whole);
    if (reduced < 0.0) reduced += kTwoPi;
    return reduced;
}

double TrueAnomaly(double meanAnomalyRad, double e) {
    const double m = meanAnomalyRad;
    double ecc = m + e * std::sin(m) * (1.0 + e * std::cos(m));  // eccentric anomaly, radians
    for (int step = 0; step < kKeplerMaxSteps; ++step) {
        const double previous = ecc;
        ecc = previous - (previous - e * std::sin(previous) - m) / (1.0 - e * std::cos(previous));
        if (!(std::fabs(ecc - previous) > kKeplerTolerance)) break;
    }
    double nu = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(0.5 * ecc));
    if (nu < 0.0) nu += kTwoPi;
    return nu;
}

double ArcTan2(double y, double x) {
    if (x > 0.0) return std::atan(y / x);
    if (x < 0.0) {
        if (y == 0.0) return kPi;  // straight along the negative x axis
        const double sign = y > 0.0 ? 1.0 : -1.0;
        return sign * (kPi - std::atan(std::fabs(y / x)));
    }
    if (y == 0.0) return 0.0;
    return y > 0.0 ? kPi / 2.0 : -kPi / 2.0;
}

Elements OrbitalElements(std::int16_t body, double d) {
    const data::OrbitalElementRow& row = ElementRow(body);
    const double t = d / kDaysPerCentury;  // Julian centuries from J2000
    Elements el{};
    el.a = row.semiMajorAxisAu + row.semiMajorAxisRateAu * t;
    el.e = row.eccentricity + row.eccentricityRate * t;
    el.inclinationRad = AngleAt(row.inclinationDeg, row.inclinationRateArcsec, t);
    el.nodeRad = AngleAt(row.nodeDeg, row.nodeRateArcsec, t);
    el.perihelionRad = AngleAt(row.perihelionDeg, row.perihelionRateArcsec, t);
    el.meanLongitudeRad = ReduceAngle(AngleAt(row.meanLongitudeDeg, row.meanLongitudeRateArcsec, t));
    return el;
}

double PlanetLongitude(std::int16_t body, double d) {
    ElementRow(body);  // rejects a bad index before any work
    return LongitudeFrom(body, d, EarthAt(d));
}

std::array<double, kPlanetBodyCount> PlanetLongitudes(double d) {
    const EarthPosition earth = EarthAt(d);
    std::array<double, kPlanetBodyCount> result{};
    for (std::int16_t body = 0; body < kPlanetBodyCount; ++body) result[body] = LongitudeFrom(body, d, earth);
    return result;
}

}  // namespace zodiara
