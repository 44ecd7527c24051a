#pragma once
// The location search window: the places of the offline atlas that match the city, state
// and country of the entry form, with their coordinates and the clock in force at the
// birth date and time, and a way out to a web search.

#include <QDialog>
#include <QUrl>
#include <functional>
#include <vector>

#include "atlas.h"
#include "location_request.h"
#include "zone_match.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace zodiara::ui {

class UserDialogs;

class LocationDialog : public QDialog {
    Q_OBJECT
public:
    LocationDialog(LocationRequest request, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Lists the places, each with its clock at the form's date and time, and selects the first.
    void showPlaces(const std::vector<Place>& places);
    // Lists the places that match every part the form gives, or, with none, the nearest
    // candidates (places of that name elsewhere, or of a name a letter or two away), none of
    // them selected.
    void showMatches(const PlaceMatches& matches);

public slots:
    // Hands the selected place to the entry form and closes the window.
    void useSelectedPlace();
    // Opens a web search for the search phrase in the default browser.
    void searchWeb();

private slots:
    void updateButtons();
    void openLink(const QString& address);

private:
    int selectedRow() const;
    void fitToList();

    LocationRequest request_;
    UserDialogs& dialogs_;
    std::vector<Place> places_;
    std::vector<ZoneAtTime> zones_;
    QLabel* intro_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* useButton_ = nullptr;
    QPushButton* webButton_ = nullptr;
};

// The web search for a phrase: "https://duckduckgo.com/?q=" and the phrase percent-encoded.
QUrl WebSearchUrl(const QString& phrase);

// The place as the entry form takes it: degrees and minutes rounded to the nearest minute.
PlaceChoice ChoiceFor(const Place& place, int zoneIndex);

// Builds the atlas on first use.
using AtlasLoader = std::function<Atlas()>;

// The location search that start-up hands to the main window: opens the location window
// over `parent` with the places of the geonames atlas. When the atlas has no places at all
// nothing is shown; a search that finds no place opens the window with an empty list.
LocationSearchHook MakeAtlasLocationSearch(QWidget* parent, UserDialogs& dialogs);
LocationSearchHook MakeAtlasLocationSearch(QWidget* parent, UserDialogs& dialogs, AtlasLoader loadAtlas);

}  // namespace zodiara::ui
