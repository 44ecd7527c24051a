#include "engine/precise.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/angles.h"
#include "engine/calendar.h"

namespace zodiara {
namespace {

// The library's body number for each body.
constexpr PerBody<int> kSweBody = {{SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN,
                                    SE_URANUS, SE_NEPTUNE, SE_PLUTO}};

// True when the library computes the body from a data file, not from its fallback theory.
bool FromDataFile(int sweBody) {
    constexpr double kJ2000Ut = 2451545.0;  // Julian day, an instant every data file set covers
    double position[6] = {};
    char error[AS_MAXCH] = {};
    const int returned = swe_calc_ut(kJ2000Ut, sweBody, SEFLG_SWIEPH, position, error);
    return returned >= 0 && (returned & SEFLG_SWIEPH) != 0;
}

struct Setup {
    PreciseEphemeris source;
    int flags;  // the library's calculation flags: the ephemeris only, everything else default
};

// The library keeps its state (the ephemeris path, open files and buffers) per thread: each
// thread that computes sets the path before its first question, and closes the library's
// files and frees its buffers when it ends.
class ThreadEphemeris {
public:
    ThreadEphemeris() { swe_set_ephe_path(kPreciseEphemerisPath); }
    ~ThreadEphemeris() { swe_close(); }
    ThreadEphemeris(const ThreadEphemeris&) = delete;
    ThreadEphemeris& operator=(const ThreadEphemeris&) = delete;
};

void UseEphemerisFolders() { thread_local const ThreadEphemeris ephemeris; }

// Chosen once for the process, on first use. Unless both the planet file and the Moon file
// are found, every body comes from the analytic theory, asked for directly: one source for
// the whole chart, and no search of the folders on every call.
const Setup& EphemerisSetup() {
    UseEphemerisFolders();
    static const Setup setup = [] {
        if (FromDataFile(SE_SUN) && FromDataFile(SE_MOON)) return Setup{PreciseEphemeris::DataFiles, SEFLG_SWIEPH};
        return Setup{PreciseEphemeris::Moshier, SEFLG_MOSEPH};
    }();
    return setup;
}

}  // namespace

PreciseEphemeris PreciseEphemerisInUse() { return EphemerisSetup().source; }

std::string_view PreciseEphemerisName(PreciseEphemeris source) {
    return source == PreciseEphemeris::DataFiles ? "data files" : "analytic theory";
}

std::string SwissEphemerisVersion() {
    char version[AS_MAXCH] = {};
    swe_version(version);
    return version;
}

namespace {

Result<double> LongitudeAt(double julianDayUt, Body body) {
    double position[6] = {};  // longitude, latitude, distance (and speeds, not asked for)
    char error[AS_MAXCH] = {};
    if (swe_calc_ut(julianDayUt, kSweBody[body], EphemerisSetup().flags, position, error) < 0) return Error{error};
    const double longitudeDeg = position[0];
    if (!(longitudeDeg >= 0.0 && longitudeDeg < kFullCircleDeg))  // NaN or not normalised
        return Error{std::string("The ephemeris gave no longitude for ") + std::string(BodyName(body)) + "."};
    return longitudeDeg;
}

}  // namespace

Result<PerBody<double>> PreciseLongitudesOf(const Moment& moment) {
    PerBody<double> longitudesDeg;
    for (const Body body : kBodies) {
        const Result<double> longitudeDeg = LongitudeAt(moment.jdUt, body);
        if (!longitudeDeg) return longitudeDeg.error();
        longitudesDeg[body] = *longitudeDeg;
    }
    return longitudesDeg;
}

Result<double> PreciseLongitudeOf(const Moment& moment, Body body) {
    return LongitudeAt(moment.jdUt, body);
}

}  // namespace zodiara

namespace zodiara {

Result<PreciseMotions> PreciseMotionsAt(double julianDayUt) {
    const int flags = EphemerisSetup().flags | SEFLG_SPEED;
    PreciseMotions motions;
    for (const Body body : kBodies) {
        double position[6] = {};  // longitude, latitude, distance, and their speeds per day
        char error[AS_MAXCH] = {};
        if (swe_calc_ut(julianDayUt, kSweBody[body], flags, position, error) < 0) return Error{error};
        const double longitudeDeg = position[0];
        const double speedDegPerDay = position[3];
        if (!(longitudeDeg >= 0.0 && longitudeDeg < kFullCircleDeg) || !std::isfinite(speedDegPerDay))
            return Error{std::string("The ephemeris gave no position for ") + std::string(BodyName(body)) + "."};
        motions.longitudesDeg[body] = longitudeDeg;
        motions.speedsDegPerDay[body] = speedDegPerDay;
    }
    return motions;
}

Result<double> PreciseLongitudeAt(double julianDayUt, Body body) { return LongitudeAt(julianDayUt, body); }

Result<double> PreciseSunAltitudeDeg(double julianDayUt, double latitudeDeg, double eastLongitudeDeg) {
    double equatorial[6] = {};  // right ascension, declination, distance
    char error[AS_MAXCH] = {};
    if (swe_calc_ut(julianDayUt, SE_SUN, EphemerisSetup().flags | SEFLG_EQUATORIAL, equatorial, error) < 0)
        return Error{error};
    const double siderealDeg = swe_sidtime(julianDayUt) * 15.0;  // hours to degrees
    const double hourAngle = (siderealDeg + eastLongitudeDeg - equatorial[0]) * kDegToRad;
    const double declination = equatorial[1] * kDegToRad;
    const double latitude = latitudeDeg * kDegToRad;
    const double sinAltitude =
        std::sin(latitude) * std::sin(declination) + std::cos(latitude) * std::cos(declination) * std::cos(hourAngle);
    const double altitudeDeg = std::asin(std::clamp(sinAltitude, -1.0, 1.0)) * kRadToDeg;
    if (!std::isfinite(altitudeDeg)) return Error{"The ephemeris gave no altitude of the Sun."};
    return altitudeDeg;
}

}  // namespace zodiara
