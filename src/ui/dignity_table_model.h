#pragma once
// The table of essential dignities of the Chart window: one row per body, Sun to Pluto, with
// its sign, degree and house, the dignities it holds with their points, its score, and the
// sign the precise engine gives where it differs; with the chart's judgement ℞ after the
// degree of a retrograde body and, for the seven classical bodies, their accidental
// conditions as short marks (the full text in the tooltip and in the copied text), the
// accidental score and the strength. Uranus, Neptune and Pluto have sign, degree and house
// only.

#include <QAbstractTableModel>
#include <optional>

#include "run/chart_details.h"
#include "run/judgement.h"

namespace zodiara::ui {

class DignityTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns of the chart's table fields (run/chart_fields.h), in their order, with the
    // judgement's three before the last (the note).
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
        AccidentalColumn,
        AccidentalScoreColumn,
        StrengthColumn,
        NoteColumn,
        ColumnCount
    };

    explicit DignityTableModel(QObject* parent = nullptr);

    // The chart to show; nothing empties the table.
    void setDetails(const std::optional<zodiara::ChartDetails>& details,
                    const std::optional<zodiara::Judgement>& judgement = std::nullopt);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text of one cell: "Sun", "Cancer", "23°33′", "10", "+5", "day +3", "-5", "precise: Virgo".
    // "23°33′ ℞" for a retrograde body; "H10 D Sw Oc Fr △♃" for the accidental conditions.
    QString cellText(zodiara::Body body, Column column) const;
    // The accidental conditions in full: "house 10 +5, direct +4, …"; empty where not judged.
    QString accidentalText(zodiara::Body body) const;

private:
    std::optional<zodiara::ChartDetails> details_;
    std::optional<zodiara::Judgement> judgement_;
};

}  // namespace zodiara::ui
