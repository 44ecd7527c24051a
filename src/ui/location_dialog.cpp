/*
 * Lists the atlas places matching the birth city, each with the clock in force there at the form's
 * date and time, and hands the chosen one back to the form. MakeAtlasLocationSearch returns the
 * hook the form calls. The hook loads the atlas once, then builds a self-deleting dialog and calls
 * showMatches. showMatches chooses between exact places and near candidates and fills the list
 * through showPlaces. places_ and zones_ run parallel to the list's rows, so one row index reads
 * both. useSelectedPlace turns that row into a PlaceChoice and calls the request's callback after
 * closing.
 */
#include "location_dialog.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "dialogs.h"
#include "links.h"
#include "zone_entries.h"

namespace zodiara::ui {
namespace {

// Column indices of the list. kColumns comes last, so it equals the number of columns and is used
// for the header and by fitToList.
enum Column { kName, kState, kCountry, kLatitude, kLongitude, kTimeZone, kOffset, kDaylight, kZoneEntry, kColumns };

const QString kNoEntryNote = QStringLiteral("No entry of the zone list has this offset.");

// "15 July 1980" also for a day the month does not have, which the form allows.
QString FormDateText(const LocationRequest& request) {
    // Month names come from the C locale, so they are English whatever the user's locale; a month
    // outside 1 to 12 is shown as its number. For example, day 31, month 2, year 1980 gives "31
    // February 1980".
    const QString month = request.month >= 1 && request.month <= 12
                              ? QLocale::c().monthName(request.month)
                              : QString::number(request.month);
    return QStringLiteral("%1 %2 %3").arg(request.day).arg(month).arg(request.year);
}

QString FormTimeText(const LocationRequest& request) {
    // Minutes are padded to two digits and the hour is not: hour 9 and minute 5 give "9:05".
    return QStringLiteral("%1:%2").arg(request.hour).arg(request.minute, 2, 10, QLatin1Char('0'));
}

}  // namespace

LocationDialog::LocationDialog(LocationRequest request, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), request_(std::move(request)), dialogs_(dialogs) {
    setWindowTitle(QStringLiteral("Find Latitude & Longitude"));
    // The dialog deletes itself once closed, so callers keep no pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);

    intro_ = new QLabel(this);
    intro_->setWordWrap(true);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("placeList"));
    list_->setColumnCount(kColumns);
    list_->setHeaderLabels({QStringLiteral("Place"), QStringLiteral("State"), QStringLiteral("Country"),
                            QStringLiteral("Latitude"), QStringLiteral("Longitude"), QStringLiteral("Time zone"),
                            QStringLiteral("UTC offset"), QStringLiteral("Daylight saving"),
                            QStringLiteral("Zone list entry")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setStretchLastSection(false);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);

    auto* hint = new QLabel(this);
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::RichText);
    hint->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The site address is HTML-escaped for both the href and the shown text, because the label
    // reads rich text.
    hint->setText(QStringLiteral("You can also search the web, or ask on the forum: <a href=\"%1\">%2</a>")
                      .arg(request_.siteAddress.toHtmlEscaped(), request_.siteAddress.toHtmlEscaped()));
    // With no site address the hint is hidden instead of showing an empty link.
    hint->setVisible(!request_.siteAddress.isEmpty());

    auto* buttons = new QDialogButtonBox(this);
    useButton_ = buttons->addButton(QStringLiteral("&Use this place"), QDialogButtonBox::AcceptRole);
    useButton_->setObjectName(QStringLiteral("usePlaceButton"));
    useButton_->setDefault(true);
    webButton_ = buttons->addButton(QStringLiteral("&Search the web"), QDialogButtonBox::ActionRole);
    webButton_->setObjectName(QStringLiteral("searchWebButton"));
    // Not auto-default, so focusing this button does not take Enter away from the default button
    // chosen in updateButtons.
    webButton_->setAutoDefault(false);
    buttons->addButton(QDialogButtonBox::Close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro_);
    layout->addWidget(list_, 1);
    layout->addWidget(note_);
    layout->addWidget(hint);
    layout->addWidget(buttons);

    // The buttons act through their own signals; the box's accepted() is not used, so that
    // "Use this place" runs once per click or Enter.
    connect(useButton_, &QPushButton::clicked, this, &LocationDialog::useSelectedPlace);
    connect(webButton_, &QPushButton::clicked, this, &LocationDialog::searchWeb);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &LocationDialog::updateButtons);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &LocationDialog::useSelectedPlace);
    connect(hint, &QLabel::linkActivated, this, &LocationDialog::openLink);
    // Called once here so "Use this place" starts disabled while the list is still empty.
    updateButtons();
}

