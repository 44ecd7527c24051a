#pragma once
// The forms "--zone" takes: a list index, a list name, a fixed UTC offset or an IANA time zone,
// and the clock each gives for a birth's local date and time.

#include <optional>
#include <string>

#include "places/time_zones.h"
#include "result.h"
#include "run/birth_moment.h"

namespace zodiara::cli {

// The clock "--zone TEXT" gives at `local`. Tried in turn: a bare number is a list index
// (0..70); an exact list name is that entry; a text beginning with "+", "-" or "UTC" is a
// fixed offset (UTC+05:45, +05:45, -3); anything else an IANA zone, whose offset in force at
// the local time comes from the system's time-zone database. `daylightSaving` ("--dst") is
// refused beside an offset or an IANA zone: their offset already says whether it was in force.
// A local time that an IANA zone's clocks skipped is refused naming the change; an ambiguous
// one takes the first occurrence and says so in `note`; the clock's `listEntry` is the list
// entry then in force (`country` the place's, as the window's atlas matches it). `option`
// names the option in messages.
Result<BirthClock> ResolveZone(const std::string& text, const places::LocalDateTime& local, bool daylightSaving,
                               const std::string& option, const std::string& country = {});

}  // namespace zodiara::cli
