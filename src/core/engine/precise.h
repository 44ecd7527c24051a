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

// The ten longitudes in degrees, [0, 360), at the moment's Universal Time. An error when the
// library fails on a body.
Result<PerBody<double>> PreciseLongitudesOf(const Moment& moment);

// One body's longitude of the same, for callers that need only a few bodies.
Result<double> PreciseLongitudeOf(const Moment& moment, Body body);

}  // namespace zodiara
