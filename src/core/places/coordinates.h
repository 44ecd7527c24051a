#pragma once
// Latitudes and longitudes: signed decimal degrees typed by a user, and the whole degrees
// and minutes with a side that the birth record keeps.

#include <string>
#include <string_view>

#include "result.h"

namespace zodiara::places {

// An angle in whole degrees and minutes, rounded to the nearest minute; `positive` is false
// only for an angle south or west of zero that is still at least half a minute away from it.
// 10.99999 gives 11°0', not 10°60'.
struct DegreesMinutes {
    int degrees = 0;
    int minutes = 0;
    bool positive = true;
};
DegreesMinutes ToDegreesMinutes(double angle);

// "40°43'N", "23°33'S"; "74°0'W", "8°33'E".
std::string FormatLatitude(double latitude);
std::string FormatLongitude(double longitude);

// Signed decimal degrees from "40.7128", "-33.87", "+40.7128" or with a side letter instead
// of the sign: "40.7128N", "33.87 s", "74.006W" (north and east positive). The latitude must
// lie within -90..90, the longitude within -180..180. The message names the accepted forms
// or the range; it does not name the option.
Result<double> ParseDecimalLatitude(std::string_view text);
Result<double> ParseDecimalLongitude(std::string_view text);

}  // namespace zodiara::places
