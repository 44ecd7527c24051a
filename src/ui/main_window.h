#pragma once
// The main window frmMain: the entry panel Frame1 ("Personal Details") and the reading panel
// Frame2 ("Zodiara") in one place, one in front of the other; the menu bar; the link labels
// along the top and bottom edges. The window owns the chart state of its calculations.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <memory>

#include "chart/form_values.h"
#include "chart/validation.h"
#include "run/chart_state.h"
#include "links.h"
#include "location_request.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSettings;
class QStackedWidget;

namespace zodiara::ui {

class KeyFilter;
class ReadingView;
class UserDialogs;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Keeps its own choices (the precise positions) in the application's settings store.
    explicit MainWindow(UserDialogs& dialogs, QWidget* parent = nullptr);
    // Keeps its choices in the given store, which must outlive the window.
    MainWindow(UserDialogs& dialogs, QSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Every control of the entry panel as it stands: texts as typed, list positions and
    // texts, option and check states.
    zodiara::FormValues formValues() const;
    // Puts values into the entry panel. Texts are taken as they are; the month and the time
    // zone are chosen by list position, the day, year, hour and minute by their texts; a
    // position or text the list does not have leaves that list's selection as it was.
    void setFormValues(const zodiara::FormValues& form);

    // The input checks: on the first problem the user is told, the focus goes to the field
    // (or the direction is selected) and the result is false.
    bool validateInput();

    // What the location search calls with the place the user picked: fills latitude,
    // longitude, both directions and the zone entry (when one is given), and clears
    // daylight saving.
    void applyPlace(const PlaceChoice& place);
    // The outside location search that Command1 hands the place to; none by default.
    void setLocationSearch(LocationSearchHook hook);

    const zodiara::ChartState& chartState() const { return state_; }
    ReadingView* readingView() const { return rtb_; }
    bool isReadingShown() const;

    // The file offered by the next save dialog: the one chosen in the last save dialog that
    // was not cancelled, empty before that.
    const QString& lastSaveFileName() const { return lastSaveFileName_; }
    // Whether calculations place the bodies with the precise engine (mnuPrecise).
    bool precisePositions() const;

public slots:
    void calculate();         // cmdCalculate, mnuCalculate
    void showEntryPanel();    // cmdBack
    void showReadingPanel();  // the reading's last step
    void findLocation();      // Command1
    void openReading();       // cmdOpen
    void saveReading();       // cmdSave
    void showAbout();         // mnuAbout
    void usePrecisePositions(bool on);  // mnuPrecise

protected:
    void showEvent(QShowEvent* event) override;

private:
    MainWindow(UserDialogs& dialogs, std::unique_ptr<QSettings> ownSettings, QSettings* givenSettings,
               QWidget* parent);

    void createActions();
    void createMenus();
    void createEntryPanel();
    void createReadingPanel();
    void createLinkLabels();
    void createCentralArea();
    void createKeyFilters();
    void setTabOrder();
    void loadLists();

    void reportInvalidInput(const zodiara::ValidationFailure& failure);
    QWidget* fieldWidget(zodiara::FormField field) const;
    void openPage(WebPage page);
    QString chooseReadingFile(bool save, const QString& title, const QString& initialName);
    void showReadingCaption(bool precise);

    UserDialogs& dialogs_;
    std::unique_ptr<QSettings> ownSettings_;  // the application's store, unless one was given
    QSettings& settings_;
    zodiara::ChartState state_;
    QString lastSaveFileName_;
    LocationSearchHook locationSearch_;
    bool centred_ = false;
    QPointer<QWidget> entryFocus_;  // where the focus was when the reading came to the front

    // Menus.
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    QAction* mnuCalculate_ = nullptr;
    QAction* mnuPrecise_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuOnline_ = nullptr;
    QAction* mnuVisit_ = nullptr;
    QAction* mnuUpdate_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    QAction* mnuDonate_ = nullptr;
    QAction* mnuMakeMoney_ = nullptr;

    // Panels.
    QStackedWidget* panels_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;

    // Entry panel.
    QLineEdit* txtName_ = nullptr;
    QComboBox* cboMonth_ = nullptr;
    QComboBox* cboDate_ = nullptr;
    QComboBox* cboYear_ = nullptr;
    QComboBox* cboHour_ = nullptr;
    QComboBox* cboMinute_ = nullptr;
    QCheckBox* chkDST_ = nullptr;
    QComboBox* cboTimeZone_ = nullptr;
    QLineEdit* txtLatD_ = nullptr;
    QLineEdit* txtLatM_ = nullptr;
    QFrame* frame3_ = nullptr;
    QRadioButton* optSouth_ = nullptr;  // optLatSouth(0)
    QRadioButton* optNorth_ = nullptr;  // optLatSouth(1)
    QLineEdit* txtLonD_ = nullptr;
    QLineEdit* txtLonM_ = nullptr;
    QFrame* frame4_ = nullptr;
    QRadioButton* optEast_ = nullptr;   // optLongEast(0)
    QRadioButton* optWest_ = nullptr;   // optLongEast(1)
    QLineEdit* txtCity_ = nullptr;
    QLineEdit* txtState_ = nullptr;
    QLineEdit* txtCountry_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* cmdCalculate_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;

    // Reading panel.
    ReadingView* rtb_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdBack_ = nullptr;

    // Link labels.
    QLabel* label8_ = nullptr;
    QFrame* fraFullBrand_ = nullptr;
    QLabel* lblCobrand_ = nullptr;
    QLabel* lblFullBrand_ = nullptr;

    KeyFilter* lettersFilter_ = nullptr;
    KeyFilter* digitsFilter_ = nullptr;
};

}  // namespace zodiara::ui
