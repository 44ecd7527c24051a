#include "birth_clock_text.h"
#include "chart_texts.h"

#include <QStringList>

#include "engine/body.h"
#include "reading/chart_texts.h"

namespace zodiara::ui {
namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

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

QString AngleText(double longitudeDeg) {
    return QStringLiteral("%1 (%2°)")
        .arg(ZodiacPlaceText(longitudeDeg))
        .arg(zodiara::NormalizedLongitudeDeg(longitudeDeg), 0, 'f', 6);
}

QString SectText(zodiara::Sect sect) {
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
    return pair;
}

QString HouseFallbackText(const zodiara::HouseCusps& houses) {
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
    const std::string_view month = zodiara::MonthName(birth.Month);
    parts << QStringLiteral("%1 %2 %3, %4:%5")
                 .arg(birth.Day)
                 .arg(month.empty() ? QString::number(birth.Month) : FromView(month))
                 .arg(birth.Year)
                 .arg(birth.Hour, 2, 10, QLatin1Char('0'))
                 .arg(birth.Minute, 2, 10, QLatin1Char('0'));
    parts << BirthClockText(birth, zoneIndex);
    QStringList place;
    for (const std::string* part : {&birth.City, &birth.State, &birth.Country})
        if (!part->empty()) place << FromStd(*part);
    if (!place.isEmpty()) parts << place.join(QStringLiteral(", "));
    parts << CoordinateText(birth.LatDeg, birth.LatMin, birth.IsNorth != zodiara::kFalse ? QLatin1Char('N') : QLatin1Char('S')) +
                 QLatin1Char(' ') +
                 CoordinateText(birth.LonDeg, birth.LonMin, birth.IsEast != zodiara::kFalse ? QLatin1Char('E') : QLatin1Char('W'));
    if (engine == zodiara::Engine::Precise) parts << QStringLiteral("precise positions");
    return parts.join(QStringLiteral(" · "));
}

}  // namespace zodiara::ui
