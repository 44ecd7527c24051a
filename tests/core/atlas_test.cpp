// The offline atlas: folding for accent-free search, the city-first search narrowed by
// state and country, and the names in a language the caller chooses.

#include "places/atlas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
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
    EXPECT_GE(all.size(), 5u);
    EXPECT_EQ(inIllinois.size(), 1u);
    // A state or country that matches none of them finds nothing: never another town.
    EXPECT_TRUE(Geonames().search("Springfield", "Nowhere", "").empty());
    EXPECT_TRUE(Geonames().search("London", "", "Atlantis").empty());
}

std::string Where(const Place& place) { return place.name + " / " + place.state + " / " + place.countryCode; }

// Every part of "City[, Region]" or "City, State, Country" must match; a part that matches no
// place of that name leaves no match, and the places of that name become the candidates.
TEST(GeonamesAtlas, TextLookupMatchesEveryPartOrOffersCandidates) {
    struct Case {
        const char* language;
        const char* text;
        std::size_t places;     // how many match every part
        const char* first;      // the first match, or with none the first candidate
    };
    const Case cases[] = {
        // "City, State" and "City, Country" both read the second part as either
        {"en", "Paris, Texas", 1, "Paris / Texas / US"},
        {"en", "Paris, TX", 1, "Paris / Texas / US"},
        {"en", "Paris, France", 1, "Paris / Île-de-France Region / FR"},
        {"en", "Springfield, Illinois", 1, "Springfield / Illinois / US"},
        {"en", "Springfield, il", 1, "Springfield / Illinois / US"},
        {"en", "Springfield, IL, USA", 1, "Springfield / Illinois / US"},
        {"en", "Toledo, Ohio, USA", 1, "Toledo / Ohio / US"},
        {"en", "Toledo, Spain", 1, "Toledo / Castille-La Mancha / ES"},
        {"en", "Springfield, USA", 9, "Springfield / Missouri / US"},
        // a part that matches nothing: no match, the nearest candidates first
        {"en", "Paris, Kentucky, USA", 0, "Paris / Texas / US"},
        {"en", "Paris, KY", 0, "Paris / Île-de-France Region / FR"},
        {"en", "Toledo, Ohio, Spain", 0, "Toledo / Ohio / US"},
        {"en", "Birmingham, Alabama, UK", 0, "Birmingham / England / GB"},
        {"en", "New York, Narnia", 0, "New York / New York / US"},
        // a name the atlas does not have: the names a slip of the keys away
        {"en", "Pariss, France", 0, "Paris / Île-de-France Region / FR"},
        {"en", "Sprngfield, IL", 0, "Springfield / Illinois / US"},
        // a postal code is a US state's only: "BY" is no code of Bavaria
        {"en", "Munich, BY", 0, "Munich / Bavaria / DE"},
        // the English names and those of the language asked for both match
        {"ja", "Paris, France", 1, "パリ / Île-de-France Region / FR"},
        {"ja", "Paris, Texas", 1, "Paris / テキサス州 / US"},
        {"de", "Munich, Germany", 1, "München / Bayern / DE"},
        {"de", "München, Deutschland", 1, "München / Bayern / DE"},
        {"de", "Paris, Kentucky, USA", 0, "Paris / Texas / US"},
    };
    for (const auto& c : cases) {
        static std::map<std::string, Atlas> atlases;
        if (!atlases.contains(c.language)) atlases.emplace(c.language, Atlas::FromGeonames(c.language));
        const auto query = ParsePlaceText(c.text);
        ASSERT_TRUE(query) << c.text;
        const PlaceMatches found = atlases.at(c.language).find(*query);
        EXPECT_EQ(found.places.size(), c.places) << c.language << ": " << c.text;
        const auto& shown = found.places.empty() ? found.candidates : found.places;
        ASSERT_FALSE(shown.empty()) << c.text;
        EXPECT_EQ(Where(shown.front()), c.first) << c.language << ": " << c.text;
        if (found.places.empty()) {
            EXPECT_EQ(found.exact, 0u);
        }
    }
}

