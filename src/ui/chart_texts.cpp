/*
 * Turns the chart's computed values into the English strings that the Chart window and its copied
 * text show. Each public function formats one value, mostly through the reading library's text
 * helpers, and converts their std::string or string_view results to QString as UTF-8.
 * ChartHeadingText joins the name, date, clock, place and coordinates with " · ", leaving out
 * empty pieces. JudgementLines builds label and value pairs in a fixed order, and writes a notice
 * in place of each value the judgement could not give.
 */
#include "birth_clock_text.h"
#include "chart_texts.h"

#include <QStringList>

#include "engine/body.h"
#include "reading/chart_texts.h"

namespace zodiara::ui {
namespace {

// The size is passed explicitly because a string_view need not end in a null character.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Minutes are padded to two digits and degrees are not, so 40, 3 and 'N' give "40°03′N".
QString CoordinateText(int degrees, int minutes, QChar direction) {
    return QStringLiteral("%1°%2′%3").arg(degrees).arg(minutes, 2, 10, QLatin1Char('0')).arg(direction);
}

}  // namespace

QString DegreeText(double longitudeDeg) {
    return FromStd(zodiara::DegreeMinuteText(longitudeDeg));
}

QString ZodiacPlaceText(double longitudeDeg) {
    return FromStd(zodiara::ZodiacPlaceText(longitudeDeg));
}

// The sign place gets the raw longitude, while the bracketed number goes through
// NormalizedLongitudeDeg and is printed with six decimals.
QString AngleText(double longitudeDeg) {
    return QStringLiteral("%1 (%2°)")
        .arg(ZodiacPlaceText(longitudeDeg))
        .arg(zodiara::NormalizedLongitudeDeg(longitudeDeg), 0, 'f', 6);
}

QString SectText(zodiara::Sect sect) {
    // Any sect other than Day reads as a night chart.
    return sect == zodiara::Sect::Day ? QStringLiteral("Day chart") : QStringLiteral("Night chart");
}

QString ReceptionText(const zodiara::MutualReception& reception) {
    const QString pair =
        FromView(zodiara::BodyName(reception.first)) + QStringLiteral(" and ") + FromView(zodiara::BodyName(reception.second));
    switch (reception.kind) {
        case zodiara::ReceptionKind::Domicile: return pair + QStringLiteral(": mutual reception by domicile");
        case zodiara::ReceptionKind::Exaltation: return pair + QStringLiteral(": mutual reception by exaltation");
        case zodiara::ReceptionKind::Mixed:
            return pair + QStringLiteral(": mixed mutual reception (domicile and exaltation)");
    }
    // Reached only for a kind outside the three cases above; the pair is then shown without a
    // description.
    return pair;
}

QString HouseFallbackText(const zodiara::HouseCusps& houses) {
    // An empty result means the houses are in the chosen system, and callers hide the notice by
    // testing isEmpty.
    if (!houses.fallback) return {};
    return QStringLiteral("%1 has no solution at this latitude; %2 houses are shown")
        .arg(HouseSystemText(houses.system), HouseSystemText(*houses.fallback));
}

QString HouseSystemText(zodiara::HouseSystem system) {
    return FromView(zodiara::HouseSystemDisplayName(system));
}

QString ChartHeadingText(const zodiara::BirthData& birth, zodiara::Engine engine, int zoneIndex) {
    QStringList parts;
    if (!birth.Name.empty()) parts << FromStd(birth.Name);
    // MonthName gives an empty view for a month it cannot name, and the month's number is shown
    // instead.
    const std::string_view month = zodiara::MonthName(birth.Month);
    parts << QStringLiteral("%1 %2 %3, %4:%5")
                 .arg(birth.Day)
                 .arg(month.empty() ? QString::number(birth.Month) : FromView(month))
                 .arg(birth.Year)
                 .arg(birth.Hour, 2, 10, QLatin1Char('0'))
                 .arg(birth.Minute, 2, 10, QLatin1Char('0'));
    parts << BirthClockText(birth, zoneIndex);
    QStringList place;
    // City, state and country are kept in that order, and empty ones are skipped; with all three
    // empty, no place part is added at all.
    for (const std::string* part : {&birth.City, &birth.State, &birth.Country})
        if (!part->empty()) place << FromStd(*part);
    if (!place.isEmpty()) parts << place.join(QStringLiteral(", "));
    // Any value other than kFalse counts as north or east.
    parts << CoordinateText(birth.LatDeg, birth.LatMin, birth.IsNorth != zodiara::kFalse ? QLatin1Char('N') : QLatin1Char('S')) +
                 QLatin1Char(' ') +
                 CoordinateText(birth.LonDeg, birth.LonMin, birth.IsEast != zodiara::kFalse ? QLatin1Char('E') : QLatin1Char('W'));
    if (engine == zodiara::Engine::Precise) parts << QStringLiteral("precise positions");
    return parts.join(QStringLiteral(" · "));
}

namespace {

// "1°10′ Virgo (151.175300°), house 12", the house left out where there are none.
QString PlaceWithHouse(const zodiara::ChartDetails& details, double longitudeDeg) {
    QString text = AngleText(longitudeDeg);
    // Without houses the text stops after the angle, with no house number.
    if (const auto& houses = details.houses) {
        text += QStringLiteral(", house %1").arg(zodiara::HouseOf(longitudeDeg, houses->cuspsDeg));
    }
    return text;
}

QString BodyText(zodiara::Body body) { return FromView(zodiara::BodyName(body)); }

}  // namespace

QList<FactLine> JudgementLines(const zodiara::ChartDetails& details, const zodiara::Judgement& judgement,
                               zodiara::Engine engine) {
    QList<FactLine> lines;
    const QString noHouses = FromView(zodiara::kNoHousesAtThePoles);
    // The reason for no accidental dignities depends on the engine: with the defined engine they
    // need the precise one, and otherwise the houses are missing at a pole.
    if (!judgement.accidental) {
        lines.push_back({QStringLiteral("Accidental dignities"),
                         engine == zodiara::Engine::Defined ? QString::fromUtf8(zodiara::kAccidentalNeedPrecise)
                                                            : noHouses});
    }
    lines.push_back({QStringLiteral("North Node"), PlaceWithHouse(details, judgement.nodes.northDeg)});
    lines.push_back({QStringLiteral("South Node"), PlaceWithHouse(details, judgement.nodes.southDeg)});
    // Without lots, both lots show the no-houses text, since they depend on the houses.
    lines.push_back({QStringLiteral("Lot of Fortune"),
                     judgement.lots ? PlaceWithHouse(details, judgement.lots->fortuneDeg) : noHouses});
    lines.push_back({QStringLiteral("Lot of Spirit"),
                     judgement.lots ? PlaceWithHouse(details, judgement.lots->spiritDeg) : noHouses});
    const zodiara::SyzygyDetails& syzygy = judgement.syzygy;
    const zodiara::ClockReading& at = syzygy.local;
    // Only months 1 to kMonthCount index kMonthNames, at month minus 1; any other value is printed
    // as a number.
    const bool knownMonth = at.month >= 1 && at.month <= zodiara::kMonthCount;
    lines.push_back({QStringLiteral("Prenatal syzygy"),
                     QStringLiteral("%1 Moon, %2 %3 %4, %5:%6, %7")
                         .arg(syzygy.kind == zodiara::SyzygyKind::New ? QStringLiteral("New") : QStringLiteral("Full"))
                         .arg(at.day)
                         .arg(knownMonth ? QString::fromLatin1(zodiara::kMonthNames[at.month - 1]) : QString::number(at.month))
                         .arg(at.year)
                         .arg(at.hour, 2, 10, QLatin1Char('0'))
                         .arg(at.minute, 2, 10, QLatin1Char('0'))
                         .arg(AngleText(syzygy.longitudeDeg))});
    // With no planetary hour, both the day and the hour lines say that the Sun does not rise or
    // set.
    if (const auto& hour = judgement.planetaryHour) {
        lines.push_back({QStringLiteral("Planetary day"), BodyText(hour->dayRuler)});
        lines.push_back({QStringLiteral("Planetary hour"),
                         QStringLiteral("%1 (hour %2 of 24)").arg(BodyText(hour->hourRuler)).arg(hour->number)});
    } else {
        lines.push_back({QStringLiteral("Planetary day"), QString::fromUtf8(kNoSunriseText)});
        lines.push_back({QStringLiteral("Planetary hour"), QString::fromUtf8(kNoSunriseText)});
    }
    if (const auto& almuten = judgement.almuten) {
        // Tied almutens are joined with " and ", as in "Sun and Mars (points: Sun 12, Moon 3, …)".
        QStringList bodies, points;
        for (zodiara::Body body : almuten->bodies) bodies << BodyText(body);
        // points[i] belongs to kBodies[i], so only the first kClassicalBodyCount bodies are
        // listed.
        for (std::size_t i = 0; i < zodiara::kClassicalBodyCount; ++i) {
            points << QStringLiteral("%1 %2").arg(BodyText(zodiara::kBodies[i])).arg(almuten->points[i]);
        }
        lines.push_back({QStringLiteral("Almuten"), QStringLiteral("%1 (points: %2)")
                                                        .arg(bodies.join(QStringLiteral(" and ")), points.join(QStringLiteral(", ")))});
    } else {
        lines.push_back({QStringLiteral("Almuten"), noHouses});
    }
    return lines;
}

}  // namespace zodiara::ui
