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
// Thread safety: the Swiss Ephemeris keeps its state (ephemeris path, open files, caches)
// in library-wide variables (per thread in Debian's build). The program computes charts on
// one thread only; call these functions from that thread, never from two threads at once.
// The environment variable SE_EPHE_PATH, when set, overrides the ephemeris folder (a rule of
// the library).

#include <optional>

#include "chart/birth_data.h"
#include "chart/chart_state.h"
#include "engine/planet_step.h"

namespace zodiara {

// Where the precise engine takes its positions from on this machine.
enum class PreciseEphemeris {
    DataFiles,  // the Swiss Ephemeris files (.se1) of the ephemeris folders
    Moshier,    // the library's built-in analytic theory: the data files were not found
};

// Folders searched for the data files, in order, ':'-separated. The working directory is
// deliberately not among them, so that a stray file there cannot change a chart.
inline constexpr const char* kPreciseEphemerisPath = "/usr/share/libswe/ephe:/usr/local/share/libswe/ephe";

// The source in use. The first call of this or of ComputePrecisePositions sets the
// library's ephemeris path and tries the data files once; later calls keep that choice.
PreciseEphemeris PreciseEphemerisInUse();

// Universal Time of the birth for the precise engine: the local date and time, minus the
// zone's offset from Universal Time (that is, plus the zone's hour text as hours and its
// minute text as minutes, the texts carrying the reversed sign), minus one more hour when
// daylight saving is ticked; with full carry into day, month and year (Gregorian
// calendar). Empty when a zone text is not a number, or the local date (1..12, existing
// day) or time (hour 0..23, minute 0..59) does not exist.
std::optional<CivilDateTime> PreciseUniversalTime(const BirthData& birth);

// Fills state.MoonLongitude, state.MoonPositionText, state.PlanetLongitudes,
// state.PlanetPositionTexts and state.result exactly as the defined engine's steps do, so
// that the reading and everything after it are unchanged. Longitudes are degrees in
// [0, 360); the texts are FormatPosition's long texts and ShortPosition's short ones.
// The body names are written first. On a failure (a zone text that is not a number, a date
// or time that does not exist, an error of the ephemeris library) the step stops there and
// nothing else is written: the positions and texts keep the previous run's values, as
// after a failed step of the defined engine. Nothing throws.
void ComputePrecisePositions(ChartState& state);

}  // namespace zodiara
