/*
 * Formats a Moment's Universal Time as zero-padded ISO 8601 text with a trailing Z.
 */
#include "chart/moment.h"

#include <cstdio>

namespace zodiara {

std::string UtText(const Moment& moment) {
    const ClockReading& t = moment.ut;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

}  // namespace zodiara
