#pragma once
// The entries of the program's zone list as the windows show and match them, read from
// the core's zone table in this one place.

#include <QString>

namespace zodiara::ui {

// Entries in the zone list; valid indices are 0 .. ZoneEntryCount() - 1.
int ZoneEntryCount();

// The entry as the list shows it: "Indian Time, IST, +5.3".
QString ZoneEntryText(int index);

// The name before the abbreviation: "Indian Time".
QString ZoneEntryName(int index);

// The abbreviation between the commas, trimmed ("IST"); empty when the entry has none.
QString ZoneEntryAbbreviation(int index);

// Offset in minutes east of Universal Time, from the table's reversed-sign hour and minute
// texts.
int ZoneEntryOffsetMinutes(int index);

}  // namespace zodiara::ui
