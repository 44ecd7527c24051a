#include "dignity_table_model.h"

#include <array>

#include "chart_texts.h"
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

}  // namespace

DignityTableModel::DignityTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void DignityTableModel::setDetails(const std::optional<zodiara::ChartDetails>& details) {
    beginResetModel();
    details_ = details;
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
        case DegreeColumn: return DegreeText(row.place.degreeInSign);
        case HouseColumn: return details_->house[body] != 0 ? QString::number(details_->house[body]) : QString();
        case NoteColumn: {
            const auto& precise = details_->preciseSign[body];
            return precise ? QStringLiteral("precise: ") + FromView(zodiara::SignFullName(*precise)) : QString();
        }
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

QVariant DignityTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
    const auto column = static_cast<Column>(index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return cellText(zodiara::kBodies[static_cast<std::size_t>(index.row())], column);
        case Qt::TextAlignmentRole:
            return column == BodyColumn || column == SignColumn || column == NoteColumn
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
