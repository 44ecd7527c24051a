/*
 * Tells which UTC offset a zone's clock used at a local time or at a Unix instant, using the date
 * library's reading of the system's zoneinfo files and, past a zone's last listed change, the
 * POSIX rule at the end of the zone's file. OffsetInZone and ReadClockInZone each make the
 * database load, locate the zone, then ask InfoAt or SysInfoAt, which choose between the library's
 * answer and the footer rule that FooterRule caches under a mutex. ReadClockInZone also calls
 * OffsetInZone to tell a repeated local time's second occurrence. The remaining functions parse
 * and format fixed UTC offsets and find the system's zone from TZ, /etc/localtime or
 * /etc/timezone.
 */
#include "places/time_zones.h"

#include <date/tz.h>
#include <fmt/format.h>

// ptz.h names hh_mm_ss once unqualified inside "using namespace date; using namespace
// std::chrono;", which is ambiguous in C++20; an alias of date's own type under another name
// keeps that one use unambiguous.
namespace date {
template <class Duration>
using hh_mm_ss_of_ptz = hh_mm_ss<Duration>;
}  // namespace date
// The rename holds only while ptz.h is included; the #undef leaves the rest of this file on
// date::hh_mm_ss.
#define hh_mm_ss hh_mm_ss_of_ptz
#include <date/ptz.h>
#undef hh_mm_ss

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>

namespace zodiara::places {
namespace {

constexpr std::string_view kZoneInfoFolder = "/usr/share/zoneinfo";  // where the date library reads it
constexpr int kMinOffsetMinutes = -12 * 60;  // the westernmost civil clock, UTC-12:00
constexpr int kMaxOffsetMinutes = 14 * 60;   // the easternmost, UTC+14:00
constexpr int kMinYear = -9999;              // years with four digits at most
constexpr int kMaxYear = 9999;

// The folder of the system's zone files, the one the date library reads (Debian: tzdata).
constexpr const char* kZoneFolder = "/usr/share/zoneinfo";

std::string FormatLocal(const LocalDateTime& t) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute);
}

// "02:00": the time of day a clock with `offset` showed at `instant`.
std::string ClockAt(date::sys_seconds instant, std::chrono::seconds offset) {
    // Adds the offset, then keeps the part since local midnight; floor rounds toward the past, so
    // instants before 1970 still give a time in 00:00..23:59. Example: 07:00 UT with an offset of
    // -5 h gives "02:00".
    const auto local = instant + offset;
    const auto sinceMidnight = local - date::floor<date::days>(local);
    const date::hh_mm_ss<std::chrono::seconds> hms(sinceMidnight);
    return fmt::format("{:02}:{:02}", hms.hours().count(), hms.minutes().count());
}

std::string OffsetText(std::chrono::seconds offset) {
    return FormatUtcOffsetSeconds(static_cast<int>(offset.count()));
}

