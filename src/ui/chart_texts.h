#pragma once
// The texts of the Chart window: places in the zodiac, angles, the sect, the receptions, the
// house-system notice and the heading that names whose chart it is.

#include <QList>
#include <QString>

#include "chart/birth_data.h"
#include "engine/houses.h"
#include "reading/essential_dignities.h"
#include "run/chart_details.h"
#include "run/judgement.h"
#include "run/run.h"

namespace zodiara::ui {

// Degrees and whole minutes into the sign of a longitude (or of a degree into a sign), cut off
// as every output of the chart cuts them: 23.5597 gives "23°33′", 83.55 "23°32′".
QString DegreeText(double longitudeDeg);

// "1°41′ Libra" for 181.694462.
QString ZodiacPlaceText(double longitudeDeg);

// An angle with its longitude for checking against other outputs: "1°41′ Libra (181.694462°)".
QString AngleText(double longitudeDeg);

// "Day chart", "Night chart".
QString SectText(zodiara::Sect sect);

// "Moon and Mercury: mutual reception by domicile", "… by exaltation", "Venus and Mars: mixed
// mutual reception (domicile and exaltation)".
QString ReceptionText(const zodiara::MutualReception& reception);

// "Placidus has no solution at this latitude; Porphyry houses are shown" when the houses
// fell back to another system; empty otherwise.
QString HouseFallbackText(const zodiara::HouseCusps& houses);

// "Whole sign", "Placidus", ...
QString HouseSystemText(zodiara::HouseSystem system);

// Whose chart: "Ada Lovelace · 15 July 1980, 10:30 · Eastern Standard Time (EST), UTC-5:00, no
// daylight saving; 15 July 1980, 15:30 UT · New York, New York, USA · 40°43′N 74°00′W" (the
// clock as BirthClockText gives it for the zone list entry `zoneIndex`), with " · precise
// positions" for a chart from the precise engine.
QString ChartHeadingText(const zodiara::BirthData& birth, zodiara::Engine engine, int zoneIndex = -1);

// One line of the chart's facts: what, and its value.
struct FactLine {
    QString label;
    QString value;
    bool operator==(const FactLine&) const = default;
};

// The judgement below the table of dignities, line by line: why there are no accidental
// dignities (with the defined engine, or at a pole), the nodes, the Lots of Fortune and
// Spirit with sign and house, the prenatal syzygy, the planetary day and hour (or that the
// Sun does not rise or set there that day) and the almuten with the points of each body.
QList<FactLine> JudgementLines(const zodiara::ChartDetails& details, const zodiara::Judgement& judgement,
                               zodiara::Engine engine);

// Said in place of the planetary day and hour where there is no sunrise or sunset.
inline constexpr const char* kNoSunriseText = "The Sun does not rise or set there that day";

}  // namespace zodiara::ui
