#include "dignity_table_model.h"

#include "run/chart_fields.h"

namespace zodiara::ui {
namespace {

// The chart's field shown in a column: the columns are the tables' columns of the chart's
// fields, in their order.
const zodiara::BodyField& ColumnField(int column) {
    return *zodiara::TableColumns()[static_cast<std::size_t>(column)];
}

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

DignityTableModel::DignityTableModel(QObject* parent) : QAbstractTableModel(parent) {
    Q_ASSERT(zodiara::TableColumns().size() == static_cast<std::size_t>(ColumnCount));
}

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
    if (!details_ || column < 0 || column >= ColumnCount) return {};
    return QString::fromStdString(ColumnField(column).display(*details_, body));
}

QVariant DignityTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
    const auto column = static_cast<Column>(index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return cellText(zodiara::kBodies[static_cast<std::size_t>(index.row())], column);
        case Qt::TextAlignmentRole:
            return ColumnField(column).windowAlign == zodiara::Align::Left ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                                            : QVariant(Qt::AlignCenter);
        default: return {};
    }
}

QVariant DignityTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const zodiara::BodyField& field = ColumnField(section);
    switch (role) {
        case Qt::DisplayRole: return FromView(field.heading);
        case Qt::ToolTipRole: return FromView(field.explanation);
        default: return {};
    }
}

}  // namespace zodiara::ui