void LocationDialog::showPlaces(const std::vector<Place>& places) {
    places_ = places;
    // zones_ is rebuilt in the same order as places_, so index i of both vectors describes row i
    // of the list.
    zones_.clear();
    list_->clear();

    // QDate is invalid for a day the month does not have, such as 31 February, and the middle
    // branch below requires a valid date.
    const QDate date(request_.year, request_.month, request_.day);
    const QTime time(request_.hour, request_.minute);
    const QString when = QStringLiteral("%1 at %2").arg(FormDateText(request_), FormTimeText(request_));

    QList<QTreeWidgetItem*> items;
    for (const Place& place : places_) {
        const ZoneAtTime zone = ZoneAtLocalTime(place.timeZone, date, time, place.country);
        zones_.push_back(zone);
        auto* item = new QTreeWidgetItem;
        item->setText(kName, place.name);
        item->setText(kState, place.state);
        item->setText(kCountry, place.country);
        item->setText(kLatitude, FormatLatitude(place.latitude));
        item->setText(kLongitude, FormatLongitude(place.longitude));
        item->setText(kTimeZone, place.timeZone);
        // There are three cases. A known offset is shown with its abbreviation and any note as the
        // tooltip. A problem reported for a valid date is shown as "none" with its reason.
        // Anything else is shown as unknown.
        if (zone.known) {
            item->setText(kOffset, FormatUtcOffset(zone.offsetSeconds));
            item->setToolTip(kOffset, zone.note.isEmpty() ? zone.abbreviation
                                                          : zone.abbreviation + QLatin1Char('\n') + zone.note);
            item->setText(kDaylight, zone.daylight ? QStringLiteral("Yes") : QStringLiteral("No"));
            // A negative zoneIndex means no zone-list entry has this offset, and the row says so
            // instead of naming one.
            item->setText(kZoneEntry, zone.zoneIndex >= 0 ? ZoneEntryText(zone.zoneIndex) : kNoEntryNote);
        } else if (!zone.problem.isEmpty() && date.isValid()) {
            // The clocks skipped this local time there: the reason names the change.
            item->setText(kOffset, QStringLiteral("none"));
            item->setText(kDaylight, QStringLiteral("none"));
            item->setText(kZoneEntry, zone.problem);
            item->setToolTip(kZoneEntry, zone.problem);
        } else {
            item->setText(kOffset, QStringLiteral("unknown"));
            item->setText(kDaylight, QStringLiteral("unknown"));
            item->setText(kZoneEntry, QStringLiteral("Unknown for this date"));
        }
        items.append(item);
    }
    // Rows are added in one call after the loop, in the order of places_.
    list_->addTopLevelItems(items);

    const QString city = request_.city.trimmed();
    // With no places, the intro suggests a web search and the note is cleared, which hides it
    // below.
    if (places_.empty()) {
        intro_->setText(QStringLiteral("No place named \"%1\" was found in the atlas. Check the spelling, "
                                       "or search the web for its latitude and longitude.")
                            .arg(city));
        note_->clear();
    } else {
        intro_->setText(QStringLiteral("Places named \"%1\" in the atlas, with the clock in force there on %2 "
                                       "local time. Choose one and click \"Use this place\" to fill in its "
                                       "latitude, longitude and time zone.")
                            .arg(city, when));
        note_->setText(date.isValid()
                           ? QStringLiteral("The UTC offset includes any daylight saving, so \"Use this place\" "
                                            "also clears \"Daylight Saving Time\" in the form.")
                           : QStringLiteral("%1 is not a date of the calendar, so the offsets are unknown.")
                                 .arg(FormDateText(request_)));
        // The first place is selected, so Enter can use it at once.
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    note_->setVisible(!note_->text().isEmpty());
    // Enter uses the selected place; with nothing found it searches the web.
    useButton_->setDefault(!places_.empty());
    webButton_->setDefault(places_.empty());
    // The focus goes where Enter acts: to the web button when nothing was found, and to the list
    // otherwise.
    if (places_.empty()) webButton_->setFocus();
    else list_->setFocus();
    // Runs after the selection change above and sets the default button again from the actual
    // selection.
    updateButtons();
    fitToList();
}

void LocationDialog::showMatches(const PlaceMatches& matches) {
    // Exact places win whenever there are any. With neither places nor candidates, showPlaces
    // shows its not-found text.
    if (!matches.places.empty() || matches.candidates.empty()) {
        showPlaces(matches.places);
        return;
    }
    // Candidates go through showPlaces first. Then the intro it wrote is replaced, and its
    // selection of the first row is undone.
    showPlaces(matches.candidates);
    QStringList where;
    for (const QString& part : {request_.state.trimmed(), request_.country.trimmed()})
        if (!part.isEmpty()) where << QStringLiteral("\"%1\"").arg(part);
    // For example, an empty state and the country "France" give ' in "France"'; both empty give
    // nothing.
    const QString place = where.isEmpty() ? QString() : QStringLiteral(" in ") + where.join(QStringLiteral(", "));
    intro_->setText(QStringLiteral("No place named \"%1\"%2 was found in the atlas. The nearest candidates are "
                                   "listed: choose one only if it is the birth place, or search the web for its "
                                   "latitude and longitude.")
                        .arg(request_.city.trimmed(), place));
    // Nothing is chosen for the user: Enter searches the web until a row is picked.
    list_->setCurrentItem(nullptr);
    list_->clearSelection();
    updateButtons();
}

void LocationDialog::useSelectedPlace() {
    const int row = selectedRow();
    // With no selected row, as after showMatches clears the selection, there is nothing to use.
    // The double-click signal also lands here.
    if (row < 0) return;
    const PlaceChoice choice = ChoiceFor(places_[static_cast<std::size_t>(row)],
                                         zones_[static_cast<std::size_t>(row)].zoneIndex);
    // The window closes first, so that whatever the form tells the user about the place
    // appears over the form alone.
    const auto usePlace = request_.usePlace;
    // usePlace is copied before accept(), so the callback is held locally and does not depend on
    // the dialog's request_ once the dialog is closing.
    accept();
    // An empty callback is skipped, and the dialog is just closed.
    if (usePlace) usePlace(choice);
}

void LocationDialog::searchWeb() {
    OpenWebPage(dialogs_, WebSearchUrl(request_.phrase));
}

void LocationDialog::updateButtons() {
    // Enabling and the default button follow the selection: with a row selected Enter uses it, and
    // without one Enter presses "Search the web".
    const bool selected = selectedRow() >= 0;
    useButton_->setEnabled(selected);
    // Enter uses the selected place; with none it searches the web.
    useButton_->setDefault(selected);
    webButton_->setDefault(!selected);
}

void LocationDialog::openLink(const QString& address) {
    OpenWebPage(dialogs_, QUrl(address));
}

// The position of the selected item among the top-level rows, or -1 when none is selected; single
// selection allows at most one.
int LocationDialog::selectedRow() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->indexOfTopLevelItem(selected.constFirst());
}

