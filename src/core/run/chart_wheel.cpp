/*
 * Turns a chart's computed details into what a wheel drawing reads, and writes short notes of a
 * body's dignities. The two-argument WheelChartOf starts from the one-argument one and adds the
 * judgement's retrograde flags, nodes, Lot of Fortune and the houses of those marks. The notes are
 * comma-separated text, with SignedPoints giving scores a true minus sign.
 */
#include "run/chart_wheel.h"

#include <fmt/format.h>

namespace zodiara {

WheelChart WheelChartOf(const ChartDetails& details) {
    WheelChart chart;
    chart.longitudesDeg = details.longitudesDeg;
    chart.houses = details.house;
    if (const auto& houses = details.houses) {
        chart.ascendantDeg = houses->ascendantDeg;
        chart.midheavenDeg = houses->midheavenDeg;
        // Copies only as many cusps as both arrays hold, so neither list is overrun.
        for (std::size_t i = 0; i < chart.cuspsDeg.size() && i < houses->cuspsDeg.size(); ++i) {
            chart.cuspsDeg[i] = houses->cuspsDeg[i];
        }
    }
    chart.aspects = details.aspects;
    return chart;
}

WheelChart WheelChartOf(const ChartDetails& details, const Judgement& judgement) {
    WheelChart chart = WheelChartOf(details);
    for (Body body : kBodies) chart.retrograde[body] = IsRetrograde(judgement, body);
    chart.marksDeg[WheelMark::NorthNode] = judgement.nodes.northDeg;
    chart.marksDeg[WheelMark::SouthNode] = judgement.nodes.southDeg;
    if (judgement.lots) chart.marksDeg[WheelMark::Fortune] = judgement.lots->fortuneDeg;
    if (const auto& houses = details.houses) {
        for (WheelMark mark : kWheelMarks) {
            // A mark gets a house only when it has a degree and the details hold cusps; Fortune
            // has no degree without lots.
            if (chart.marksDeg[mark]) chart.markHouses[mark] = HouseOf(*chart.marksDeg[mark], houses->cuspsDeg);
        }
    }
    return chart;
}

// A speed of exactly zero counts as direct.
bool IsRetrograde(const Judgement& judgement, Body body) { return judgement.speedsDegPerDay[body] < 0; }

std::string SignedPoints(int points) {
    // For example 3 gives "+3", -2 gives "−2" and 0 gives "0".
    return points > 0 ? fmt::format("+{}", points) : points < 0 ? fmt::format("\u2212{}", -points) : "0";
}

std::string AccidentalNote(const Judgement& judgement, Body body) {
    // The note is empty when the judgement has no accidental dignities, or none for this body.
    if (!judgement.accidental || !(*judgement.accidental)[body]) return {};
    const AccidentalDignities& a = *(*judgement.accidental)[body];
    std::string note = "accidental: ";
    // Each condition ends with ", ", so score and strength follow the last one.
    for (const AccidentalCondition& condition : a.conditions) {
        note += fmt::format("{} {}, ", condition.name, SignedPoints(condition.points));
    }
    note += fmt::format("score {}, strength {}", SignedPoints(a.score), SignedPoints(a.strength));
    return note;
}

std::string DignityNote(const ChartDetails& details, Body body) {
    std::string note;
    const auto add = [&note](std::string_view word) {
        if (!note.empty()) note += ", ";
        note += word;
    };
    if (const auto& d = details.dignities[body].dignities) {
        if (d->domicile) add("domicile");
        if (d->exaltation) add("exaltation");
        // Triplicity is named only when it was scored as well as found.
        if (d->triplicity && d->triplicityScored) {
            add(fmt::format("triplicity ({})", TriplicityRoleName(*d->triplicity)));
        }
        if (d->term) add("term");
        if (d->face) add("face");
        if (d->detriment) add("detriment");
        if (d->fall) add("fall");
        if (d->peregrine) add("peregrine");
        // A true minus sign, as in print.
        add(d->score < 0 ? fmt::format("score \u2212{}", -d->score) : fmt::format("score +{}", d->score));
    } else {
        add("no traditional dignities");
    }
    // Follows after a semicolon, also when no traditional dignities were found.
    if (const auto& precise = details.preciseSign[body]) {
        note += fmt::format("; precise: {}", SignFullName(*precise));
    }
    return note;
}

}  // namespace zodiara
