/*
 * Builds a chart's Judgement: daily motions, accidental dignities, lunar nodes, lots, the prenatal
 * syzygy, the planetary hour and the almuten. The precise engine is asked directly for any Julian
 * day. The defined engine takes only a birth record, so each other time it is needed at is made by
 * moving the birth's local clock by whole minutes and running it again. Its daily motions come
 * from samples a day apart, and its Moon and Sun between whole minutes come from a straight line.
 * ComputeJudgement fills the parts in order because later ones read earlier ones, and it returns
 * the first engine error it meets.
 */
#include "run/judgement.h"

#include "run/chart_details.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/daily_motion.h"
#include "engine/moon.h"
#include "engine/planets.h"
#include "engine/precise.h"
#include "engine/sunrise.h"
#include "engine/zodiac_sign.h"

namespace zodiara {
namespace {

// Half a day either side puts the two samples 24 hours apart, so their difference is a motion per
// day.
constexpr int kHalfDayMinutes = 12 * 60;
constexpr double kMinutesPerDay = 24.0 * 60.0;
constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;

constexpr const char* kShiftOutOfRange = "A time the motions are computed at lies outside the calendar's range.";
constexpr const char* kNoDefinedTime = "The defined engine has no Universal Time for the birth.";

// The birth's local date and time moved by a number of minutes: the date rolls over, the zone,
// daylight saving and place stay as they are. Empty when the date does not exist or the year
// leaves the record's range.
std::optional<BirthData> ShiftedLocalTime(const BirthData& birth, long long minutes) {
    using namespace std::chrono;
    // Rejects out-of-range fields before they are cast to unsigned. date.ok() then rejects dates
    // that do not exist, such as 31 April.
    if (birth.Month < 1 || birth.Month > 12 || birth.Day < 1 || birth.Day > 31) return std::nullopt;
    const year_month_day date{year{birth.Year}, month{static_cast<unsigned>(birth.Month)},
                              day{static_cast<unsigned>(birth.Day)}};
    if (!date.ok()) return std::nullopt;
    // The shift may be negative or longer than a day, and the time arithmetic rolls the date:
    // 23:50 plus 720 minutes is 11:50 the next day.
    const sys_time<std::chrono::minutes> local = sys_days{date} + hours{birth.Hour} + std::chrono::minutes{birth.Minute + minutes};
    // floor, not truncation, so that for times before 1970 the day start is still at or before
    // `local`, and the minute of the day lies in [0, 1440).
    const sys_days localDay = floor<days>(local);
    const year_month_day shiftedDate{localDay};
    const int shiftedYear = static_cast<int>(shiftedDate.year());
    // The shifted year must fit the record's int16 field.
    if (shiftedYear < std::numeric_limits<std::int16_t>::min() || shiftedYear > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    const long long minuteOfDay = (local - localDay).count();
    BirthData shifted = birth;
    shifted.Year = static_cast<std::int16_t>(shiftedYear);
    shifted.Month = static_cast<std::int16_t>(static_cast<unsigned>(shiftedDate.month()));
    shifted.Day = static_cast<std::int16_t>(static_cast<unsigned>(shiftedDate.day()));
    shifted.Hour = static_cast<std::int16_t>(minuteOfDay / 60);
    shifted.Minute = static_cast<std::int16_t>(minuteOfDay % 60);
    return shifted;
}

// The defined engine's ten longitudes for the record as a full run computes them: the Moon
// from the lunar series, the Sun and the planets from the orbital elements.
Result<PerBody<double>> DefinedLongitudesOf(const BirthData& birth) {
    const std::optional<PerPlanet<double>> planets = PlanetLongitudesOf(birth);
    if (!planets) return Error{kNoDefinedTime};
    PerBody<double> longitudes;
    for (const Body body : kBodies) {
        const auto planet = PlanetOf(body);
        // A body with no planet entry takes the lunar series' longitude.
        longitudes[body] = planet ? (*planets)[*planet] : MoonLongitudeOf(birth);
    }
    return longitudes;
}

// The same with the birth's local time moved by whole minutes.
Result<PerBody<double>> DefinedLongitudesShifted(const BirthData& birth, long long minutes) {
    const std::optional<BirthData> shifted = ShiftedLocalTime(birth, minutes);
    if (!shifted) return Error{kShiftOutOfRange};
    return DefinedLongitudesOf(*shifted);
}

Result<PerBody<double>> DefinedDailyMotions(const BirthData& birth) {
    // For a birth at 12:00, the samples are at 00:00 that day and at 00:00 the next.
    const Result<PerBody<double>> before = DefinedLongitudesShifted(birth, -kHalfDayMinutes);
    if (!before) return before.error();
    const Result<PerBody<double>> after = DefinedLongitudesShifted(birth, kHalfDayMinutes);
    if (!after) return after.error();
    PerBody<double> speeds;
    for (const Body body : kBodies) speeds[body] = DailyMotionDeg((*before)[body], (*after)[body]);
    return speeds;
}

// The defined engine's Moon and Sun at a Julian day (UT) near the birth, as the birth's local
// time moved by the same amount. The engine is run at whole minutes of local time; between two
// whole minutes each longitude goes in a straight line (the Moon moves about 0.01° a minute),
// so that the value at a whole minute is exactly a full run's.
struct MoonAndSun {
    double moonDeg;
    double sunDeg;
};

Result<MoonAndSun> DefinedMoonAndSunAt(const BirthData& birth, const Moment& moment, double julianDayUt) {
    // Turns the distance in days into minutes of local time: −0.5 days is −720 minutes. The bound
    // keeps the cast to long long in range.
    const double minutes = (julianDayUt - moment.jdUt) * kMinutesPerDay;
    if (!std::isfinite(minutes) || std::fabs(minutes) > 1e9) return Error{kShiftOutOfRange};
    // floor, so the fraction is always in [0, 1) and the line runs forward to whole + 1: −10.25
    // gives whole −11 and fraction 0.75.
    const double whole = std::floor(minutes);
    const double fraction = minutes - whole;
    const Result<PerBody<double>> at = DefinedLongitudesShifted(birth, static_cast<long long>(whole));
    if (!at) return at.error();
    MoonAndSun result{(*at)[Body::Moon], (*at)[Body::Sun]};
    // At an exact minute, one run is the full run's value and no second run is made.
    if (fraction == 0.0) return result;
    const Result<PerBody<double>> next = DefinedLongitudesShifted(birth, static_cast<long long>(whole) + 1);
    if (!next) return next.error();
    // The fraction of the motion between the two whole minutes is added to the first minute's
    // longitude, then brought back into the circle.
    result.moonDeg = NormalizedLongitudeDeg(result.moonDeg + fraction * DailyMotionDeg(result.moonDeg, (*next)[Body::Moon]));
    result.sunDeg = NormalizedLongitudeDeg(result.sunDeg + fraction * DailyMotionDeg(result.sunDeg, (*next)[Body::Sun]));
    return result;
}

// The Moon's longitude at a moment by the engine in use, and the elongation Moon − Sun.
Result<double> MoonAt(const BirthData& birth, const Moment& moment, Engine engine, double julianDayUt) {
    if (engine == Engine::Precise) return PreciseLongitudeAt(julianDayUt, Body::Moon);
    const Result<MoonAndSun> both = DefinedMoonAndSunAt(birth, moment, julianDayUt);
    if (!both) return both.error();
    return both->moonDeg;
}

Result<double> ElongationAtMoment(const BirthData& birth, const Moment& moment, Engine engine, double julianDayUt) {
    if (engine == Engine::Precise) {
        const Result<double> moon = PreciseLongitudeAt(julianDayUt, Body::Moon);
        if (!moon) return moon.error();
        const Result<double> sun = PreciseLongitudeAt(julianDayUt, Body::Sun);
        if (!sun) return sun.error();
        // The plain difference, not brought into a range, as the defined branch below also
        // returns.
        return *moon - *sun;
    }
    const Result<MoonAndSun> both = DefinedMoonAndSunAt(birth, moment, julianDayUt);
    if (!both) return both.error();
    return both->moonDeg - both->sunDeg;
}

// The local clock reading of a moment near the birth, on the birth's own clock, the minute
// truncated.
ClockReading LocalClockOf(const Moment& moment, double julianDayUt) {
    using namespace std::chrono;
    // Rounds to the nearest second: 59.6 s gives 60.
    const long long secondsFromBirth = static_cast<long long>(std::floor((julianDayUt - moment.jdUt) * kSecondsPerDay + 0.5));
    const ClockReading& at = moment.local;
    const sys_seconds local = sys_days{year_month_day{year{at.year}, month{static_cast<unsigned>(at.month)},
                                                      day{static_cast<unsigned>(at.day)}}} +
                              hours{at.hour} + minutes{at.minute} + seconds{at.second + secondsFromBirth};
    const sys_days localDay = floor<days>(local);
    const year_month_day date{localDay};
    const long long secondOfDay = (local - localDay).count();
    // Seconds are dropped and the minute truncated: second 3725 of the day reads 01:02.
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60),
            0};
}

Result<SyzygyDetails> SyzygyOf(const BirthData& birth, const Moment& moment, Engine engine) {
    // The search starts at the birth's Julian day and evaluates the elongation, through the engine
    // in use, wherever it asks.
    const Result<Syzygy> found = PrenatalSyzygy(
        [&](double julianDayUt) { return ElongationAtMoment(birth, moment, engine, julianDayUt); }, moment.jdUt);
    if (!found) return found.error();
    // The Moon is taken again at the instant found, by the same engine, for the stored longitude.
    const Result<double> moon = MoonAt(birth, moment, engine, found->julianDayUt);
    if (!moon) return moon.error();
    return SyzygyDetails{found->kind, found->julianDayUt, NormalizedLongitudeDeg(*moon),
                         LocalClockOf(moment, found->julianDayUt)};
}

}  // namespace