// The rule a zone file (TZif version 2 or later) ends with, between its last two newlines:
// "EST5EDT,M3.2.0,M11.1.0". Empty when the file cannot be read, is of version 1, or its rule
// changes no clocks.
std::optional<Posix::time_zone> ReadFooterRule(const std::string& zoneName) {
    std::ifstream file(std::string(kZoneFolder) + "/" + zoneName, std::ios::binary);
    if (!file) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Needs the "TZif" magic, a version byte of '2' or later and a final newline, which the footer
    // always ends with.
    if (bytes.size() < 6 || bytes.compare(0, 4, "TZif") != 0 || bytes[4] < '2' || bytes.back() != '\n')
        return std::nullopt;
    // Searches back from just before the final newline, so `start` is the newline that opens the
    // footer; the substring below leaves both newlines out.
    const auto start = bytes.rfind('\n', bytes.size() - 2);
    if (start == std::string::npos) return std::nullopt;
    const std::string rule = bytes.substr(start + 1, bytes.size() - start - 2);
    // A rule without dates of change ("IST-5:30") keeps the last listed offset, which the
    // date library already gives (and its answer for such a rule leaves `save` unset).
    if (rule.find(',') == std::string::npos) return std::nullopt;
    // Posix::time_zone throws on a rule it cannot parse; such a zone then keeps the library's
    // answer.
    try {
        return Posix::time_zone(rule);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The zone's rule, read once per zone for the life of the process (threads may ask at once).
const std::optional<Posix::time_zone>& FooterRule(const std::string& zoneName) {
    // Static map and mutex shared by every caller. A failed read is cached too, as nullopt, so
    // each zone's file is opened at most once. The returned reference outlives the lock because
    // std::map never moves its elements and none is ever erased.
    static std::mutex mutex;
    static std::map<std::string, std::optional<Posix::time_zone>> rules;
    const std::lock_guard lock(mutex);
    auto found = rules.find(zoneName);
    if (found == rules.end()) found = rules.emplace(zoneName, ReadFooterRule(zoneName)).first;
    return found->second;
}

// The clock at `when`: the zone's listed changes up to the last of them, the file's closing
// rule after it (the date library keeps the last listed offset for ever).
date::local_info InfoAt(const date::time_zone& tz, date::local_seconds when) {
    // The period in force at 9999-01-01 begins at the last change the zone lists.
    const date::sys_info last = tz.get_info(date::sys_days{date::year{9999} / 1 / 1});
    // A day's margin keeps a local time close to the last change with the listed answer.
    if (when.time_since_epoch() > last.begin.time_since_epoch() + date::days{1})
        if (const auto& rule = FooterRule(tz.name())) return rule->get_info(when);
    return tz.get_info(when);
}

// The same for an instant of Universal Time.
date::sys_info SysInfoAt(const date::time_zone& tz, date::sys_seconds when) {
    const date::sys_info last = tz.get_info(date::sys_days{date::year{9999} / 1 / 1});
    // Compares the instant with the last change directly, both being Universal Time, with the same
    // day of margin.
    if (when > last.begin + date::days{1})
        if (const auto& rule = FooterRule(tz.name())) return rule->get_info(when);
    return tz.get_info(when);
}

// The zone a path into the zoneinfo folder names ("/usr/share/zoneinfo/Europe/Paris"), or the
// text itself.
std::string ZoneFromPath(std::string text) {
    // Strips the ':' that may lead a TZ value, then everything up to the last "zoneinfo/":
    // ":/usr/share/zoneinfo/Europe/Paris" gives "Europe/Paris".
    if (!text.empty() && text.front() == ':') text.erase(0, 1);
    constexpr std::string_view kMarker = "zoneinfo/";
    if (const auto at = text.rfind(kMarker); at != std::string::npos) text.erase(0, at + kMarker.size());
    return text;
}

// locate_zone throws for a name the database lacks, which becomes false here.
bool IsKnownZone(const std::string& zone) {
    if (zone.empty()) return false;
    try {
        (void)date::locate_zone(zone);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ASCII test of the first three characters in any case: "utc+3" and "Utc" both match.
bool StartsWithUtc(std::string_view text) {
    if (text.size() < 3) return false;
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return upper(text[0]) == 'U' && upper(text[1]) == 'T' && upper(text[2]) == 'C';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string TimeZoneDataVersion() {
    try {
        // The library's own version is used unless it is empty or "unknown"; an exception from
        // loading the database falls through to the file.
        const std::string& version = date::get_tzdb().version;
        if (!version.empty() && version != "unknown") return version;
    } catch (const std::exception&) {
    }
    // The database in the system's zoneinfo folder names its version in its text form's
    // first line: "# version 2025b".
    std::ifstream text(std::string(kZoneInfoFolder) + "/tzdata.zi");
    constexpr std::string_view kVersionLine = "# version ";
    // Only the leading block of '#' lines is searched; a missing file ends the loop at once and
    // gives "unknown".
    for (std::string line; std::getline(text, line) && line.starts_with('#');)
        if (line.starts_with(kVersionLine) && line.size() > kVersionLine.size())
            return line.substr(kVersionLine.size());
    return "unknown";
}

// Loading the database first tells a missing tzdata apart from an unknown zone name.
Result<ZoneOffset> OffsetInZone(std::string_view zone, const LocalDateTime& local) {
    try {
        (void)date::get_tzdb();
    } catch (const std::exception& e) {
        return Error{
            fmt::format("the system's time-zone database could not be read (is tzdata installed?): {}", e.what())};
    }
    const date::time_zone* tz = nullptr;
    try {
        tz = date::locate_zone(zone);
    } catch (const std::exception&) {
        return Error{
            fmt::format("unknown time zone \"{}\" (expected a name such as America/New_York)", zone)};
    }
    // Values are range-checked before building year_month_day, and 2000-01-01 stands in when any
    // is out of range, so the object is built only from values that fit. ymd.ok() then rejects
    // days past the month's end, such as 2023-02-30.
    const bool inRange = local.year >= kMinYear && local.year <= kMaxYear && local.month >= 1 &&
                         local.month <= 12 && local.day >= 1 && local.day <= 31;
    const date::year_month_day ymd{date::year{inRange ? local.year : 2000},
                                   date::month{static_cast<unsigned>(inRange ? local.month : 1)},
                                   date::day{static_cast<unsigned>(inRange ? local.day : 1)}};
    if (!inRange || !ymd.ok())
        return Error{
            fmt::format("{:04}-{:02}-{:02} is not a date", local.year, local.month, local.day)};
    if (local.hour < 0 || local.hour > 23 || local.minute < 0 || local.minute > 59)
        return Error{fmt::format("{:02}:{:02} is not a time of day", local.hour, local.minute)};

    // local_seconds counts the local clock's reading as if it were UTC; InfoAt resolves it against
    // the zone's changes.
    const date::local_seconds when = date::local_days{ymd} + std::chrono::hours{local.hour} +
                                     std::chrono::minutes{local.minute};
    date::local_info info;
    try {
        info = InfoAt(*tz, when);
    } catch (const std::exception& e) {
        return Error{fmt::format("time zone {}: {}", zone, e.what())};
    }
    const date::sys_info& first = info.first;
    // A skipped time: `first` is the period before the gap and `second` the one after, and both
    // clocks are read at first.end, the instant of change. America/New_York on 1980-04-27 02:30
    // reads "02:00 to 03:00".
    if (info.result == date::local_info::nonexistent) {
        const date::sys_info& second = info.second;
        return Error{fmt::format(
            "{} does not exist in {}: clocks went from {} to {} ({} to {})", FormatLocal(local), zone,
            ClockAt(first.end, first.offset), ClockAt(first.end, second.offset), OffsetText(first.offset),
            OffsetText(second.offset))};
    }
    ZoneOffset result;
    result.offsetSeconds = static_cast<int>(first.offset.count());
    // `save` is non-zero only while a daylight-saving clock is in force.
    result.daylightSaving = first.save != std::chrono::minutes{0};
    result.abbreviation = first.abbrev;
    // Clocks went back: `first` is the earlier period, whose offset is used; at first.end the
    // clocks read, for example, 02:00 before and 01:00 after.
    if (info.result == date::local_info::ambiguous) {
        const date::sys_info& second = info.second;
        result.ambiguous = true;
        result.ambiguityNote = fmt::format(
            "{} occurs twice in {}: clocks went back from {} to {} ({} to {}); the first, {}{}, is used",
            FormatLocal(local), zone, ClockAt(first.end, first.offset), ClockAt(first.end, second.offset),
            OffsetText(first.offset), OffsetText(second.offset), OffsetText(first.offset),
            result.daylightSaving ? " (daylight saving)" : "");
    }
    return result;
}

bool IsFixedOffsetText(std::string_view text) {
    return !text.empty() && (text.front() == '+' || text.front() == '-' || StartsWithUtc(text));
}

Result<int> ParseFixedOffset(std::string_view typed) {
    const auto formError = [&] {
        return Error{fmt::format(
            "expected a UTC offset such as UTC+05:45, +05:45, -3 or UTC, not \"{}\"", typed)};
    };
    std::string_view text = typed;
    if (StartsWithUtc(text)) {
        text.remove_prefix(3);
        // Only a bare "UTC" means zero; anything after "UTC" must start with a sign.
        if (text.empty()) return 0;
    }
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return formError();
    const int sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);

    const auto colon = text.find(':');
    const std::string_view hours = text.substr(0, colon);
    const std::string_view minutes = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    // One or two hour digits; testing the first and last character covers both.
    if (hours.empty() || hours.size() > 2 || !IsDigit(hours[0]) || !IsDigit(hours.back())) return formError();
    if (colon != std::string_view::npos && (minutes.size() != 2 || !IsDigit(minutes[0]) || !IsDigit(minutes[1])))
        return formError();
    // atoi sees only one or two digits here, so h is at most 99.
    const int h = std::atoi(std::string(hours).c_str());
    const int m = minutes.empty() ? 0 : (minutes[0] - '0') * 10 + (minutes[1] - '0');
    // Hours have no bound of their own: "+15" is 900 minutes, above 840, and "-12:30" is -750,
    // below -720, so the range check rejects both.
    if (m > 59) return Error{fmt::format("UTC offset \"{}\": minutes must be 00..59", typed)};
    const int offset = sign * (h * 60 + m);
    if (offset < kMinOffsetMinutes || offset > kMaxOffsetMinutes)
        return Error{
            fmt::format("UTC offset \"{}\" is outside UTC-12:00..UTC+14:00", typed)};
    return offset;
}

std::string FormatUtcOffsetSeconds(int offsetSeconds) {
    // The seconds part appears only when non-zero: -1521 has magnitude 1521, giving 0 h, 25 min
    // and 21 s, so "UTC-0:25:21"; zero gives "UTC+0:00".
    const int magnitude = std::abs(offsetSeconds);
    const std::string hoursMinutes = fmt::format("UTC{}{}:{:02}", offsetSeconds < 0 ? '-' : '+', magnitude / 3600,
                                                 magnitude / 60 % 60);
    return magnitude % 60 == 0 ? hoursMinutes : fmt::format("{}:{:02}", hoursMinutes, magnitude % 60);
}

std::string FormatUtcOffset(int offsetMinutes) {
    const int magnitude = std::abs(offsetMinutes);
    // -240 gives "UTC-4:00", and 345 gives "UTC+5:45".
    return fmt::format("UTC{}{}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

Result<std::string> SystemZoneName() {
    try {
        (void)date::get_tzdb();
    } catch (const std::exception& e) {
        return Error{
            fmt::format("the system's time-zone database could not be read (is tzdata installed?): {}", e.what())};
    }
    // A set, non-empty TZ decides alone: a name the database lacks is an error rather than a move
    // on to the files.
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        const std::string zone = ZoneFromPath(tz);
        if (IsKnownZone(zone)) return zone;
        return Error{fmt::format("TZ=\"{}\" names no time zone of the system's database (expected a name such as "
                                 "America/New_York)",
                                 tz)};
    }
    std::error_code failed;
    // The error code keeps read_symlink from throwing when /etc/localtime is a plain file or
    // absent; that case, and a link to an unknown zone, moves on to /etc/timezone.
    const std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", failed);
    if (!failed) {
        const std::string zone = ZoneFromPath(link.string());
        if (IsKnownZone(zone)) return zone;
    }
    std::ifstream file("/etc/timezone");
    std::string line;
    // Only the first line is read, and it is taken exactly as written.
    if (file && std::getline(file, line) && IsKnownZone(line)) return line;
    return Error{"the system's time zone could not be found (neither TZ, /etc/localtime nor /etc/timezone names "
                 "one); set TZ to a zone such as America/New_York"};
}

Result<ZoneReading> ReadClockInZone(std::string_view zone, long long unixSeconds) {
    try {
        (void)date::get_tzdb();
    } catch (const std::exception& e) {
        return Error{
            fmt::format("the system's time-zone database could not be read (is tzdata installed?): {}", e.what())};
    }
    const date::time_zone* tz = nullptr;
    try {
        tz = date::locate_zone(zone);
    } catch (const std::exception&) {
        return Error{fmt::format("unknown time zone \"{}\" (expected a name such as America/New_York)", zone)};
    }
    // Instants before 1970 are negative seconds and are handled the same way.
    const date::sys_seconds instant{std::chrono::seconds{unixSeconds}};
    date::sys_info info;
    try {
        info = SysInfoAt(*tz, instant);
    } catch (const std::exception& e) {
        return Error{fmt::format("time zone {}: {}", zone, e.what())};
    }
    // floor rounds toward the past, so an instant before 1970 still gets a time of day in range;
    // the seconds are dropped from the reading.
    const auto local = instant + info.offset;
    const auto day = date::floor<date::days>(local);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss<std::chrono::seconds> time(local - day);
    ZoneReading reading;
    reading.local = {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                     static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(time.hours().count()),
                     static_cast<int>(time.minutes().count())};
    reading.offsetSeconds = static_cast<int>(info.offset.count());
    // Resolves the same local time back to an offset. Where clocks went back, OffsetInZone answers
    // with the first occurrence, so a different offset means this instant is the second; a failed
    // lookup leaves the flag false.
    const Result<ZoneOffset> first = OffsetInZone(zone, reading.local);
    reading.secondOccurrence = first && first->offsetSeconds != reading.offsetSeconds;
    return reading;
}

}  // namespace zodiara::places
