/*
 * Provides the chart window's dignity table as a Qt table model: one row per body in kBodies
 * order, the field columns from TableColumns, and three judgement columns. setDetails swaps the
 * details and the judgement together in a single reset. cellText builds the short on-screen text.
 * For the accidental column, accidentalText supplies the full wording used for the tooltip,
 * accessibility and copying. Headers come from the field descriptions, or from a fixed table for
 * the judgement columns.
 */
#include "dignity_table_model.h"

#include <QStringList>
#include <array>
#include <utility>

#include "copyable_table.h"
#include "run/chart_fields.h"
#include "run/chart_wheel.h"

namespace zodiara::ui {
namespace {

// The columns of the chart's table fields (run/chart_fields.h) stand in their order, the
// judgement's accidental columns before the last of them (the note).
constexpr int kFieldColumnCount = DignityTableModel::ColumnCount - 3;

// The chart's field shown in a column other than the judgement's.
const zodiara::BodyField& ColumnField(int column) {
    // Columns after the three judgement columns shift back by three. For example, if
    // AccidentalColumn were 6, column 9 would show field 6.
    const int field = column < DignityTableModel::AccidentalColumn ? column : column - 3;
    return *zodiara::TableColumns()[static_cast<std::size_t>(field)];
}

bool IsJudgementColumn(int column) {
    return column == DignityTableModel::AccidentalColumn || column == DignityTableModel::AccidentalScoreColumn ||
           column == DignityTableModel::StrengthColumn;
}

struct ColumnHeading {
    const char* title;
    const char* explanation;  // the heading's tooltip
};
// Indexed by the column minus AccidentalColumn, so its order must match the judgement columns.
constexpr std::array<ColumnHeading, 3> kJudgementHeadings = {{
    {"Accidental", "The accidental dignities and debilities (precise positions only); the full text in the tooltip"},
    {"Acc. score", "The sum of the accidental points"},
    {"Strength", "The essential score plus the accidental score"},
}};

QString Points(int value) {
    // Positive values get an explicit plus sign: 3 gives "+3", 0 gives "0" and -2 gives "-2".
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

QString FromView(std::string_view text) {
    // Built from the data pointer and the size, because a string_view need not end in a null
    // character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The short mark of each kind of accidental condition; a house, a partile aspect and a fixed
// star take theirs from the condition's name.
struct ShortMark {
    zodiara::AccidentalKind kind;
    const char* mark;
};
// Kinds that are neither in this list nor handled by ShortMarkOf's switch fall back to the
// condition's full name.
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
        // Takes the text after the first space. If there is no space, find returns npos, npos+1
        // wraps to 0, and the whole name follows the H.
        case AccidentalKind::House: return QStringLiteral("H") + FromView(name.substr(name.find(' ') + 1));
        case AccidentalKind::Besieged: return QStringLiteral("Bs");
        // The first three characters of the star's name; a shorter name is kept whole, because
        // substr stops at the end.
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

DignityTableModel::DignityTableModel(QObject* parent) : QAbstractTableModel(parent) {
    // The non-judgement columns must be exactly the fields TableColumns lists; otherwise
    // ColumnField would index past them.
    Q_ASSERT(zodiara::TableColumns().size() == static_cast<std::size_t>(kFieldColumnCount));
}

void DignityTableModel::setDetails(const std::optional<zodiara::ChartDetails>& details,
                                   const std::optional<zodiara::Judgement>& judgement) {
    beginResetModel();
    details_ = details;
    // A judgement is kept only together with details, so the judgement columns never show without
    // a chart.
    judgement_ = details ? judgement : std::nullopt;
    endResetModel();
}

int DignityTableModel::rowCount(const QModelIndex& parent) const {
    // There are no rows until details arrive, so the table stays empty instead of listing blank
    // bodies.
    return parent.isValid() || !details_ ? 0 : static_cast<int>(zodiara::kBodyCount);
}

int DignityTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString DignityTableModel::cellText(zodiara::Body body, Column column) const {
    if (!details_ || column < 0 || column >= ColumnCount) return {};
    if (!IsJudgementColumn(column)) {
        QString text = QString::fromStdString(ColumnField(column).display(*details_, body));
        const QString retrograde = QStringLiteral("\u211E");
        // When the judgement marks the body retrograde, the retrograde sign is added to the
        // degree, unless the field's text already ends with it.
        if (column == DegreeColumn && judgement_ && zodiara::IsRetrograde(*judgement_, body) && !text.endsWith(retrograde)) {
            text += QLatin1Char(' ') + retrograde;
        }
        return text;
    }
    // Any level may be missing: the judgement, its accidental dignities, or the entry for this
    // body. Any such gap leaves the cell empty.
    const zodiara::AccidentalDignities* accidental =
        judgement_ && judgement_->accidental && (*judgement_->accidental)[body] ? &*(*judgement_->accidental)[body]
                                                                                : nullptr;
    if (!accidental) return {};
    switch (column) {
        case AccidentalColumn: {
            QStringList marks;
            for (const zodiara::AccidentalCondition& condition : accidental->conditions) marks << ShortMarkOf(condition);
            return marks.join(QLatin1Char(' '));
        }
        case AccidentalScoreColumn: return Points(accidental->score);
        case StrengthColumn: return Points(accidental->strength);
        default: return {};
    }
}

QString DignityTableModel::accidentalText(zodiara::Body body) const {
    // The same presence checks as cellText. Each condition is written as its name followed by its
    // signed points, for example "X +4", and the conditions are separated by commas.
    if (!judgement_ || !judgement_->accidental || !(*judgement_->accidental)[body]) return {};
    QStringList conditions;
    for (const zodiara::AccidentalCondition& condition : (*judgement_->accidental)[body]->conditions) {
        conditions << FromView(condition.name) + QLatin1Char(' ') + Points(condition.points);
    }
    return conditions.join(QStringLiteral(", "));
}

QVariant DignityTableModel::data(const QModelIndex& index, int role) const {
    // rowCount is zero without details, so every index is rejected until a chart arrives; kBodies
    // maps a row to its body.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
    const auto column = static_cast<Column>(index.column());
    const zodiara::Body body = zodiara::kBodies[static_cast<std::size_t>(index.row())];
    switch (role) {
        // Screen readers get the full accidental text instead of the short marks; every other
        // column falls through to the display text.
        case Qt::AccessibleTextRole:
            if (column == AccidentalColumn) return accidentalText(body);
            [[fallthrough]];
        case Qt::DisplayRole: return cellText(body, column);
        case Qt::ToolTipRole:
        case kCopyTextRole:
            // Only the accidental column has a full form. An empty one, or any other column,
            // returns an invalid variant, so no tooltip shows and TableText copies the display
            // text instead.
            if (column == AccidentalColumn) {
                const QString full = accidentalText(body);
                if (!full.isEmpty()) return full;
            }
            return {};
        case Qt::TextAlignmentRole:
            // The accidental column, and fields set to left alignment for the window, are
            // left-aligned; all other columns are centred.
            return column == AccidentalColumn ||
                           (!IsJudgementColumn(column) && ColumnField(column).windowAlign == zodiara::Align::Left)
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignCenter);
        default: return {};
    }
}

QVariant DignityTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and out-of-range sections get Qt's default header data.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (IsJudgementColumn(section)) {
        const ColumnHeading& heading = kJudgementHeadings[static_cast<std::size_t>(section - AccidentalColumn)];
        switch (role) {
            case Qt::DisplayRole: return QString::fromLatin1(heading.title);
            case Qt::ToolTipRole: return QString::fromLatin1(heading.explanation);
            default: return {};
        }
    }
    const zodiara::BodyField& field = ColumnField(section);
    switch (role) {
        case Qt::DisplayRole: return FromView(field.heading);
        case Qt::ToolTipRole: return FromView(field.explanation);
        default: return {};
    }
}

}  // namespace zodiara::ui
