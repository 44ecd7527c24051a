#pragma once
// The precise engine: apparent tropical positions of date for the ten bodies, from the
// Swiss Ephemeris, with one Universal Time for all of them.
//
// Positions are geocentric, apparent (light-time, aberration, deflection) and referred to
// the true equinox of date (nutation included). They come from the Swiss Ephemeris data
// files when the ephemeris folders hold the planet and the Moon file (Debian package
// swe-basic-data: files for 1800 to 2399), otherwise from the library's built-in analytic
// theory (Moshier); for a date no data file covers, the library itself falls back to the
// analytic theory. The two agree to about one arcsecond over 1901..2050.
//
// Threads: the Swiss Ephemeris keeps its state (ephemeris path, open files, caches) per
// thread in Debian's build. Each thread that asks sets the ephemeris folders once; the source
// (data files or analytic theory) is chosen once for the process, so every thread computes
// alike. Several threads may compute charts at once.
// The environment variable SE_EPHE_PATH, when set, overrides the ephemeris folder (a rule of
// the library).

#include <string>
#include <string_view>

#include "chart/moment.h"
#include "engine/body.h"
#include "result.h"

namespace zodiara {

// Where the precise engine takes its positions from on this machine.
enum class PreciseEphemeris {
    DataFiles,  // the Swiss Ephemeris files (.se1) of the ephemeris folders
    Moshier,    // the library's built-in analytic theory: the data files were not found
};

// Folders searched for the data files, in order, ':'-separated. The working directory is
// deliberately not among them, so that a stray file there cannot change a chart.
inline constexpr const char* kPreciseEphemerisPath = "/usr/share/libswe/ephe:/usr/local/share/libswe/ephe";

// The source in use. The first call of this or of PreciseLongitudesOf sets the
// library's ephemeris path and tries the data files once; later calls keep that choice.
PreciseEphemeris PreciseEphemerisInUse();

// "data files" or "analytic theory", as the outputs name the source.
std::string_view PreciseEphemerisName(PreciseEphemeris source);

// The Swiss Ephemeris library's own version ("2.10.03").
std::string SwissEphemerisVersion();

// The ten longitudes in degrees, [0, 360), at the moment's Universal Time. An error when the
// library fails on a body.
Result<PerBody<double>> PreciseLongitudesOf(const Moment& moment);

// One body's longitude of the same, for callers that need only a few bodies.
Result<double> PreciseLongitudeOf(const Moment& moment, Body body);

}  // namespace zodiara

namespace zodiara {

// ---- The sky at one moment given as a Julian day (UT), for callers that work in Julian days
// (the daily motions, the prenatal syzygy, sunrise and sunset).

// The ten longitudes, [0, 360), and the library's own speeds in longitude, degrees per day
// (negative while a body is retrograde).
struct PreciseMotions {
    PerBody<double> longitudesDeg;
    PerBody<double> speedsDegPerDay;
    bool operator==(const PreciseMotions&) const = default;
};

// An error when the library fails on a body or gives a value that is not finite.
Result<PreciseMotions> PreciseMotionsAt(double julianDayUt);

// One body's longitude, [0, 360).
Result<double> PreciseLongitudeAt(double julianDayUt, Body body);

// The altitude of the Sun's centre above the horizon of a place, in degrees, geocentric and
// without refraction: sin h = sin φ sin δ + cos φ cos δ cos H, from the Sun's apparent right
// ascension α and declination δ of date and the hour angle H = θ + L − α (θ the apparent
// sidereal time at Greenwich, L the east longitude). Latitude and longitude in degrees, North
// and East positive.
Result<double> PreciseSunAltitudeDeg(double julianDayUt, double latitudeDeg, double eastLongitudeDeg);

}  // namespace zodiara
