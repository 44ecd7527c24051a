#pragma once
// The table of essential dignities of the Chart window: one row per body, Sun to Pluto, with
// its sign, degree and house, the dignities it holds with their points, its score, and the
// sign the precise engine gives where it differs. Uranus, Neptune and Pluto have sign, degree
// and house only.

#include <QAbstractTableModel>
#include <optional>

#include "run/chart_details.h"

namespace zodiara::ui {

class DignityTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns of the chart's table fields (run/chart_fields.h), in their order.
    enum Column {
        BodyColumn,
        SignColumn,
        DegreeColumn,
        HouseColumn,
        DomicileColumn,
        ExaltationColumn,
        TriplicityColumn,
        TermColumn,
        FaceColumn,
        DetrimentColumn,
        FallColumn,
        PeregrineColumn,
        ScoreColumn,
        NoteColumn,
        ColumnCount
    };

    explicit DignityTableModel(QObject* parent = nullptr);

    // The chart to show; nothing empties the table.
    void setDetails(const std::optional<zodiara::ChartDetails>& details);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text of one cell: "Sun", "Cancer", "23°33′", "10", "+5", "day +3", "-5", "precise: Virgo".
    QString cellText(zodiara::Body body, Column column) const;

private:
    std::optional<zodiara::ChartDetails> details_;
};

}  // namespace zodiara::ui
