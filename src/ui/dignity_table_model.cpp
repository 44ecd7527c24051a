#include "dignity_table_model.h"

#include <array>

#include "chart_texts.h"
#include "copyable_table.h"
#include "run/chart_wheel.h"
#include "reading/essential_dignities_data.h"

namespace zodiara::ui {
namespace {

namespace points = zodiara::data;

struct ColumnHeading {
    const char* title;
    const char* explanation;  // the heading's tooltip
};

constexpr std::array<ColumnHeading, DignityTableModel::ColumnCount> kHeadings = {{
    {"Body", "The body"},
    {"Sign", "The sign the body stands in"},
    {"Degree", "Degrees and minutes into the sign"},
    {"House", "The house the body stands in"},
    {"Domicile", "In a sign it rules: +5"},
    {"Exaltation", "In its exaltation sign: +4 (its exaltation degree in brackets)"},
    {"Triplicity", "Its role in the triplicity of the sign's element; the ruler for the chart's sect scores +3"},
    {"Term", "In its own term: +2"},
    {"Face", "In its own face: +1"},
    {"Detriment", "In the sign opposite a sign it rules: -5"},
    {"Fall", "In the sign opposite its exaltation: -4"},
    {"Peregrine", "None of domicile, exaltation, scored triplicity, term or face: -5"},
    {"Score", "The sum of the points"},
    {"Accidental", "The accidental dignities and debilities (precise positions only); the full text in the tooltip"},
    {"Acc. score", "The sum of the accidental points"},
    {"Strength", "The essential score plus the accidental score"},
    {"Note", "The sign the precise engine gives, where it differs"},
}};

QString Points(int value) {
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

QString PointsIf(bool held, int value) {
    return held ? Points(value) : QString();
}

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The short mark of each kind of accidental condition; a house, a partile aspect and a fixed
// star take theirs from the condition's name.
struct ShortMark {
    zodiara::AccidentalKind kind;
    const char* mark;
};
constexpr std::array<ShortMark, 12> kShortMarks = {{
    {zodiara::AccidentalKind::Direct, "D"},
    {zodiara::AccidentalKind::Retrograde, "\u211E"},
    {zodiara::AccidentalKind::Swift, "Sw"},
    {zodiara::AccidentalKind::Slow, "Sl"},
    {zodiara::AccidentalKind::Oriental, "Or"},
    {zodiara::AccidentalKind::Occidental, "Oc"},
    {zodiara::AccidentalKind::IncreasingInLight, "+L"},
    {zodiara::AccidentalKind::DecreasingInLight, "\u2212L"},
    {zodiara::AccidentalKind::Cazimi, "Cz"},
    {zodiara::AccidentalKind::Combust, "Cb"},
    {zodiara::AccidentalKind::UnderTheBeams, "UB"},
    {zodiara::AccidentalKind::FreeFromCombustion, "Fr"},
}};

// The aspects and the points of a partile aspect by their symbols (the sextile's asterisk as
// in the almanacs: DejaVu has no ⚹).
constexpr std::array<std::pair<std::string_view, const char*>, 5> kAspectMarks = {{
    {"conjunction", "\u260C"}, {"sextile", "*"}, {"square", "\u25A1"}, {"trine", "\u25B3"}, {"opposition", "\u260D"}}};
constexpr std::array<std::pair<std::string_view, const char*>, 9> kPointMarks = {{
    {"Sun", "\u2609"}, {"Moon", "\u263D"}, {"Mercury", "\u263F"}, {"Venus", "\u2640\uFE0E"},
    {"Mars", "\u2642\uFE0E"}, {"Jupiter", "\u2643"}, {"Saturn", "\u2644"},
    {"North Node", "\u260A"}, {"South Node", "\u260B"}}};

template <std::size_t kCount>
QString MarkOf(const std::array<std::pair<std::string_view, const char*>, kCount>& marks, std::string_view name) {
    for (const auto& [key, mark] : marks) {
        if (key == name) return QString::fromUtf8(mark);
    }
    return FromView(name);
}

QString ShortMarkOf(const zodiara::AccidentalCondition& condition) {
    using zodiara::AccidentalKind;
    const std::string_view name = condition.name;
    switch (condition.kind) {
        case AccidentalKind::House: return QStringLiteral("H") + FromView(name.substr(name.find(' ') + 1));
        case AccidentalKind::Besieged: return QStringLiteral("Bs");
        case AccidentalKind::FixedStar: return FromView(name.substr(0, 3));
        case AccidentalKind::Partile: {
            // "partile trine Jupiter"
            const std::string_view rest = name.substr(name.find(' ') + 1);
            const std::size_t space = rest.find(' ');
            return MarkOf(kAspectMarks, rest.substr(0, space)) + MarkOf(kPointMarks, rest.substr(space + 1));
        }
        default: break;
    }
    for (const ShortMark& mark : kShortMarks) {
        if (mark.kind == condition.kind) return QString::fromUtf8(mark.mark);
    }
    return FromView(name);
}

}  // namespace

DignityTableModel::DignityTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void DignityTableModel::setDetails(const std::optional<zodiara::ChartDetails>& details,
                                   const std::optional<zodiara::Judgement>& judgement) {
    beginResetModel();
    details_ = details;
    judgement_ = details ? judgement : std::nullopt;
    endResetModel();
}

int DignityTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !details_ ? 0 : static_cast<int>(zodiara::kBodyCount);
}

int DignityTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString DignityTableModel::cellText(zodiara::Body body, Column column) const {
    if (!details_) return {};
    const zodiara::DignityRow& row = details_->dignities[body];
    switch (column) {
        case BodyColumn: return FromView(zodiara::BodyName(body));
        case SignColumn: return FromView(zodiara::SignFullName(row.place.sign));
        case DegreeColumn:
            return judgement_ && zodiara::IsRetrograde(*judgement_, body)
                       ? DegreeText(row.place.degreeInSign) + QStringLiteral(" \u211E")
                       : DegreeText(row.place.degreeInSign);
        case HouseColumn: return details_->house[body] != 0 ? QString::number(details_->house[body]) : QString();
        case NoteColumn: {
            const auto& precise = details_->preciseSign[body];
            return precise ? QStringLiteral("precise: ") + FromView(zodiara::SignFullName(*precise)) : QString();
        }
        default: break;
    }
    const zodiara::AccidentalDignities* accidental =
        judgement_ && judgement_->accidental && (*judgement_->accidental)[body] ? &*(*judgement_->accidental)[body]
                                                                                : nullptr;
    switch (column) {
        case AccidentalColumn: {
            if (!accidental) return {};
            QStringList marks;
            for (const zodiara::AccidentalCondition& condition : accidental->conditions) marks << ShortMarkOf(condition);
            return marks.join(QLatin1Char(' '));
        }
        case AccidentalScoreColumn: return accidental ? Points(accidental->score) : QString();
        case StrengthColumn: return accidental ? Points(accidental->strength) : QString();
        default: break;
    }
    if (!row.dignities) return {};  // the outer planets
    const zodiara::EssentialDignities& d = *row.dignities;
    switch (column) {
        case DomicileColumn: return PointsIf(d.domicile, points::kDomicilePoints);
        case ExaltationColumn:
            if (!d.exaltation) return {};
            return row.place.exaltationDegree
                       ? QStringLiteral("%1 (%2°)").arg(Points(points::kExaltationPoints)).arg(*row.place.exaltationDegree)
                       : Points(points::kExaltationPoints);
        case TriplicityColumn: {
            if (!d.triplicity) return {};
            const QString role = FromView(zodiara::TriplicityRoleName(*d.triplicity));
            return d.triplicityScored ? role + QLatin1Char(' ') + Points(points::kTriplicityPoints) : role;
        }
        case TermColumn: return PointsIf(d.term, points::kTermPoints);
        case FaceColumn: return PointsIf(d.face, points::kFacePoints);
        case DetrimentColumn: return PointsIf(d.detriment, points::kDetrimentPoints);
        case FallColumn: return PointsIf(d.fall, points::kFallPoints);
        case PeregrineColumn: return PointsIf(d.peregrine, points::kPeregrinePoints);
        case ScoreColumn: return Points(d.score);
        default: return {};
    }
}

QString DignityTableModel::accidentalText(zodiara::Body body) const {
    if (!judgement_ || !judgement_->accidental || !(*judgement_->accidental)[body]) return {};
    QStringList conditions;
    for (const zodiara::AccidentalCondition& condition : (*judgement_->accidental)[body]->conditions) {
        conditions << FromView(condition.name) + QLatin1Char(' ') + Points(condition.points);
    }
    return conditions.join(QStringLiteral(", "));
}

QVariant DignityTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
    const auto column = static_cast<Column>(index.column());
    switch (role) {
        case Qt::AccessibleTextRole:
            if (column == AccidentalColumn) return accidentalText(zodiara::kBodies[static_cast<std::size_t>(index.row())]);
            [[fallthrough]];
        case Qt::DisplayRole:
            return cellText(zodiara::kBodies[static_cast<std::size_t>(index.row())], column);
        case Qt::ToolTipRole:
        case kCopyTextRole:
            if (column == AccidentalColumn) {
                const QString full = accidentalText(zodiara::kBodies[static_cast<std::size_t>(index.row())]);
                if (!full.isEmpty()) return full;
            }
            return {};
        case Qt::TextAlignmentRole:
            return column == BodyColumn || column == SignColumn || column == NoteColumn || column == AccidentalColumn
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignCenter);
        default: return {};
    }
}

QVariant DignityTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const ColumnHeading& heading = kHeadings[static_cast<std::size_t>(section)];
    switch (role) {
        case Qt::DisplayRole: return QString::fromLatin1(heading.title);
        case Qt::ToolTipRole: return QString::fromLatin1(heading.explanation);
        default: return {};
    }
}

}  // namespace zodiara::ui
