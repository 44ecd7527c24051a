#include "engine/planets.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/orbital_elements_data.h"

namespace zodiara {
namespace {

constexpr double kKeplerTolerance = 1e-12;  // radians
constexpr int kKeplerMaxSteps = 100;
constexpr double kExactIntegerLimit = 4503599627370496.0;  // 2^52: every double above is whole

static_assert(data::kOrbitalElements.size() == kPlanetCount);

const data::OrbitalElementRow& ElementRow(Planet planet) { return data::kOrbitalElements[Index(planet)]; }

// The public helpers below are defined here first so that the longitude code can inline them.

inline double ReduceAngleRad(double radians) {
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

// Eccentric anomaly in radians by Newton's method from the start value
// M + e sin M (1 + e cos M), until a step is at most 1e-12 (at most 100 steps).
inline double EccentricAnomalyRad(double meanAnomalyRad, double e) {
    const double m = meanAnomalyRad;
    double ecc = m + e * std::sin(m) * (1.0 + e * std::cos(m));
    for (int step = 0; step < kKeplerMaxSteps; ++step) {
        const double previous = ecc;
        ecc = previous - (previous - e * std::sin(previous) - m) / (1.0 - e * std::cos(previous));
        if (!(std::fabs(ecc - previous) > kKeplerTolerance)) break;
    }
    return ecc;
}

inline double TrueAnomalyRad(double meanAnomalyRad, double e) {
    const double ecc = EccentricAnomalyRad(meanAnomalyRad, e);
    double nu = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(0.5 * ecc));
    if (nu < 0.0) nu += kTwoPi;
    return nu;
}

inline double ArcTan2Rad(double y, double x) {
    if (x > 0.0) return std::atan(y / x);
    if (x < 0.0) {
        if (y == 0.0) return kPi;  // straight along the negative x axis
        const double sign = y > 0.0 ? 1.0 : -1.0;
        return sign * (kPi - std::atan(std::fabs(y / x)));
    }
    if (y == 0.0) return 0.0;
    return y > 0.0 ? kPi / 2.0 : -kPi / 2.0;
}

// Degrees plus arcseconds per century times T, in radians; not reduced.
inline double AngleAt(double valueDeg, double rateArcsec, double centuries) {
    return (valueDeg + rateArcsec * centuries / kArcsecPerDegree) * kDegToRad;
}

// The elements that place a body on its ellipse within the orbit plane.
struct InPlaneElements {
    double a;                 // AU
    double e;
    double perihelionRad;     // not reduced
    double meanLongitudeRad;  // [0, 2*pi)
};

inline InPlaneElements InPlaneAt(const data::OrbitalElementRow& row, double centuries) {
    return {row.semiMajorAxisAu + row.semiMajorAxisRateAu * centuries,
            row.eccentricity + row.eccentricityRate * centuries,
            AngleAt(row.perihelionDeg, row.perihelionRateArcsec, centuries),
            ReduceAngleRad(AngleAt(row.meanLongitudeDeg, row.meanLongitudeRateArcsec, centuries))};
}

// A body on its Kepler ellipse, in AU, in the orbit plane with the x axis towards the
// perihelion: (r cos v, r sin v) for true anomaly v and distance r. Taken from the eccentric
// anomaly E as (a (cos E - e), a sqrt(1 - e^2) sin E), which is the same point as
// r = a (1 - e^2) / (1 + e cos v) in the direction v = 2 atan(sqrt((1 + e) / (1 - e)) tan(E / 2)),
// without the tangent, arctangent and cosine that route takes.
struct OrbitPoint {
    double alongPerihelionAu;  // r cos v
    double acrossAu;           // r sin v
};

inline OrbitPoint SolveOrbit(const InPlaneElements& el) {
    const double meanAnomaly = ReduceAngleRad(el.meanLongitudeRad - el.perihelionRad);
    const double ecc = EccentricAnomalyRad(meanAnomaly, el.e);
    return {el.a * (std::cos(ecc) - el.e), el.a * std::sqrt(1.0 - el.e * el.e) * std::sin(ecc)};
}

// The Earth in the heliocentric ecliptic frame, AU; taken to lie in the ecliptic, so its
// inclination and node are not needed: the point is turned by the longitude of perihelion.
struct EarthPosition {
    double x;
    double y;
};

EarthPosition EarthAt(double d) {
    const InPlaneElements earth = InPlaneAt(ElementRow(Planet::Earth), d / kDaysPerCentury);
    const OrbitPoint p = SolveOrbit(earth);
    const double cosPerihelion = std::cos(earth.perihelionRad);
    const double sinPerihelion = std::sin(earth.perihelionRad);
    return {p.alongPerihelionAu * cosPerihelion - p.acrossAu * sinPerihelion,
            p.alongPerihelionAu * sinPerihelion + p.acrossAu * cosPerihelion};
}

// Geocentric longitude in degrees, [0, 360), of one body seen from the given Earth position.
double LongitudeFrom(Planet planet, double d, const EarthPosition& earth) {
    double xh = 0.0;
    double yh = 0.0;
    if (planet != Planet::Earth) {  // the Sun sits at the origin
        const data::OrbitalElementRow& row = ElementRow(planet);
        const double centuries = d / kDaysPerCentury;
        const InPlaneElements el = InPlaneAt(row, centuries);
        const double inclinationRad = AngleAt(row.inclinationDeg, row.inclinationRateArcsec, centuries);
        const double nodeRad = AngleAt(row.nodeDeg, row.nodeRateArcsec, centuries);
        const OrbitPoint p = SolveOrbit(el);
        // The point turned by the argument of perihelion (perihelion minus node) gives
        // r cos u and r sin u for the argument of latitude u; then the node and inclination.
        const double perihelionFromNode = el.perihelionRad - nodeRad;
        const double cosW = std::cos(perihelionFromNode);
        const double sinW = std::sin(perihelionFromNode);
        const double rCosU = p.alongPerihelionAu * cosW - p.acrossAu * sinW;
        const double rSinU = p.alongPerihelionAu * sinW + p.acrossAu * cosW;
        const double cosNode = std::cos(nodeRad);
        const double sinNode = std::sin(nodeRad);
        const double cosI = std::cos(inclinationRad);
        xh = cosNode * rCosU - sinNode * rSinU * cosI;
        yh = sinNode * rCosU + cosNode * rSinU * cosI;
    }
    double lambda = ArcTan2Rad(yh - earth.y, xh - earth.x) * kRadToDeg;  // [-180, 180]
    while (lambda > 360.0) lambda -= 360.0;
    while (lambda < 0.0) lambda += 360.0;
    // A tiny negative angle plus 360 rounds to 360 itself, which lies outside every sign.
    if (lambda >= 360.0) lambda -= 360.0;
    return lambda;
}

}  // namespace

double ReduceAngle(double radians) { return ReduceAngleRad(radians); }

double TrueAnomaly(double meanAnomalyRad, double e) { return TrueAnomalyRad(meanAnomalyRad, e); }

double ArcTan2(double y, double x) { return ArcTan2Rad(y, x); }

Elements OrbitalElements(Planet planet, double d) {
    const data::OrbitalElementRow& row = ElementRow(planet);
    const double t = d / kDaysPerCentury;  // Julian centuries from J2000
    const InPlaneElements inPlane = InPlaneAt(row, t);
    Elements el{};
    el.a = inPlane.a;
    el.e = inPlane.e;
    el.inclinationRad = AngleAt(row.inclinationDeg, row.inclinationRateArcsec, t);
    el.nodeRad = AngleAt(row.nodeDeg, row.nodeRateArcsec, t);
    el.perihelionRad = inPlane.perihelionRad;
    el.meanLongitudeRad = inPlane.meanLongitudeRad;
    return el;
}

double PlanetLongitude(Planet planet, double d) { return LongitudeFrom(planet, d, EarthAt(d)); }

PerPlanet<double> PlanetLongitudes(double d) {
    const EarthPosition earth = EarthAt(d);
    PerPlanet<double> result;
    for (const Planet planet : kPlanets) result[planet] = LongitudeFrom(planet, d, earth);
    return result;
}

std::optional<PerPlanet<double>> PlanetLongitudesOf(const BirthData& birth) {
    const std::optional<CivilDateTime> ut = PlanetUniversalTime(birth);
    if (!ut) return std::nullopt;
    return PlanetLongitudes(DayNumber(static_cast<std::int16_t>(ut->year), static_cast<std::int16_t>(ut->month),
                                      static_cast<std::int16_t>(ut->day), static_cast<std::int16_t>(ut->hour),
                                      static_cast<std::int16_t>(ut->minute)));
}

}  // namespace zodiara