TEST(PlaceText, SplitsIntoCityRegionOrCityStateCountry) {
    struct Case {
        const char* text;
        bool valid;
        const char* city;
        const char* state;
        const char* country;
        const char* region;
    };
    const Case cases[] = {
        {"Paris", true, "Paris", "", "", ""},
        {" Paris ,  Texas ", true, "Paris", "", "", "Texas"},
        {"Paris, Texas, USA", true, "Paris", "Texas", "USA", ""},
        {"Paris, , USA", false, "", "", "", ""},
        {"Paris,", false, "", "", "", ""},
        {" , France", false, "", "", "", ""},
        {"", false, "", "", "", ""},
        {"a, b, c, d", false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        const auto query = ParsePlaceText(c.text);
        ASSERT_EQ(query.has_value(), c.valid) << c.text;
        if (!query) continue;
        EXPECT_EQ(query->city, c.city) << c.text;
        EXPECT_EQ(query->state, c.state) << c.text;
        EXPECT_EQ(query->country, c.country) << c.text;
        EXPECT_EQ(query->region, c.region) << c.text;
    }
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

TEST(Atlas, NamesInEveryLanguageMatchAndTheExactOnesComeFirst) {
    Place munich = Fixture("München", "Bayern", "Deutschland", "DE", 1200000);
    munich.otherNames = {"Munich", "Monaco di Baviera"};
    munich.otherStates = {"Bavaria"};
    munich.otherCountries = {"Germany"};
    const Atlas atlas({Fixture("Munich Heights", "Ohio", "United States of America", "US", 5000000), munich,
                       Fixture("Munich Park", "Ohio", "Elsewhere", "EW", 10)});
    struct Case {
        PlaceQuery query;
        std::vector<std::string> places;
        std::size_t exact;
    };
    const Case cases[] = {
        {{"munich", "", "", ""}, {"München / Bayern", "Munich Heights / Ohio", "Munich Park / Ohio"}, 1},
        {{"Monaco di Baviera", "Bavaria", "Germany", ""}, {"München / Bayern"}, 1},
        {{"Munich", "", "", "bayern"}, {"München / Bayern"}, 1},
        {{"Munich", "OH", "", ""}, {"Munich Heights / Ohio"}, 0},  // a postal code is a US state's only
        {{"Munich", "Ohio", "", ""}, {"Munich Heights / Ohio", "Munich Park / Ohio"}, 0},
        {{"Munich", "", "", "Frankreich"}, {}, 0},
    };
    for (const auto& c : cases) {
        const PlaceMatches found = atlas.find(c.query);
        EXPECT_EQ(Names(found.places), c.places) << c.query.city << "|" << c.query.state << "|" << c.query.region;
        EXPECT_EQ(found.exact, c.exact) << c.query.city;
    }
    // With no match, the candidates are every place of that name, the nearer first.
    const PlaceMatches none = atlas.find({"Munich", "Ohio", "Germany", ""});
    EXPECT_TRUE(none.places.empty());
    EXPECT_EQ(Names(none.candidates),
              (std::vector<std::string>{"München / Bayern", "Munich Heights / Ohio", "Munich Park / Ohio"}));
    EXPECT_TRUE(atlas.find({"Nowhere", "", "Germany", ""}).candidates.empty());
    // A name no place has: those one or two letters away (one for a short name), in any language.
    const PlaceMatches slip = atlas.find({"Munch", "", "", ""});
    EXPECT_TRUE(slip.places.empty());
    EXPECT_EQ(Names(slip.candidates), std::vector<std::string>{"München / Bayern"});
    EXPECT_EQ(Names(atlas.find({"Mnich Park", "", "", ""}).candidates), std::vector<std::string>{"Munich Park / Ohio"});
    EXPECT_TRUE(atlas.find({"Mnch", "", "", ""}).candidates.empty());  // two letters from a short name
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
