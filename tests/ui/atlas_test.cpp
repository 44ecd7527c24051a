// The window's atlas: the core atlas with Qt strings. Texts cross between QString and UTF-8
// intact (the search itself is tested in tests/core/atlas_test.cpp).

#include <gtest/gtest.h>

#include <QStringList>

#include "atlas.h"

namespace zodiara::ui {
namespace {

// English names whatever the desktop's language, so that the expectations hold everywhere.
const Atlas& Geonames() {
    // A function-local static loads the English data on the first call, and every test that uses
    // Geonames() shares that one atlas; other languages are loaded separately.
    static const Atlas atlas = Atlas::FromGeonamesInLanguage("en");
    return atlas;
}

// Builds a place with zero coordinates and an empty zone, for tests where only names, country code
// and population take part in matching.
Place Fixture(const char* name, const char* state, const char* country, const char* code,
              std::uint32_t population) {
    return {
        .name = QString::fromUtf8(name),
        .state = QString::fromUtf8(state),
        .country = QString::fromUtf8(country),
        .countryCode = QString::fromUtf8(code),
        .latitude = 0,
        .longitude = 0,
        .timeZone = {},
        .population = population,
    };
}

// Renders each place as "name / state", so a result list compares as plain strings in their order.
QStringList Names(const std::vector<Place>& places) {
    QStringList names;
    for (const auto& place : places) names << place.name + QStringLiteral(" / ") + place.state;
    return names;
}

// Folding lowers the case, drops diacritics, spells ß as ss, turns hyphens and runs of blanks into
// one space, drops periods and apostrophes, and trims. A text of only blanks and a hyphen folds to
// the empty string.
TEST(FoldForSearch, DropsAccentsCaseAndPunctuation) {
    struct Case {
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        {"São Paulo", "sao paulo"},
        {"  SAO   PAULO ", "sao paulo"},
        {"Zürich", "zurich"},
        {"Saint-Étienne", "saint etienne"},
        {"St. Louis", "st louis"},
        {"Washington D.C.", "washington dc"},
        {"O'Fallon", "ofallon"},
        {"Straße", "strasse"},
        {"Tromsø", "tromso"},
        {"Łódź", "lodz"},
        {" - ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldForSearch(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded)) << c.text;
}

// Worked example: 40.71427 degrees leaves 0.71427 × 60 = 42.86 minutes, which round to 43. For
// 10.99999 it is 59.9994 minutes, which round to 60 and carry into 11°0'. A negative angle takes S
// or W unless it rounds to 0°0', which takes N or E.
TEST(DegreesMinutes, RoundToTheNearestMinuteWithTheSide) {
    struct Case {
        double angle;
        const char* latitude;
        const char* longitude;
    };
    const Case cases[] = {
        {40.71427, "40°43'N", "40°43'E"},   // 42.86 minutes round up
        {-74.00597, "74°0'S", "74°0'W"},    // 0.36 minutes round down
        {-23.5475, "23°33'S", "23°33'W"},
        {10.99999, "11°0'N", "11°0'E"},     // the minutes carry into the degrees
        {0.5 / 60, "0°1'N", "0°1'E"},       // half a minute rounds away from zero
        {-0.004, "0°0'N", "0°0'E"},         // rounds to zero: no southern or western zero
        {-0.01, "0°1'S", "0°1'W"},
    };
    // Both formatters get the same angle, so each case checks that latitude and longitude differ
    // only in their side letter.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatLatitude(c.angle), QString::fromUtf8(c.latitude)) << c.angle;
        EXPECT_EQ(FormatLongitude(c.angle), QString::fromUtf8(c.longitude)) << c.angle;
    }
}

TEST(GeonamesAtlas, GivesCoordinatesAndZoneOfAPlace) {
    // More than 20000 places shows the Geonames data was loaded, before the lookup below relies on
    // it.
    ASSERT_GT(Geonames().size(), 20000u);
    // The country "USA" finds a place stored as "United States of America" with code "US", so a
    // country may be given by a name other than the stored one.
    const auto found = Geonames().search(QStringLiteral("New York"), QStringLiteral("New York"), QStringLiteral("USA"));
    ASSERT_FALSE(found.empty());
    const Place& ny = found.front();
    EXPECT_EQ(ny.name, QStringLiteral("New York"));
    EXPECT_EQ(ny.state, QStringLiteral("New York"));
    EXPECT_EQ(ny.country, QStringLiteral("United States of America"));
    EXPECT_EQ(ny.countryCode, QStringLiteral("US"));
    EXPECT_EQ(ny.timeZone, QStringLiteral("America/New_York"));
    EXPECT_NEAR(ny.latitude, 40.714, 0.001);
    EXPECT_NEAR(ny.longitude, -74.006, 0.001);
}

TEST(GeonamesAtlas, FindsAccentedNamesFromQtStrings) {
    // The city is given in capitals with an accent, and folding still matches "São Paulo". An
    // empty state does not narrow the search.
    const auto found = Geonames().search(QString::fromUtf8("SÃO PAULO"), {}, QStringLiteral("Brazil"));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(Names(found).front(), QString::fromUtf8("São Paulo / São Paulo"));
    EXPECT_EQ(found.front().timeZone, QStringLiteral("America/Sao_Paulo"));
}

TEST(GeonamesAtlas, NamesPlacesInTheLanguageAskedFor) {
    // Loaded in German, the atlas gives both the city's and the country's names in that language;
    // the country is given here by its code.
    const auto found = Atlas::FromGeonamesInLanguage("de").search(QStringLiteral("New York"), {}, QStringLiteral("US"));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().name, QStringLiteral("New York City"));
    EXPECT_EQ(found.front().country, QStringLiteral("Vereinigte Staaten"));
}

// The form's city, state and country: every one given must match, or the places of that name
// are only candidates.
TEST(GeonamesAtlas, EveryPartOfTheFormMustMatch) {
    // found tells whether find returned matching places; first is the first entry of places when
    // found, else of candidates.
    struct Case {
        const char* language;
        const char* city;
        const char* state;
        const char* country;
        bool found;         // a match, else candidates only
        const char* first;  // name / state of the first place listed
    };
    // A state may be given by name or by abbreviation, as "TX" and "IL" show. When any given part
    // fails, as Kentucky or Spain does, places is empty and the places of that city name are still
    // listed as candidates.
    const Case cases[] = {
        {"en", "Paris", "Texas", "", true, "Paris / Texas"},
        {"en", "Paris", "TX", "USA", true, "Paris / Texas"},
        {"en", "Springfield", "IL", "", true, "Springfield / Illinois"},
        {"en", "Paris", "Kentucky", "USA", false, "Paris / Texas"},
        {"en", "Toledo", "Ohio", "Spain", false, "Toledo / Ohio"},
        {"en", "Birmingham", "Alabama", "UK", false, "Birmingham / England"},
        {"en", "New York", "", "Narnia", false, "New York / New York"},
        {"ja", "Paris", "", "France", true, "パリ / Île-de-France Region"},
    };
    for (const auto& c : cases) {
        // For "en" the case copies the shared atlas; any other language is loaded for that case
        // alone.
        const Atlas atlas = std::string_view(c.language) == "en" ? Geonames() : Atlas::FromGeonamesInLanguage(c.language);
        const PlaceMatches found = atlas.find(QString::fromUtf8(c.city), QString::fromUtf8(c.state),
                                              QString::fromUtf8(c.country));
        EXPECT_EQ(!found.places.empty(), c.found) << c.city << ", " << c.state << ", " << c.country;
        const auto& listed = c.found ? found.places : found.candidates;
        ASSERT_FALSE(listed.empty()) << c.city;
        EXPECT_EQ(Names(listed).front(), QString::fromUtf8(c.first)) << c.city << ", " << c.state;
    }
}

TEST(Atlas, MatchesWholeNamesBeforeLongerOnes) {
    // York Harbor's population is larger than York's, yet the exact name comes first. Yorkton,
    // whose name only begins with the letters, and New York, whose name does not begin with York,
    // are not returned.
    const Atlas atlas({Fixture("Yorkton", "Saskatchewan", "Canada", "CA", 900000),
                       Fixture("York Harbor", "Maine", "United States of America", "US", 500000),
                       Fixture("Zürich", "Zürich", "Schweiz", "CH", 400000),
                       Fixture("York", "England", "United Kingdom", "GB", 200000),
                       Fixture("New York", "New York", "United States of America", "US", 8000000)});
    EXPECT_EQ(Names(atlas.search(QStringLiteral("york"), {}, {})),
              QStringList({"York / England", "York Harbor / Maine"}));
    // With the country "USA", only the American York Harbor is left; New York is still not found.
    EXPECT_EQ(Names(atlas.search(QStringLiteral("York"), {}, QStringLiteral("USA"))),
              QStringList({"York Harbor / Maine"}));
    // City and state are both matched after folding, so "ZURICH" and "Zurich" find "Zürich /
    // Zürich".
    EXPECT_EQ(Names(atlas.search(QStringLiteral("ZURICH"), QStringLiteral("Zurich"), {})),
              QStringList({QString::fromUtf8("Zürich / Zürich")}));
}

TEST(Atlas, FindsNothingWithoutACityOrWithoutPlaces) {
    // A city of only blanks finds nothing whatever the state and country, an unknown name finds
    // nothing, and a default-built atlas is empty and finds nothing.
    EXPECT_TRUE(Geonames().search(QStringLiteral("  "), QStringLiteral("New York"), QStringLiteral("USA")).empty());
    EXPECT_TRUE(Geonames().search(QStringLiteral("Xyzzyville"), {}, {}).empty());
    const Atlas empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.search(QStringLiteral("London"), {}, {}).empty());
}

}  // namespace
}  // namespace zodiara::ui
