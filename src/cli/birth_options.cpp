/*
 * Turns a birth's typed values into a checked BirthRequest. The date and time are split into digit
 * runs and range-checked, a place text is looked up in the atlas when a value it could fill is
 * absent, the zone is resolved for the local time, and then the latitude and longitude are parsed.
 * Each check returns an Error naming the value with the caller's prefix, so the first failing
 * check decides the message. The atlas is loaded once, on first use, through SharedAtlas.
 */
#include "birth_options.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "places/coordinates.h"
#include "places/search_fold.h"

namespace zodiara::cli {
namespace {

constexpr std::size_t kCandidatesShown = 10;

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a run of one to four ASCII digits when it lies within low..high.
std::optional<int> NumberIn(std::string_view digits, int low, int high) {
    // Four digits at most keep the value well within int, 9999 being the largest.
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    // The text is taken to be ASCII digits only, as the runs from DigitRuns are.
    for (const char c : digits) value = value * 10 + (c - '0');
    if (value < low || value > high) return std::nullopt;
    return value;
}

// The fewest and most digits of one run.
using RunLength = std::pair<std::size_t, std::size_t>;

// A text made of runs of ASCII digits joined by `separator`, each run's length within its
// bounds ("YYYY-MM-DD": 4..4, 1..2, 1..2): the runs, or empty for a text of any other shape.
template <std::size_t kRuns>
std::optional<std::array<std::string_view, kRuns>> DigitRuns(std::string_view text, char separator,
                                                             const std::array<RunLength, kRuns>& lengths) {
    std::array<std::string_view, kRuns> runs;
    std::size_t at = 0;
    for (std::size_t run = 0; run < kRuns; ++run) {
        if (run > 0) {
            // A missing or different separator rejects the text: "2024/01/05" fails at the '/'
            // after "2024".
            if (at == text.size() || text[at] != separator) return std::nullopt;
            ++at;
        }
        const std::size_t from = at;
        while (at < text.size() && IsAsciiDigit(text[at])) ++at;
        const std::size_t length = at - from;
        if (length < lengths[run].first || length > lengths[run].second) return std::nullopt;
        runs[run] = text.substr(from, length);
    }
    // Text after the last run rejects the whole: "12:30pm" fails once "12" and "30" are read.
    if (at != text.size()) return std::nullopt;
    return runs;
}

struct Angle {
    std::string degrees, minutes;
    bool positive = true;
};

Angle FromDecimal(double value) {
    const places::DegreesMinutes dm = places::ToDegreesMinutes(value);
    return {std::to_string(dm.degrees), std::to_string(dm.minutes), dm.positive};
}

// "DEG:MIN" followed by one of two direction letters (each number one to three digits, as the
// window's boxes take them), or signed decimal degrees carried to the nearest minute.
Result<Angle> ParseAngle(const std::string& option, const std::string& text, bool latitude) {
    const char positive = latitude ? 'N' : 'E';
    const char negative = latitude ? 'S' : 'W';
    // Any text without ':' is treated as decimal degrees.
    if (text.find(':') == std::string::npos) {
        const Result<double> decimal =
            latitude ? places::ParseDecimalLatitude(text) : places::ParseDecimalLongitude(text);
        if (!decimal) return Error{fmt::format("{}: {}", option, decimal.error().message)};
        return FromDecimal(*decimal);
    }
    // DEG:MIN and one letter, the numbers up to three digits each.
    const std::string_view withoutLetter = std::string_view(text).substr(0, text.size() - 1);
    const char letter = text.back();  // the text holds a ':', so it is not empty
    // A last character that is not an ASCII letter falls straight through to the shape error
    // below.
    const bool asciiLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    if (asciiLetter) {
        if (const auto runs = DigitRuns<2>(withoutLetter, ':', {{{1, 3}, {1, 3}}})) {
            const char direction = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            if (direction == positive || direction == negative) {
                // Range-checked as decimal degrees are: the minutes below 60, the whole angle
                // within the axis's limit.
                const int degrees = *NumberIn((*runs)[0], 0, 999);
                const int minutes = *NumberIn((*runs)[1], 0, 999);
                const int limit = latitude ? 90 : 180;
                if (minutes > 59)
                    return Error{fmt::format("{}: the minutes of \"{}\" must lie between 0 and 59", option, text)};
                // At the limit only zero minutes pass: "90:00N" is accepted, "90:01N" is not.
                if (degrees > limit || (degrees == limit && minutes > 0))
                    return Error{fmt::format("{}: the {} \"{}\" is outside -{}..{} degrees", option,
                                             latitude ? "latitude" : "longitude", text, limit, limit)};
                // The digits are kept as typed: "040:05N" gives "040" and "05".
                return Angle{std::string((*runs)[0]), std::string((*runs)[1]), direction == positive};
            }
        }
    }
    return Error{fmt::format("{}: expected DEG:MIN followed by {} or {} (up to three digits each, for example "
                             "{}) or decimal degrees (for example {}), not \"{}\"",
                             option, positive, negative, latitude ? "40:43N" : "74:0W",
                             latitude ? "40.7128" : "-74.006", text)};
}

std::string Describe(const places::Place& p) {
    std::string text = p.name;
    if (!p.state.empty()) text += ", " + p.state;
    if (!p.country.empty()) text += ", " + p.country;
    return fmt::format("{} ({:.4f}, {:.4f})", text, p.latitude, p.longitude);
}

std::string Candidates(const std::vector<places::Place>& places) {
    std::string text;
    // At most kCandidatesShown places are listed, each on its own indented line.
    for (std::size_t i = 0; i < places.size() && i < kCandidatesShown; ++i) text += "\n  " + Describe(places[i]);
    // Thirteen places, for example, list ten and then "and 3 more".
    if (places.size() > kCandidatesShown) text += fmt::format("\n  and {} more", places.size() - kCandidatesShown);
    return text;
}

// The one place "City[, Region]" or "City, State, Country" names: every part must match;
// among several matches, the only one whose name is the city exactly.
Result<places::Place> LookUpPlace(const std::string& option, const std::string& text,
                                  const places::Atlas& atlas) {
    const std::optional<places::PlaceQuery> query = places::ParsePlaceText(text);
    if (!query)
        return Error{fmt::format("{}: expected \"City\", \"City, State\", \"City, Country\" or "
                                 "\"City, State, Country\", not \"{}\"",
                                 option, text)};
    // An empty atlas that recorded a problem reports that problem; only without one does the
    // install hint appear.
    if (atlas.isEmpty() && !atlas.problem().empty()) return Error{fmt::format("{}: {}", option, atlas.problem())};
    if (atlas.isEmpty())
        return Error{fmt::format("{}: the atlas has no places (is the geonames library's data installed?)", option)};
    const places::PlaceMatches found = atlas.find(*query);
    if (found.places.empty()) {
        if (found.candidates.empty()) return Error{fmt::format("{}: no place called \"{}\" in the atlas", option, text)};
        return Error{fmt::format("{}: no place called \"{}\" in the atlas; the nearest candidates:{}", option, text,
                                 Candidates(found.candidates))};
    }
    // A single match, or exactly one match whose name is the city exactly, returns the first
    // place; any other count is ambiguous.
    if (found.places.size() == 1 || found.exact == 1) return found.places.front();
    return Error{fmt::format(
        "{}: \"{}\" matches {} places; name the state and country, or give --lat, --lon and --zone:{}", option,
        text, found.places.size(), Candidates(found.places))};
}

}  // namespace

const places::Atlas& SharedAtlas() {
    // A function-local static is initialized once, even under concurrent first calls, so the
    // geonames data is read once per process.
    static const places::Atlas atlas = [] {
        const char* language = std::getenv("LANGUAGE");
        return places::Atlas::FromGeonames(language ? language : "");
    }();
    return atlas;
}

Result<BirthRequest> ToBirthRequest(const BirthOptions& o, const AtlasSource& atlas, const std::string& prefix) {
    // With the default prefix name("date") gives "--date"; with an empty prefix, "date".
    const auto name = [&](const char* field) { return prefix + field; };

    const auto date = DigitRuns<3>(o.date, '-', {{{4, 4}, {1, 2}, {1, 2}}});
    if (!date) return Error{fmt::format("{}: expected YYYY-MM-DD, not \"{}\"", name("date"), o.date)};
    const auto year = NumberIn((*date)[0], kFirstYear, kLastYear);
    if (!year)
        return Error{fmt::format("{}: the year must lie between {} and {}", name("date"), kFirstYear, kLastYear)};
    const auto month = NumberIn((*date)[1], 1, 12);
    if (!month) return Error{name("date") + ": the month must lie between 1 and 12"};
    // Only 1..31 is checked here, so a day past the month's end, such as 2023-02-30, is not
    // rejected at this point.
    const auto day = NumberIn((*date)[2], 1, 31);
    if (!day) return Error{name("date") + ": the day must lie between 1 and 31"};

    const auto time = DigitRuns<2>(o.time, ':', {{{1, 2}, {1, 2}}});
    if (!time) return Error{fmt::format("{}: expected HH:MM, not \"{}\"", name("time"), o.time)};
    const auto hour = NumberIn((*time)[0], 0, 23);
    if (!hour) return Error{name("time") + ": the hour must lie between 0 and 23"};
    const auto minute = NumberIn((*time)[1], 0, 59);
    if (!minute) return Error{name("time") + ": the minute must lie between 0 and 59"};

    std::optional<places::Place> place;
    // The atlas is consulted only when a place is given and one of the six values it could fill is
    // missing; with all six given the place text is ignored and the atlas is never loaded.
    if (o.place && (!o.zone || !o.lat || !o.lon || !o.city || !o.state || !o.country)) {
        Result<places::Place> found = LookUpPlace(name("place"), *o.place, atlas());
        if (!found) return found.error();
        place = std::move(*found);
    }
    // With no place found, zone, lat and lon must each be given; the first missing one in that
    // order is named.
    for (const auto& [value, field] : {std::pair{&o.zone, "zone"}, {&o.lat, "lat"}, {&o.lon, "lon"}})
        if (!*value && !place) return Error{fmt::format("{} is required (or {})", name(field), name("place"))};

    const places::LocalDateTime local{*year, *month, *day, *hour, *minute};
    // A country that was given comes before the place's country when the zone is resolved.
    const std::string country = o.country ? *o.country : place ? place->country : "";
    Result<BirthClock> clock = o.zone ? ResolveZone(*o.zone, local, o.dst, name("zone"), country)
                                      : ResolveZone(place->timeZone, local, o.dst, name("place"), country);
    if (!clock) return clock.error();
    // Only the atlas's zone is kept as a list entry for a reading file, as the window keeps it.
    if (o.zone) clock->listEntry.reset();

    Result<Angle> lat = o.lat ? ParseAngle(name("lat"), *o.lat, true) : Result<Angle>(FromDecimal(place->latitude));
    if (!lat) return lat.error();
    Result<Angle> lon =
        o.lon ? ParseAngle(name("lon"), *o.lon, false) : Result<Angle>(FromDecimal(place->longitude));
    if (!lon) return lon.error();

    Result<BirthRequest> result(std::in_place);  // filled where it stands, not copied on return
    BirthRequest& request = *result;
    request.clock = std::move(*clock);
    FormValues& form = request.form;
    form.name = o.name;
    // The month and day become zero-based indexes, as the form's lists hold them: March 5 gives 2
    // and 4.
    form.monthIndex = *month - 1;
    form.dayIndex = *day - 1;
    form.dayText = std::to_string(*day);
    form.yearText = std::to_string(*year);
    form.hourText = std::to_string(*hour);
    form.minuteText = std::to_string(*minute);
    form.zoneIndex = request.clock.zoneIndex.value_or(0);
    form.daylightSaving = o.dst ? CheckState::Checked : CheckState::Unchecked;
    form.latDegText = lat->degrees;
    form.latMinText = lat->minutes;
    form.lonDegText = lon->degrees;
    form.lonMinText = lon->minutes;
    form.northSelected = lat->positive;
    form.southSelected = !lat->positive;
    form.eastSelected = lon->positive;
    form.westSelected = !lon->positive;
    // Each place field takes the value given, else the found place's, else empty.
    form.city = o.city ? *o.city : place ? place->name : "";
    form.state = o.state ? *o.state : place ? place->state : "";
    form.country = o.country ? *o.country : place ? place->country : "";
    if (place) request.placeFound = Describe(*place);
    return result;
}

std::optional<ValidationFailure> RunBirth(const BirthRequest& request, ChartState& state, ReadingSink& sink,
                                          Engine engine) {
    return RunCalculation(request.form, request.clock, state, sink, engine);
}

}  // namespace zodiara::cli
