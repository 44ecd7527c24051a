#pragma once
// The main window frmMain: the entry form and the reading panel in one place, one in front
// of the other; the menu bar; the link labels along the top and bottom edges. It puts them
// together and passes what one asks for to the others. The window owns the chart state of
// its calculations.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>

#include "chart/form_values.h"
#include "chart/validation.h"
#include "run/chart_state.h"
#include "run/run.h"
#include "links.h"
#include "location_request.h"
#include "reading_file_flow.h"

class QAction;
class QFrame;
class QSettings;
class QStackedWidget;

namespace zodiara::ui {

class ChartWindow;
struct ChartReportContent;
class EntryForm;
class LinkLabel;
class ReadingPanel;
class ReadingView;
class UserDialogs;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Keeps its choices (the precise positions) in `settings`, which must outlive the window.
    MainWindow(UserDialogs& dialogs, QSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The entry form's values, and values put into it (see EntryForm).
    zodiara::FormValues formValues() const;
    void setFormValues(const zodiara::FormValues& form);

    // The input checks: on the first problem the entry form comes to the front, the user is
    // told, the focus goes to the field (or the direction is selected) and the result is false.
    bool validateInput();

    // The outside location search that Command1 hands the place to; none by default.
    void setLocationSearch(LocationSearchHook hook);

    const zodiara::ChartState& chartState() const { return state_; }
    ReadingView* readingView() const;
    bool isReadingShown() const;

    // The file offered by the next save dialog (see ReadingFileFlow).
    const QString& lastSaveFileName() const { return readingFiles_.lastSaveFileName(); }
    // Whether calculations place the bodies with the precise engine (mnuPrecise).
    bool precisePositions() const;
    // The Chart window while it is open, null otherwise.
    ChartWindow* chartWindow() const;

    // The clock "Chart of This Moment" reads: the system's by default. Its zone is the
    // system's (the TZ variable, else the zone /etc/localtime links to).
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    void setClock(Clock clock);

public slots:
    void calculate();         // cmdCalculate, mnuCalculate
    void showEntryPanel();    // cmdBack
    void showReadingPanel();  // the reading's last step
    void openReading();       // cmdOpen
    // Opens the reading file at `path` as cmdOpen opens a chosen one, and shows its reading.
    void openReadingFile(const QString& path);
    void saveReading();       // cmdSave
    void showChart();         // cmdChart, mnuChart
    void printChart();        // the Chart window's cmdPrint
    void exportChartPdf();    // the Chart window's cmdExportPdf
    void showAbout();         // mnuAbout
    void usePrecisePositions(bool on);  // mnuPrecise
    // mnuChartOfThisMoment: the form's date, time and zone become this moment's on the
    // system's clock (the zone list entry with the offset in force, as the atlas picks it);
    // the form comes to the front. Nothing changes, and the user is told why, where the
    // system's zone is not known or the date is outside the form's years.
    void fillWithThisMoment();

private:
    void createMenus();
    void createLinkLabels();
    void createCentralArea();
    void setTabOrder();
    void reportInvalidInput(const zodiara::ValidationFailure& failure);
    void openPage(WebPage page);
    void openHelp();
    ChartWindow* createChartWindow();
    ChartReportContent chartReportContent() const;

    UserDialogs& dialogs_;
    QSettings& settings_;
    zodiara::ChartState state_;
    zodiara::Engine stateEngine_ = zodiara::Engine::Defined;  // the engine that placed state_'s bodies
    int stateZoneIndex_ = -1;  // the zone list entry state_'s birth was computed with
    ReadingFileFlow readingFiles_;
    QPointer<QWidget> entryFocus_;  // where the focus was when the reading came to the front

    QAction* preciseAction_ = nullptr;
    QAction* chartAction_ = nullptr;
    Clock clock_ = [] { return std::chrono::system_clock::now(); };
    QPointer<ChartWindow> chartWindow_;
    QStackedWidget* panels_ = nullptr;
    EntryForm* entryForm_ = nullptr;
    ReadingPanel* readingPanel_ = nullptr;
    LinkLabel* forumLink_ = nullptr;
    QFrame* brandFrame_ = nullptr;
    LinkLabel* coBrandLink_ = nullptr;
    LinkLabel* fullBrandLink_ = nullptr;
};

}  // namespace zodiara::ui
