// The offline atlas: folding for accent-free search, the city-first search narrowed by
// state and country, and the names in a language the caller chooses.

#include "places/atlas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "places/message_catalog.h"
#include "places/search_fold.h"

namespace zodiara::places {
namespace {

// English names whatever the desktop's language, so that the expectations hold everywhere.
const Atlas& Geonames() {
    static const Atlas atlas = Atlas::FromGeonames("en");
    return atlas;
}

Place Fixture(const char* name, const char* state, const char* country, const char* code,
              std::uint32_t population) {
    Place place;
    place.name = name;
    place.state = state;
    place.country = country;
    place.countryCode = code;
    place.population = population;
    return place;
}

std::vector<std::string> Names(const std::vector<Place>& places) {
    std::vector<std::string> names;
    for (const auto& place : places) names.push_back(place.name + " / " + place.state);
    return names;
}

TEST(FoldForSearch, DropsAccentsCaseAndPunctuation) {
    struct Case {
        std::string text;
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
        {"STRAẞE", "strasse"},          // capital sharp s
        {"Tromsø", "tromso"},
        {"Łódź", "lodz"},
        {"Þórshöfn", "thorshofn"},
        {"Æbeltoft", "aebeltoft"},
        {"Ὀδησσός", "οδησσοσ"},          // Greek: final sigma folds like any sigma
        {"ＴＯＫＹＯ", "tokyo"},          // full-width letters decompose to plain ones
        {" - ", ""},
        {"", ""},
        {std::string("Bad\xff\xfe" "Bytes"), "bad bytes"},  // not UTF-8: a separator
    };
    for (const auto& c : cases) EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

TEST(GeonamesAtlas, GivesCoordinatesAndZoneOfAPlace) {
    ASSERT_GT(Geonames().size(), 20000u);
    const auto found = Geonames().search("New York", "", "USA");
    ASSERT_FALSE(found.empty());
    const Place& ny = found.front();
    EXPECT_EQ(ny.name, "New York");
    EXPECT_EQ(ny.state, "New York");
    EXPECT_EQ(ny.country, "United States of America");
    EXPECT_EQ(ny.countryCode, "US");
    EXPECT_EQ(ny.timeZone, "America/New_York");
    EXPECT_NEAR(ny.latitude, 40.71, 0.005);
    EXPECT_NEAR(ny.longitude, -74.01, 0.005);
}

TEST(GeonamesAtlas, FindsTheCityFirstThenNarrowsByStateAndCountry) {
    struct Case {
        const char* city;
        const char* state;
        const char* country;
        const char* first;  // name / state of the first place found
    };
    const Case cases[] = {
        // accents and case of the typed text do not matter
        {"Sao Paulo", "", "", "São Paulo / São Paulo"},
        {"SÃO PAULO", "", "", "São Paulo / São Paulo"},
        {"san jose", "San Jose", "Costa Rica", "San José / San José"},
        // the largest place of that name comes first
        {"London", "", "", "London / England"},
        {"Springfield", "", "", "Springfield / Missouri"},
        // state and country narrow the list, by name, by whole words of it, or by code
        {"London", "Ontario", "Canada", "London / Ontario"},
        {"London", "", "Canada", "London / Ontario"},
        {"Springfield", "Illinois", "US", "Springfield / Illinois"},
        {"Zurich", "Zurich", "Switzerland", "Zurich / Canton of Zurich"},
        {"Pune", "Maharashtra", "India", "Pune / Maharashtra"},
        // a longer name that begins with the city is found when the state asks for it
        {"Washington", "District of Columbia", "USA", "Washington D.C. / District of Columbia"},
        // a state or country that matches none of the places is ignored
        {"London", "Nowhere", "Atlantis", "London / England"},
    };
    for (const auto& c : cases) {
        const auto found = Geonames().search(c.city, c.state, c.country);
        ASSERT_FALSE(found.empty()) << c.city;
        EXPECT_EQ(Names(found).front(), c.first) << c.city << ", " << c.state;
    }
}

TEST(GeonamesAtlas, NarrowingKeepsOnlyThePlacesThatMatch) {
    const auto all = Geonames().search("Springfield", "", "");
    const auto inIllinois = Geonames().search("Springfield", "Illinois", "");
    const auto nowhere = Geonames().search("Springfield", "Nowhere", "");
    EXPECT_GE(all.size(), 5u);
    EXPECT_EQ(inIllinois.size(), 1u);
    EXPECT_EQ(Names(nowhere), Names(all));
}

TEST(GeonamesAtlas, NamesPlacesInTheLanguageAskedForWhateverTheEnvironmentSays) {
    struct Case {
        const char* language;
        const char* name;
        const char* country;
    };
    // Translations of libgeonames' catalogues (Debian's libgeonames-common).
    const Case cases[] = {
        {"de_DE.UTF-8", "New York City", "Vereinigte Staaten"},
        {"xx:de", "New York City", "Vereinigte Staaten"},  // an unknown language is passed over
        {"C", "New York", "United States of America"},
        {"", "New York", "United States of America"},
    };
    const char* previous = std::getenv("LANGUAGE");
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("LANGUAGE", "fr", 1);  // must not matter once the language is given
    for (const auto& c : cases) {
        const auto found = Atlas::FromGeonames(c.language).search("New York", "New York", "US");
        ASSERT_FALSE(found.empty()) << c.language;
        EXPECT_EQ(found.front().name, c.name) << c.language;
        EXPECT_EQ(found.front().country, c.country) << c.language;
        EXPECT_EQ(found.front().timeZone, "America/New_York") << c.language;
    }
    if (saved) setenv("LANGUAGE", saved->c_str(), 1);
    else unsetenv("LANGUAGE");
}

TEST(AtlasLanguage, ComesFromTheEnvironmentInGettextOrder) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"fr:de", "de_DE.UTF-8", "it_IT.UTF-8", "fr:de"},
        {"", "de_DE.UTF-8", "it_IT.UTF-8", "de_DE.UTF-8"},
        {"", "", "it_IT.UTF-8", "it_IT.UTF-8"},
        {"", "C.UTF-8", "it_IT.UTF-8", ""},
        {"", "", "POSIX", ""},
        {"", "", "", ""},
    };
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[4];
    for (int i = 0; i < 4; ++i)
        if (const char* v = std::getenv(names[i])) saved[i] = v;
    unsetenv("LC_MESSAGES");
    for (const auto& c : cases) {
        setenv("LANGUAGE", c.language, 1);
        setenv("LC_ALL", c.lcAll, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(LanguageFromEnvironment(), c.expected) << c.language << "|" << c.lcAll << "|" << c.lang;
    }
    for (int i = 0; i < 4; ++i) {
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
        else unsetenv(names[i]);
    }
}

TEST(Atlas, MatchesWholeNamesBeforeLongerOnes) {
    const Atlas atlas({Fixture("Yorkton", "Saskatchewan", "Canada", "CA", 900000),
                       Fixture("York Harbor", "Maine", "United States of America", "US", 500000),
                       Fixture("Zürich", "Zürich", "Schweiz", "CH", 400000),
                       Fixture("York", "England", "United Kingdom", "GB", 200000),
                       Fixture("New York", "New York", "United States of America", "US", 8000000)});
    EXPECT_EQ(Names(atlas.search("york", "", "")), (std::vector<std::string>{"York / England", "York Harbor / Maine"}));
    EXPECT_EQ(Names(atlas.search("York", "", "USA")), std::vector<std::string>{"York Harbor / Maine"});
    EXPECT_EQ(Names(atlas.search("York", "", "uk")), std::vector<std::string>{"York / England"});
    EXPECT_EQ(Names(atlas.search("ZURICH", "Zurich", "")), std::vector<std::string>{"Zürich / Zürich"});
}

TEST(Atlas, FindsNothingWithoutACityOrWithoutPlaces) {
    EXPECT_TRUE(Geonames().search("  ", "New York", "USA").empty());
    EXPECT_TRUE(Geonames().search("Xyzzyville", "", "").empty());
    const Atlas empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.search("London", "", "").empty());
}

TEST(MessageCatalog, RefusesBytesThatAreNoCatalogue) {
    std::string header(28, '\0');
    header[0] = '\xde'; header[1] = '\x12'; header[2] = '\x04'; header[3] = '\x95';  // little-endian magic
    std::string pointsOutside = header;
    pointsOutside[8] = 1;      // one message
    pointsOutside[12] = 100;   // whose table lies past the end
    const std::string cases[] = {"", "not a catalogue at all, but long enough", pointsOutside};
    for (const auto& bytes : cases) EXPECT_FALSE(MessageCatalog::FromBytes(bytes)) << bytes.size();
    const auto empty = MessageCatalog::FromBytes(header);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 0u);
}

}  // namespace
}  // namespace zodiara::places
