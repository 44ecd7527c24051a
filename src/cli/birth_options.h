#pragma once
// The command-line options that stand in for the entry form, and their checks; the same
// fields make up a row of a batch.

#include <functional>
#include <optional>
#include <string>

#include "chart/form_values.h"
#include "places/atlas.h"
#include "result.h"
#include "run/run.h"
#include "zone_option.h"

namespace zodiara::cli {

// The values as typed. An absent value is one the options or the row did not give.
struct BirthOptions {
    std::string name, date, time;
    std::optional<std::string> zone, lat, lon, city, state, country;
    std::optional<std::string> place;  // "City[, State][, Country]", looked up in the atlas
    bool dst = false;
};

// A birth ready for the run: the form as the window's controls would hold it, and its clock.
// When the clock is not a list entry the form's zone index is 0 and must not be used.
struct BirthRequest {
    FormValues form;
    BirthClock clock;
    std::string placeFound;  // "New York, New York, United States" when a place was looked up
};

// The atlas, loaded on first use only.
using AtlasSource = std::function<const places::Atlas&()>;

// The atlas of the system's geonames library, loaded once for the life of the process, with
// English names unless LANGUAGE asks for another language (the locale variables are not
// consulted, so that a script's results do not depend on the user's locale).
const places::Atlas& SharedAtlas();

// Checks the values and fills the form. "place" fills the latitude, the longitude, the zone
// and the city, state and country wherever they are absent; exactly one place must match.
// Latitudes and longitudes are DEG:MIN with a side ("40:43N") or decimal degrees ("40.7128",
// "40.7128N", "-74.006", "74.006W"), carried to the nearest minute. Messages name the value
// as `prefix` + its name: "--lat" for options, "lat" for a batch's columns.
Result<BirthRequest> ToBirthRequest(const BirthOptions& options, const AtlasSource& atlas,
                                    const std::string& prefix = "--");

// This moment on the system's clock, for --now: the date, the time (the seconds dropped) and
// the zone, the system's IANA zone (places::SystemZoneName), or its offset ("UTC-5:00") in the
// hour a clock going back shows twice, whose second occurrence the zone's name would not give.
struct ClockNow {
    std::string date, time, zone;
};
Result<ClockNow> NowOnSystemClock(long long unixSeconds);

// The calculation run for the request: a list entry's zone as the window runs it, any other
// clock through its offset. The failed check when the form is rejected.
std::optional<ValidationFailure> RunBirth(const BirthRequest& request, ChartState& state, ReadingSink& sink,
                                          Engine engine);

}  // namespace zodiara::cli