// Wide enough to show every column without scrolling, as far as the screen allows.
void LocationDialog::fitToList() {
    // Starts from both frames, a vertical scroll bar's width and two average characters of slack.
    // Then each column's width is added after sizing the column to its contents.
    int width = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width() +
                list_->fontMetrics().averageCharWidth() * 2;
    for (int column = 0; column < kColumns; ++column) {
        list_->resizeColumnToContents(column);
        width += list_->columnWidth(column);
    }
    const int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    int available = 1200;
    // Without a screen, the width is capped at 1200 pixels; otherwise it is capped at 90% of the
    // screen's available width, so 1920 gives 1728.
    if (const QScreen* screen = this->screen()) available = screen->availableGeometry().width() * 9 / 10;
    // The height keeps its current value but is at least 360 pixels.
    resize(std::min(width + margins, available), std::max(height(), 360));
}

QUrl WebSearchUrl(const QString& phrase) {
    // The phrase is percent-encoded in full and appended to a fixed search address, so any "&" or
    // "#" in it stays inside the q parameter.
    return QUrl::fromEncoded("https://duckduckgo.com/?q=" + QUrl::toPercentEncoding(phrase), QUrl::StrictMode);
}

PlaceChoice ChoiceFor(const Place& place, int zoneIndex) {
    // Both coordinates go through ToDegreesMinutes, whose sign flag becomes north or east in the
    // choice.
    const DegreesMinutes lat = ToDegreesMinutes(place.latitude);
    const DegreesMinutes lon = ToDegreesMinutes(place.longitude);
    return PlaceChoice{
        .latDeg = lat.degrees,
        .latMin = lat.minutes,
        .north = lat.positive,
        .lonDeg = lon.degrees,
        .lonMin = lon.minutes,
        .east = lon.positive,
        .zoneIndex = zoneIndex,
        .name = place.name,
        .country = place.country,
        .timeZone = place.timeZone,
    };
}

LocationSearchHook MakeAtlasLocationSearch(QWidget* parent, UserDialogs& dialogs) {
    // This overload uses Atlas::FromGeonames as the loader.
    return MakeAtlasLocationSearch(parent, dialogs, &Atlas::FromGeonames);
}

LocationSearchHook MakeAtlasLocationSearch(QWidget* parent, UserDialogs& dialogs, AtlasLoader loadAtlas) {
    // Shared state of every search made through the returned hook. The lambda holds it by
    // shared_ptr, so it lives as long as any copy of the hook.
    struct Search {
        // QPointer becomes null if the parent widget is destroyed, and later dialogs are then made
        // without a parent.
        QPointer<QWidget> parent;
        UserDialogs* dialogs;
        AtlasLoader loadAtlas;
        std::optional<Atlas> atlas;  // loaded at the first search
    };
    auto search = std::make_shared<Search>(Search{parent, &dialogs, std::move(loadAtlas), std::nullopt});
    return [search](const LocationRequest& request) {
        // The loader runs only at the first call. An atlas that loads empty stays cached, so every
        // later search returns at the next line without loading again.
        if (!search->atlas) search->atlas = search->loadAtlas();
        // Without atlas data the lookup stays silent, as any failure of the search does.
        if (search->atlas->isEmpty()) return;
        auto* dialog = new LocationDialog(request, *search->dialogs, search->parent);
        dialog->showMatches(search->atlas->find(request.city, request.state, request.country));
        // open() shows the dialog window-modal and returns at once; the result reaches the form
        // only through request.usePlace.
        dialog->open();
    };
}

}  // namespace zodiara::ui
