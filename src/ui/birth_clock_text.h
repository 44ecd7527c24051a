#pragma once
// The clock of a birth as the chart's heading, its copied text and its report give it: the
// zone's name and offset, the daylight-saving hour and the moment in Universal Time.

#include <QString>
#include <optional>

#include "chart/birth_data.h"
#include "engine/calendar.h"

namespace zodiara::ui {

// "Eastern Standard Time (EST), UTC-5:00, daylight saving +1 h; 15 July 1980, 14:30 UT".
// Without a zone name the offset stands alone ("UTC+5:45, no daylight saving; …"); without a
// Universal Time (a date the calendar does not have) it ends "Universal Time unknown".
QString BirthClockText(const QString& zoneName, int offsetMinutes, bool daylightSaving,
                       const std::optional<zodiara::CivilDateTime>& universalTime);

// The same for a birth record whose zone came from the list entry `zoneIndex`: the entry's
// name where its offset is the record's (else the offset alone), the record's daylight-saving
// hour, and the Universal Time of the local clock less the offset and any daylight saving.
QString BirthClockText(const zodiara::BirthData& birth, int zoneIndex);

}  // namespace zodiara::ui
