#pragma once
// The one place a birth's clock becomes its moment. A clock is an entry of the zone list (read
// with the daylight-saving box), a fixed offset, or an IANA zone's offset in force at the
// local time; the offset is kept to the second and the moment's Universal Time uses it whole.
// The window's list and atlas and the command line's --zone and --place all come here.
//
// The defined engine keeps its own instants (planets without daylight saving, the Moon with
// the zone's direction taken from East/West); they stay with it (engine/defined_instants.h).

#include <optional>
#include <string>
#include <string_view>

#include "chart/birth_data.h"
#include "chart/moment.h"
#include "places/time_zones.h"
#include "result.h"

namespace zodiara {

// The clock a birth's local time was read on.
struct BirthClock {
    std::optional<int> zoneIndex{};  // an entry of the list 0..70; the record's daylight-saving flag adds an hour
    int offsetSeconds = 0;           // otherwise: seconds east of Universal Time, daylight saving included
    std::string zone{};              // otherwise: the IANA zone ("America/New_York") or the offset ("UTC+5:45")
    std::string note{};              // a sentence for the user (an ambiguous local time), or empty
    // Otherwise, for an IANA zone: the list entry whose offset was in force (as the atlas
    // matches it), the zone a reading file, which holds list entries only, can keep.
    std::optional<int> listEntry{};

    // The offset in whole minutes, rounded down (UTC-0:25:21 is -26): the zone fields of a
    // record hold no seconds.
    int offsetMinutes() const;
};

// The clock of IANA zone `zone` at a local time: the offset in force to the second, whether
// daylight saving was, the abbreviation, a note when the time occurred twice, and the list
// entry with that offset (MatchZoneEntry, `country` the place's). Errors as OffsetInZone.
struct ZoneClock {
    places::ZoneOffset offset;
    std::optional<int> zoneIndex;
};
Result<ZoneClock> ClockInZone(std::string_view zone, const places::LocalDateTime& local,
                              std::string_view country = {});

// The same as a birth's clock: the zone named, its offset and any note.
Result<BirthClock> BirthClockInZone(std::string_view zone, const places::LocalDateTime& local,
                                    std::string_view country = {});

// The moment of the record's local date and time read on `clock`, at the record's latitude
// and longitude. Empty when the local date or time does not exist, the list index is outside
// 0..70, or the Universal year leaves the range of the record's years (16 bits).
std::optional<Moment> MomentOf(const BirthData& birth, const BirthClock& clock);

// The moment of a record on the clock its own zone fields name, with its daylight-saving flag
// (a record read from a file, whose list index is not kept). Empty as above, or when a zone
// text is not a number.
std::optional<Moment> MomentOfRecord(const BirthData& birth);

}  // namespace zodiara
