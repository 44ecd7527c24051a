// The location search window: what it lists for the form's place and date, what "Use this
// place" hands back to the form, the web search, and silence without an atlas.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <tuple>

#include "common/zone_clock_cases.h"
#include "location_dialog.h"
#include "scripted_dialogs.h"
#include "test_app.h"
#include "zone_match.h"

namespace zodiara::ui {
namespace {

using testing::ScriptedDialogs;

// The place list's column order, used as indices into each row's texts.
enum Column { kName, kState, kCountry, kLatitude, kLongitude, kTimeZone, kOffset, kDaylight, kZoneEntry };

const QString kSite = QStringLiteral("https://www.starhall.example/");

// The function-local static loads the English atlas once per test run. Each call then returns a
// copy, and this serves as the default loader for Search.
Atlas GeonamesAtlas() {
    static const Atlas atlas = Atlas::FromGeonamesInLanguage("en");
    return atlas;
}

// Builds a United States place in the America/Chicago zone; callers vary only its name, state,
// coordinates and population.
Place Fixture(const char* name, const char* state, double latitude, double longitude, std::uint32_t population) {
    return {
        .name = QString::fromUtf8(name),
        .state = QString::fromUtf8(state),
        .country = QStringLiteral("United States of America"),
        .countryCode = QStringLiteral("US"),
        .latitude = latitude,
        .longitude = longitude,
        .timeZone = QStringLiteral("America/Chicago"),
        .population = population,
    };
}

// Two places with the same name, so that the tests can check choosing by state and by row.
Atlas Springfields() {
    return Atlas({Fixture("Springfield", "Missouri", 37.21533, -93.29824, 166810),
                  Fixture("Springfield", "Illinois", 39.80172, -89.64371, 116565)});
}

class LocationDialogTest : public ::testing::Test {
protected:
    // What the form hands over after its three checks.
    LocationRequest Request(const char* city, const char* state, const char* country, int year = 1980,
                            int month = 7, int day = 15, int hour = 10, int minute = 30) {
        const QString cityText = QString::fromUtf8(city), stateText = QString::fromUtf8(state),
                      countryText = QString::fromUtf8(country);
        return {
            .phrase = cityText + ' ' + stateText + ' ' + countryText + QStringLiteral(" Latitude Longitude"),
            .siteAddress = kSite,
            .city = cityText,
            .state = stateText,
            .country = countryText,
            .year = year,
            .month = month,
            .day = day,
            .hour = hour,
            .minute = minute,
            .usePlace = [this](const PlaceChoice& choice) { used.push_back(choice); },
        };
    }

    // Builds the search hook with the given loader and runs it once. The dialog it opens is then
    // found as a child of window.
    void Search(const LocationRequest& request, AtlasLoader atlas = GeonamesAtlas) {
        MakeAtlasLocationSearch(&window, dialogs, std::move(atlas))(request);
        dialog = window.findChild<LocationDialog*>();
    }

    QTreeWidget* List() const { return dialog->findChild<QTreeWidget*>(QStringLiteral("placeList")); }
    QPushButton* UseButton() const { return dialog->findChild<QPushButton*>(QStringLiteral("usePlaceButton")); }
    QPushButton* WebButton() const { return dialog->findChild<QPushButton*>(QStringLiteral("searchWebButton")); }

