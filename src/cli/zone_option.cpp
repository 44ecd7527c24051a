/*
 * Resolves the --zone text to a BirthClock by trying four forms in a fixed order and returning the
 * first that applies. A bare list index is tried first, then an exact list name, then a fixed UTC
 * offset, and last an IANA zone looked up at the local time. Only the list forms accept --dst.
 * Every error message starts with the option's name.
 */
#include "zone_option.h"

#include <fmt/format.h>

#include "chart/zones.h"
#include "places/time_zones.h"

namespace zodiara::cli {
namespace {

// Only unsigned texts of one to three digits count, so "-3" is left for the offset form and "0007"
// for the later forms, while "007" is index 7.
bool IsBareNumber(const std::string& text) {
    if (text.empty() || text.size() > 3) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

Result<BirthClock> ResolveZone(const std::string& text, const places::LocalDateTime& local, bool daylightSaving,
                               const std::string& option, const std::string& country) {
    BirthClock clock;
    if (IsBareNumber(text)) {
        int index = 0;
        // Three digits at most keeps the value within 0..999, so it cannot overflow or go
        // negative.
        for (const char c : text) index = index * 10 + (c - '0');
        if (index >= kZoneCount)
            return Error{fmt::format("{}: \"{}\" is not a list index 0..{} (see --zones)", option, text,
                                     kZoneCount - 1)};
        clock.zoneIndex = index;
        return clock;
    }
    if (const auto index = ZoneIndexOf(text)) {
        clock.zoneIndex = *index;
        return clock;
    }

    // The message names which form was given ("the UTC offset" or "the time zone") and quotes the
    // text.
    const auto refuseDst = [&](const std::string& what) {
        return Error{fmt::format("{}: --dst cannot be given with {} \"{}\": its offset already includes any "
                                 "daylight saving",
                                 option, what, text)};
    };
    if (places::IsFixedOffsetText(text)) {
        // The offset is in minutes: a result of 345 becomes 20700 seconds below.
        const Result<int> offset = places::ParseFixedOffset(text);
        if (!offset) return Error{fmt::format("{}: {}", option, offset.error().message)};
        // The --dst refusal comes after parsing, so a malformed offset reports its own error
        // first.
        if (daylightSaving) return refuseDst("the UTC offset");
        clock.offsetSeconds = *offset * 60;
        clock.zone = places::FormatUtcOffset(*offset);
        return clock;
    }

    Result<BirthClock> found = BirthClockInZone(text, local, country);
    if (!found) {
        // rfind at position 0 is a prefix test; only an unknown-zone error is replaced with the
        // list of accepted forms, and any other lookup error keeps its own text.
        if (found.error().message.rfind("unknown time zone", 0) == 0)
            return Error{fmt::format("{}: \"{}\" is neither a list index 0..{}, a zone name of the list (see "
                                     "--zones), a UTC offset such as UTC+05:45 nor a time zone such as "
                                     "America/New_York",
                                     option, text, kZoneCount - 1)};
        return Error{fmt::format("{}: {}", option, found.error().message)};
    }
    // The lookup is made before the --dst refusal, so an error such as a skipped local time is
    // reported ahead of it.
    if (daylightSaving) return refuseDst("the time zone");
    return found;
}

}  // namespace zodiara::cli
