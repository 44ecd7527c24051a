#pragma once
// The entry panel Frame1 ("Personal Details"): the birth's entry controls, their layout,
// key filters and lists; the form's values in and out; the display of a failed check; and
// the location search for the city, state and country typed. What the user asks for beyond
// that (a reading, a saved reading) is signalled.
//
// Every control is one row of the table in entry_form.cpp: its objectName, kind, the
// FormValues member it stands for, the keys it takes and the field a failed check names.
// The rows are in the order Tab visits them. A new entry field is a new row there, its place
// in the layout, and its member in FormValues.

#include <QGroupBox>
#include <QList>
#include <array>
#include <optional>

#include "chart/form_values.h"
#include "chart/validation.h"
#include "location_request.h"

class QLabel;

namespace zodiara::ui {

class UserDialogs;

class EntryForm final : public QGroupBox {
    Q_OBJECT
public:
    // The controls, in tab order; each is the row of the same position in the table.
    enum class Control {
        Name, Day, Month, Year, Hour, Minute, Zone,
        LatDeg, LatMin, LonDeg, LonMin, City, State, Country,
        GetReading, South, North, East, West, DaylightSaving, FindLocation, OpenReading,
        Count
    };

    explicit EntryForm(UserDialogs& dialogs, QWidget* parent = nullptr);

    // Every control as it stands: texts as typed, list positions and texts, option and
    // check states.
    zodiara::FormValues values() const;
    // Puts values into the controls. Texts are taken as they are; the month and the time
    // zone are chosen by list position, the day, year, hour and minute by their texts; a
    // position or text the list does not have leaves that list's selection as it was.
    void setValues(const zodiara::FormValues& form);

    // Tells the user what the check found, puts the focus on the field to correct and
    // selects the direction the check asks for.
    void showFailure(const zodiara::ValidationFailure& failure);

    // Fills latitude, longitude, both directions and the zone entry, and clears daylight
    // saving. When no entry has the place's offset the zone is left for the user: a
    // message says so and the focus goes to the zone list. From then on the zone notice
    // watches the place (see zoneNotice()).
    void usePlace(const PlaceChoice& place);
    // Beside the zone list: shown while the form's clock (the zone entry, plus an hour when
    // daylight saving is ticked) differs from the offset in force at the used place on the
    // form's date and time, hidden while they agree. It only informs; nothing in the form
    // changes by it. New coordinates typed, or values put in (an opened file), end the watch.
    QLabel* zoneNotice() const { return zoneNotice_; }
    // The outside location search that Command1 hands the place to; none by default.
    void setLocationSearch(LocationSearchHook hook);

    // The zone list position now.
    int zoneIndex() const;
    // Where the focus goes when the form is new.
    QWidget* firstField() const;
    // The form's controls in the order Tab visits them.
    QList<QWidget*> tabOrder() const;

public slots:
    // Command1: city, state and country must be filled in; then the location search gets
    // them with the form's date and time.
    void findLocation();

signals:
    void readingRequested();  // cmdCalculate
    void openRequested();     // cmdOpen

private:
    template <class Widget>
    Widget* control(Control id) const;
    QWidget* failureField(zodiara::FormField field) const;
    void createControls();
    void createLayout();
    void watchKeys(UserDialogs& dialogs);
    void loadLists();
    void watchPlace();
    void forgetPlace();
    void checkZoneAgainstPlace();

    UserDialogs& dialogs_;
    std::optional<PlaceChoice> usedPlace_;  // the place last used, while its zone is watched
    QLabel* zoneNotice_ = nullptr;
    LocationSearchHook locationSearch_;
    std::array<QWidget*, static_cast<std::size_t>(Control::Count)> controls_{};
};

}  // namespace zodiara::ui