    bool DialogGone() {
        // A deleted dialog is only destroyed when the deferred-delete events are delivered.
        // Sending them first lets the QPointer turn null if the dialog was closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    QWidget window;
    ScriptedDialogs dialogs;
    std::vector<PlaceChoice> used;
    // QPointer, so that a dialog that is destroyed reads as null rather than leaving a dangling
    // pointer.
    QPointer<LocationDialog> dialog;
};

TEST_F(LocationDialogTest, NewYorkOnASummerMorningIsEasternDaylightTime) {
    Search(Request("New York", "New York", "USA"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), &window);
    const QTreeWidgetItem* row = List()->topLevelItem(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(kName), QStringLiteral("New York"));
    EXPECT_EQ(row->text(kState), QStringLiteral("New York"));
    // Worked value: 0.71427 degrees times 60 is 42.86 minutes, which rounds to 43.
    EXPECT_EQ(row->text(kLatitude), QStringLiteral("40°43'N"));  // 40.71427, rounded
    EXPECT_EQ(row->text(kLongitude), QStringLiteral("74°0'W"));
    EXPECT_EQ(row->text(kTimeZone), QStringLiteral("America/New_York"));
    EXPECT_EQ(row->text(kOffset), QStringLiteral("UTC-4:00"));
    EXPECT_EQ(row->text(kDaylight), QStringLiteral("Yes"));
    EXPECT_EQ(row->text(kZoneEntry), QStringLiteral("Eastern Daylight Time,EDT,-4.0"));

    // The first row comes up selected, so the button can be clicked at once.
    ASSERT_TRUE(UseButton()->isEnabled());  // the first place is selected
    testing::Click(UseButton());
    ASSERT_EQ(used.size(), 1u);
    const PlaceChoice& choice = used.front();
    EXPECT_EQ(std::tie(choice.latDeg, choice.latMin, choice.north), std::make_tuple(40, 43, true));
    EXPECT_EQ(std::tie(choice.lonDeg, choice.lonMin, choice.east), std::make_tuple(74, 0, false));
    // The index of the chosen entry in the form's zone list.
    EXPECT_EQ(choice.zoneIndex, 24);
    // Using a place closes the dialog and deletes it.
    EXPECT_TRUE(DialogGone());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.openedUrls.empty());
}

TEST_F(LocationDialogTest, EachPlaceShowsItsClockOnTheFormsDate) {
    struct Case {
        const char* city;
        const char* state;
        const char* country;
        int year, month, day;
        const char* offset;
        const char* daylight;
        const char* entry;
        struct {
            int latDeg, latMin;
            bool north;
            int lonDeg, lonMin;
            bool east;
            int zoneIndex;
        } choice;
    };
    // What the zone column shows when no list entry has the place's offset. Cases with a null
    // entry expect this text.
    const QString none = QStringLiteral("No entry of the zone list has this offset.");
    const Case cases[] = {
        {"Pune", "Maharashtra", "India", 1980, 7, 15, "UTC+5:30", "No", "Indian Time, IST, +5.3",
         {18, 31, true, 73, 51, true, 34}},
        {"London", "England", "United Kingdom", 1975, 1, 10, "UTC+0:00", "No", "Greenwich Mean Time,GMT,0.0",
         {51, 31, true, 0, 8, false, 29}},
        {"Kathmandu", "Bagmati", "Nepal", 2000, 1, 1, "UTC+5:45", "No", nullptr,
         {27, 42, true, 85, 19, true, -1}},
        // the form lets the user pick a day the month does not have
        {"New York", "New York", "USA", 1980, 2, 31, "unknown", "unknown", "Unknown for this date",
         {40, 43, true, 74, 0, false, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        // Cleared each pass, so that a size of 1 refers to this case's click alone.
        used.clear();
        Search(Request(c.city, c.state, c.country, c.year, c.month, c.day));
        ASSERT_TRUE(dialog);
        const QTreeWidgetItem* row = List()->topLevelItem(0);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text(kOffset), QString::fromUtf8(c.offset));
        EXPECT_EQ(row->text(kDaylight), QString::fromUtf8(c.daylight));
        EXPECT_EQ(row->text(kZoneEntry), c.entry ? QString::fromUtf8(c.entry) : none);
        testing::Click(UseButton());
        ASSERT_EQ(used.size(), 1u);
        const PlaceChoice& got = used.front();
        const auto& want = c.choice;
        EXPECT_EQ(std::tie(got.latDeg, got.latMin, got.north, got.lonDeg, got.lonMin, got.east, got.zoneIndex),
                  std::tie(want.latDeg, want.latMin, want.north, want.lonDeg, want.lonMin, want.east, want.zoneIndex));
        // The place goes with it, so that the form can keep watching its clock.
        EXPECT_EQ(std::tie(got.name, got.country, got.timeZone),
                  std::make_tuple(row->text(kName), row->text(kCountry), row->text(kTimeZone)));
        // The used dialog must be gone before the next Search, or findChild could pick up the old
        // one.
        EXPECT_TRUE(DialogGone());
    }
}

// The one table of zones, each as the clock of a place in the atlas on the form's date.
TEST_F(LocationDialogTest, TheTableOfZonesAsTheAtlasShowsIt) {
    using zodiara::testing::ClockKind;
    // Each shared case gets a one-place atlas in its zone, searched at the case's date and time. A
    // skipped local time shows "none" and an explanation. Any other time shows its formatted
    // offset, with an "occurs twice" tooltip only for ambiguous times.
    for (const auto& c : zodiara::testing::kZoneClockCases) {
        const QString zone = QString::fromLatin1(c.zone);
        SCOPED_TRACE(c.zone + std::string(" ") + std::to_string(c.year));
        Place place = Fixture("Testtown", "", 10.0, 10.0, 1000);
        place.timeZone = zone;
        Search(Request("Testtown", "", "", c.year, c.month, c.day, c.hour, c.minute),
               [place] { return Atlas(std::vector<Place>{place}); });
        ASSERT_TRUE(dialog);
        const QTreeWidgetItem* row = List()->topLevelItem(0);
        ASSERT_TRUE(row);
        if (c.kind == ClockKind::Skipped) {
            EXPECT_EQ(row->text(kOffset), QStringLiteral("none"));
            EXPECT_TRUE(row->text(kZoneEntry).contains(QStringLiteral("does not exist in ") + zone))
                << row->text(kZoneEntry).toStdString();
        } else {
            EXPECT_EQ(row->text(kOffset), FormatUtcOffset(c.offsetSeconds));
            EXPECT_EQ(row->toolTip(kOffset).contains(QStringLiteral("occurs twice")), c.kind == ClockKind::Ambiguous)
                << row->toolTip(kOffset).toStdString();
        }
        // Closing deletes the dialog, which DialogGone then confirms before the next case looks
        // for a new one.
        dialog->close();
        EXPECT_TRUE(DialogGone());
    }
}

TEST_F(LocationDialogTest, UsesTheSelectedRowOnlyAndOnlyOnce) {
    Search(Request("Springfield", "", "USA"), Springfields);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(List()->topLevelItemCount(), 2);

    // With no row selected, the button is disabled and a click uses nothing.
    List()->clearSelection();
    EXPECT_FALSE(UseButton()->isEnabled());
    UseButton()->click();  // even if it were clicked, nothing is used without a row
    EXPECT_TRUE(used.empty());

    // Row 1 is the Illinois place. Worked values: 39.80172 degrees gives 39°48' (0.80172 times 60
    // is 48.1), and 89.64371 degrees gives 89°39' (0.64371 times 60 is 38.6).
    List()->setCurrentItem(List()->topLevelItem(1));
    EXPECT_TRUE(UseButton()->isEnabled());
    List()->setFocus();
    testing::PressKey(List(), Qt::Key_Return);  // Enter on the list presses "Use this place"
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(std::tie(used[0].latDeg, used[0].latMin, used[0].lonDeg, used[0].lonMin),
              std::make_tuple(39, 48, 89, 39));
    EXPECT_TRUE(DialogGone());
}

TEST_F(LocationDialogTest, AStateThatMatchesNoPlaceListsCandidatesWithNoneChosen) {
    // No Springfield lies in Ohio, so both are shown as candidates, none selected, and a note
    // names the request.
    Search(Request("Springfield", "Ohio", "USA"), Springfields);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(List()->topLevelItemCount(), 2);
    EXPECT_EQ(List()->topLevelItem(0)->text(kState), QStringLiteral("Missouri"));
    bool noted = false;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        noted = noted || label->text().startsWith(
                             QStringLiteral("No place named \"Springfield\" in \"Ohio\", \"USA\" was found"));
    EXPECT_TRUE(noted);
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    EXPECT_FALSE(UseButton()->isEnabled());
    // With no row selected, Enter opens the web search once instead of using a place.
    testing::PressKey(List(), Qt::Key_Return);  // Enter searches the web, never uses a candidate
    EXPECT_TRUE(used.empty());
    EXPECT_EQ(dialogs.openedUrls.size(), 1u);

    List()->setCurrentItem(List()->topLevelItem(1));  // a candidate the user picks is used
    testing::PressKey(List(), Qt::Key_Return);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(std::tie(used[0].latDeg, used[0].latMin), std::make_tuple(39, 48));
}

TEST_F(LocationDialogTest, TheFormsStateMatchesByNameOrPostalCode) {
    // The state matches by full name or by postal code, in any letter case, and each spelling
    // narrows the list to the one Illinois row.
    for (const char* state : {"Illinois", "IL", "il"}) {
        Search(Request("Springfield", state, "USA"), Springfields);
        ASSERT_TRUE(dialog);
        ASSERT_EQ(List()->topLevelItemCount(), 1) << state;
        EXPECT_EQ(List()->topLevelItem(0)->text(kState), QStringLiteral("Illinois"));
        EXPECT_TRUE(UseButton()->isEnabled());
        dialog->close();
        EXPECT_TRUE(DialogGone());
    }
}

TEST_F(LocationDialogTest, NoPlaceFoundStillOffersTheWebSearch) {
    Search(Request("Atlantis", "Nowhere", "Ocean"), Springfields);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_FALSE(UseButton()->isEnabled());
    bool noted = false;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        noted = noted || label->text().startsWith(QStringLiteral("No place named \"Atlantis\" was found"));
    EXPECT_TRUE(noted);

    // The button and Enter each open the same search address, so two identical URLs are recorded.
    testing::Click(WebButton());
    testing::PressKey(dialog, Qt::Key_Return);  // with nothing to use, Enter searches the web
    // Blanks in the phrase are encoded as %20.
    const QUrl search(QStringLiteral("https://duckduckgo.com/?q=Atlantis%20Nowhere%20Ocean%20Latitude%20Longitude"));
    EXPECT_EQ(dialogs.openedUrls, std::vector<QUrl>({search, search}));
    EXPECT_TRUE(dialog->isVisible());  // the window stays for a second look
    EXPECT_TRUE(used.empty());
}

TEST_F(LocationDialogTest, TheForumAddressOpensInTheBrowser) {
    Search(Request("Springfield", "Illinois", "USA"), Springfields);
    ASSERT_TRUE(dialog);
    QLabel* hint = nullptr;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("href"))) hint = label;
    ASSERT_TRUE(hint);
    // The link goes to the dialogs' openedUrls, so the test sees it without starting a browser.
    emit hint->linkActivated(kSite);
    ASSERT_EQ(dialogs.openedUrls.size(), 1u);
    EXPECT_EQ(dialogs.openedUrls[0], QUrl(kSite));
}

TEST_F(LocationDialogTest, WithoutAtlasDataNothingIsShown) {
    int loads = 0;
    // The loader returns an empty atlas. The hook keeps that result, so the second search does not
    // load again, and without data it opens no dialog and shows no message.
    const LocationSearchHook search = MakeAtlasLocationSearch(&window, dialogs, [&] {
        ++loads;
        return Atlas();
    });
    search(Request("New York", "New York", "USA"));
    search(Request("Pune", "Maharashtra", "India"));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(window.findChild<LocationDialog*>(), nullptr);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.openedUrls.empty());
    EXPECT_TRUE(used.empty());
}

// Blanks become %20, not "+", and blanks typed at the start or doubled are kept. The characters &,
// + and # are escaped so they stay part of the query, and non-ASCII letters go as UTF-8 bytes, ã
// as %C3%A3.
TEST(WebSearchUrl, PercentEncodesThePhraseAsTyped) {
    struct Case {
        const char* phrase;
        const char* url;
    };
    const Case cases[] = {
        {"Pune Maharashtra India Latitude Longitude",
         "https://duckduckgo.com/?q=Pune%20Maharashtra%20India%20Latitude%20Longitude"},
        {" Pune  Maharashtra India Latitude Longitude",  // blanks typed around the place stay
         "https://duckduckgo.com/?q=%20Pune%20%20Maharashtra%20India%20Latitude%20Longitude"},
        {"A&B C+D #1", "https://duckduckgo.com/?q=A%26B%20C%2BD%20%231"},
        {"São Paulo", "https://duckduckgo.com/?q=S%C3%A3o%20Paulo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebSearchUrl(QString::fromUtf8(c.phrase)).toString(QUrl::FullyEncoded), QString::fromUtf8(c.url));
}

}  // namespace
}  // namespace zodiara::ui