Result<Judgement> ComputeJudgement(const BirthData& birth, const Moment& moment, const ChartDetails& details,
                                   Engine engine) {
    Judgement judgement;
    // The nodes depend only on the moment, so both engines get the same ones.
    judgement.nodes = MeanLunarNodes(moment.jdUt);

    if (engine == Engine::Precise) {
        const Result<PreciseMotions> motions = PreciseMotionsAt(moment.jdUt);
        if (!motions) return motions.error();
        judgement.speedsDegPerDay = motions->speedsDegPerDay;
        // Accidental dignities read each body's house, so without houses only the note is kept.
        if (details.houses) {
            AccidentalInput input{details.longitudesDeg, judgement.speedsDegPerDay, details.house,
                                  judgement.nodes.northDeg, moment.jdUt, details.sect};
            Result<PerBody<std::optional<AccidentalDignities>>> table = AccidentalTable(input);
            if (!table) return table.error();
            judgement.accidental = std::move(*table);
        } else {
            judgement.accidentalNote = kAccidentalNeedHouses;
        }
    } else {
        // The defined engine gets its speeds by shifted runs and never gets accidental dignities;
        // the note says why.
        const Result<PerBody<double>> speeds = DefinedDailyMotions(birth);
        if (!speeds) return speeds.error();
        judgement.speedsDegPerDay = *speeds;
        judgement.accidentalNote = kAccidentalNeedPrecise;
    }

    // The lots need the Ascendant, so they stay empty at the poles.
    if (details.houses) judgement.lots = LotsOf(details.houses->ascendantDeg, details.longitudesDeg[Body::Sun],
                                                details.longitudesDeg[Body::Moon], details.sect);

    Result<SyzygyDetails> syzygy = SyzygyOf(birth, moment, engine);
    if (!syzygy) return syzygy.error();
    judgement.syzygy = *syzygy;

    // The Sun's altitude always comes from the precise engine, whatever engine the chart uses.
    // Where no sunrise or sunset is found, the planetary hour stays empty.
    const Result<std::optional<SolarDay>> day = SolarDayAround(
        [&moment](double julianDayUt) {
            return PreciseSunAltitudeDeg(julianDayUt, moment.latitudeDeg, moment.longitudeDeg);
        },
        moment.jdUt);
    if (!day) return day.error();
    if (*day) judgement.planetaryHour = PlanetaryHourOf(**day, moment.jdUt, moment.offsetSeconds);

    // The almuten needs the Ascendant and the Lot of Fortune, and it reads the syzygy's longitude.
    // So it comes after both.
    if (details.houses && judgement.lots) {
        const AlmutenPlaces places{details.longitudesDeg[Body::Sun], details.longitudesDeg[Body::Moon],
                                   details.houses->ascendantDeg, judgement.lots->fortuneDeg,
                                   judgement.syzygy.longitudeDeg};
        judgement.almuten = AlmutenOf(places, details.sect);
    }
    return judgement;
}

std::string SyzygyLocalTimeText(const SyzygyDetails& syzygy) {
    const ClockReading& t = syzygy.local;
    char text[32];
    // Years beyond four digits widen the text, and snprintf cuts it at the buffer's end.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

void JudgeChart(const ChartState& state, ChartDetails& details, Engine engine) {
    // Without a Universal Time moment nothing is computed, and the error is stored in place of the
    // judgement.
    if (!state.moment) {
        details.judgement = Result<Judgement>(Error{"The birth's date or time does not exist in Universal Time."});
        return;
    }
    details.judgement = ComputeJudgement(state.birth, *state.moment, details, engine);
}

}  // namespace zodiara
