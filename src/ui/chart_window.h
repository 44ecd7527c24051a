#pragma once
// The Chart window frmChart: beside the reading, the chart's essential dignities for the ten
// bodies, its angles, houses, sect and mutual receptions, for the house system chosen in it.
// It is a window of its own, not modal and resizable; it keeps its size and the house system
// in the settings store. The chart comes from the main window's last calculation, with the
// engine that calculation used.
//
// The part beside the details is kept for the chart wheel: setWheel() puts a widget there,
// and detailsChanged() hands it every chart the window shows. A splitter divides the width
// between the details (whose tables scroll when narrower than they are) and the wheel; where
// the user leaves it is kept in the settings store. Under the table of dignities a small
// table gives the degree of each house cusp.

#include <QPointer>
#include <QWidget>
#include <optional>

#include "chart/birth_data.h"
#include "chart/moment.h"
#include "engine/body.h"
#include "engine/houses.h"
#include "run/chart_details.h"
#include "run/chart_state.h"
#include "run/judgement.h"
#include "run/run.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSettings;
class QSplitter;
class QStandardItemModel;

namespace zodiara::ui {

class CopyableTableView;
class DignityTableModel;

class ChartWindow final : public QWidget {
    Q_OBJECT
public:
    // The narrowest the wheel is given by default, where the screen leaves room for it.
    static constexpr int kMinimumWheelWidth = 380;

    // Takes its size and house system from `settings`, which must outlive the window, and
    // keeps them there when they change.
    explicit ChartWindow(QSettings& settings, QWidget* parent = nullptr);
    ~ChartWindow() override;

    // Shows the chart a run left in `state`, whose bodies were placed by `engine`; the zone of
    // its birth came from the zone list entry `zoneIndex` (-1: none).
    void setChart(const zodiara::ChartState& state, zodiara::Engine engine, int zoneIndex = -1);

    // The details shown; empty before the first chart and when they could not be computed
    // (the window then says why).
    const std::optional<zodiara::ChartDetails>& details() const { return details_; }
    // The judgement shown with them (accidental dignities, nodes, Lots, syzygy, planetary
    // hour, almuten); empty where it could not be worked out (the window then says why).
    const std::optional<zodiara::Judgement>& judgement() const { return judgement_; }

    // Shows these details and this judgement of the chart set last (setChart computes both);
    // a judgement that failed shows its error under the table, the rest of the chart all the same.
    void setDetails(zodiara::ChartDetails details, zodiara::Result<zodiara::Judgement> judgement);
    zodiara::HouseSystem houseSystem() const { return system_; }

    // Puts `wheel` beside the details, replacing any widget put there before (which is
    // deleted); the window owns it. Connect detailsChanged to it to keep it on the chart.
    void setWheel(QWidget* wheel);
    QWidget* wheel() const { return wheel_; }

    // Everything the window shows as text: the heading, the table (tab-separated, with its
    // header row), then the angles, the houses, each house's cusp, the sect, the receptions
    // and the judgement's lines.
    QString chartText() const;

public slots:
    void chooseHouseSystem(zodiara::HouseSystem system);  // cboHouseSystem
    void copyChart();                                     // cmdCopy

signals:
    // A chart was computed and is shown (after setChart and after a change of house system).
    void detailsChanged(const zodiara::ChartDetails& details);
    // The user asked for the report of the chart on paper (cmdPrint) or as a PDF file
    // (cmdExportPdf).
    void printRequested();
    void exportPdfRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createLayout();
    void recompute();
    void showDetails();
    void restoreSize();
    void shareWidth();
    void fitCuspTable();

    QSettings& settings_;
    zodiara::HouseSystem system_ = zodiara::kDefaultHouseSystem;
    std::optional<zodiara::BirthData> birth_;
    std::optional<zodiara::Moment> moment_;  // the birth's moment, as the run left it
    zodiara::PerBody<double> longitudesDeg_{};
    zodiara::Engine engine_ = zodiara::Engine::Defined;
    int zoneIndex_ = -1;
    std::optional<zodiara::ChartDetails> details_;
    std::optional<zodiara::Judgement> judgement_;
    QString error_;
    QString judgementError_;
    bool sizeRestored_ = false;

    QLabel* heading_ = nullptr;
    QComboBox* systemList_ = nullptr;
    QLabel* systemLabel_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* detailsPane_ = nullptr;
    DignityTableModel* model_ = nullptr;
    CopyableTableView* table_ = nullptr;
    QStandardItemModel* cuspModel_ = nullptr;
    CopyableTableView* cuspTable_ = nullptr;
    QLabel* ascendant_ = nullptr;
    QLabel* midheaven_ = nullptr;
    QLabel* houses_ = nullptr;
    QLabel* fallback_ = nullptr;
    QLabel* sect_ = nullptr;
    QLabel* receptions_ = nullptr;
    QLabel* judgementLabel_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* exportPdfButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPointer<QWidget> wheel_;
};

}  // namespace zodiara::ui
