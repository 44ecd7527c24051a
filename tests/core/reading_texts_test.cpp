/*
 * Checks the reading text tables. PrimaryParagraphText is keyed by body and exact sign
 * abbreviation, SecondaryText by body and dignity, and PeregrineSentence is built from a body
 * name. AllParagraphs collects every long text into one list of Paragraph records: the flagged
 * placement paragraphs, the Venus exaltation line and the four dignity lines of Uranus, Neptune
 * and Pluto. The shape, uniqueness and naming tests all run over that list. ContainsWord gives the
 * whole-word matching the naming test relies on.
 */
#include "reading/reading_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "reading/dignity_table_data.h"
#include "reading/reading_text_data.h"

namespace zodiara {
namespace {

using enum Dignity;

// BodyName's result is copied into a std::string so labels can be joined with +.
std::string Name(Body body) { return std::string(BodyName(body)); }

// One text under test, with the body and sign it may mention. label feeds SCOPED_TRACE so a
// failure shows which key it came from.
struct Paragraph {
    Body body;
    std::string_view sign;  // abbreviation of the sign the paragraph is about
    std::string_view text;
    std::string label;
};

// The one sign in which body has this dignity (every such cell with a paragraph has one).
std::string_view OnlySignOf(Body body, Dignity dignity) {
    // Stays empty when no placement matches. On a second match the expectation fails, but the
    // later sign is kept.
    std::string_view found;
    for (const DignityPlacement& p : kDignityPlacements) {
        if (p.body == body && p.dignity == dignity) {
            EXPECT_TRUE(found.empty()) << Name(body) << " has two signs for this dignity";
            found = p.sign;
        }
    }
    return found;
}

// All 43 interpretive paragraphs with the body and sign each one is written for.
std::vector<Paragraph> AllParagraphs() {
    std::vector<Paragraph> all;
    for (const DignityPlacement& p : kDignityPlacements) {
        // Placements with only a headline have no paragraph and are left out.
        if (!p.hasParagraph) continue;
        all.push_back({p.body, p.sign, PrimaryParagraphText(p.body, p.sign),
                       Name(p.body) + " in " + std::string(p.sign)});
    }
    // Secondary lines carry no sign of their own, so OnlySignOf supplies the one sign the naming
    // test lets them mention.
    all.push_back({Body::Venus, OnlySignOf(Body::Venus, Exaltation), SecondaryText(Body::Venus, Exaltation),
                   "Venus exaltation line"});
    for (const Body body : {Body::Uranus, Body::Neptune, Body::Pluto}) {
        for (Dignity d : {Rulership, Exaltation, Detriment, Fall}) {
            all.push_back({body, OnlySignOf(body, d), SecondaryText(body, d),
                           Name(body) + " line for dignity " + std::string(DignityName(d))});
        }
    }
    return all;
}

// A match counts only when no letter touches it on either side. For "Leo" in "Leonine", 'n'
// follows, so it is rejected; in "Leo, the", a comma follows, so it is accepted.
bool ContainsWord(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
        // Cast to unsigned char because isalpha on a negative char value is undefined.
        const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
        const std::size_t end = at + word.size();
        const bool endsWord =
            end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
        if (startsWord && endsWord) return true;
    }
    return false;
}

TEST(ReadingTextsTest, EveryPlacementHasAParagraphExactlyWhereMarked) {
    for (const DignityPlacement& p : kDignityPlacements) {
        // The text is empty exactly when hasParagraph is false, in both directions.
        EXPECT_EQ(PrimaryParagraphText(p.body, p.sign).empty(), !p.hasParagraph)
            << Name(p.body) << " in " << p.sign;
    }
    EXPECT_EQ(AllParagraphs().size(), 43u);
}

TEST(ReadingTextsTest, ParagraphsAreSingleBlocksOfTheAgreedLength) {
    std::set<std::string_view> seen;
    for (const Paragraph& p : AllParagraphs()) {
        SCOPED_TRACE(p.label);
        // Lengths are byte counts, which equal character counts since the text is held to ASCII
        // below.
        EXPECT_GE(p.text.size(), 230u);
        EXPECT_LE(p.text.size(), 440u);
        // No line breaks, tabs or doubled spaces: each text must be one unbroken block.
        EXPECT_EQ(p.text.find_first_of("\r\n\t"), std::string_view::npos);
        EXPECT_EQ(p.text.find("  "), std::string_view::npos);
        for (char c : p.text) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "non-ASCII byte";
        // ASSERT rather than EXPECT, because back() and front() on an empty view are undefined.
        ASSERT_FALSE(p.text.empty());
        EXPECT_EQ(p.text.back(), '.');
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(p.text.front())));
        // A failed insert means two keys share the same text.
        EXPECT_TRUE(seen.insert(p.text).second) << "same text used for two keys";
    }
}

// A paragraph filed under the wrong key would talk about another body or sign.
TEST(ReadingTextsTest, ParagraphsNameOnlyTheirOwnBodyAndSign) {
    for (const Paragraph& p : AllParagraphs()) {
        SCOPED_TRACE(p.label);
        // Other bodies are matched by name and other signs by full name. Signs are skipped by
        // comparing abbreviations, because Paragraph stores only the abbreviation.
        for (const Body body : kBodies) {
            if (body != p.body) {
                EXPECT_FALSE(ContainsWord(p.text, BodyName(body))) << Name(body);
            }
        }
        for (const SignName& sign : kSignNames) {
            if (sign.abbreviation != p.sign) {
                EXPECT_FALSE(ContainsWord(p.text, sign.fullName)) << sign.fullName;
            }
        }
    }
}

TEST(ReadingTextsTest, QuotedParagraphsStandAsWritten) {
    EXPECT_EQ(PrimaryParagraphText(Body::Sun, "Leo"),
              "Majestic, gregarious and extravagant, you have a magnetic personality that can "
              "draw the attention of everyone within a moment. You are good-natured, very "
              "friendly and a real party animal with much love for glamour and showbiz. "
              "Industriousness and sheer resolution are the other vital aspects of your "
              "personality. On the downside, you can be very egoist and dominating.");
    EXPECT_EQ(SecondaryText(Body::Uranus, Rulership),
              "Idealist in nature, you will be able to usher new ideas and thoughts casting "
              "heavy impact on the social order. This placement of Uranus in Aquarius helps to "
              "introduce original and innovative notions capable of bringing new changes.");
}

TEST(ReadingTextsTest, SecondaryTextsByBodyAndDignity) {
    for (const Body body : kBodies) {
        // Only the classical bodies are held to the literal "NA" for detriment. The outer bodies'
        // detriment lines are real texts, checked through AllParagraphs.
        if (!IsClassical(body)) continue;
        EXPECT_EQ(SecondaryText(body, Detriment), "NA") << Name(body);
        for (Dignity d : {Rulership, Exaltation, Fall}) {
            EXPECT_FALSE(SecondaryText(body, d).empty()) << Name(body) << " " << DignityName(d);
            EXPECT_NE(SecondaryText(body, d), "NA") << Name(body) << " " << DignityName(d);
        }
    }
    EXPECT_EQ(SecondaryText(Body::Sun, Rulership),
              "You will be strong and fierce and known for your acts of bravery.");
    EXPECT_EQ(SecondaryText(Body::Jupiter, Rulership),
              "You will be well learned in literature, rich and known for your deeds.");
    EXPECT_EQ(SecondaryText(Body::Mercury, Exaltation),
              "You will have good public speaking skills. You will love your family. You will be "
              "intelligent and well-versed.");
    EXPECT_EQ(SecondaryText(Body::Venus, Fall),
              "You may face some problems at work and you may not have martial happiness.");
    EXPECT_EQ(SecondaryText(Body::Saturn, Exaltation),
              "You will be fond of fun and creative activities like music, art, dance and sports.");
}

TEST(ReadingTextsTest, NoTextOutsideTheTables) {
    // A dignity with no row gives an empty string, not "NA".
    EXPECT_EQ(SecondaryText(Body::Sun, Peregrine), "");
    EXPECT_EQ(PrimaryParagraphText(Body::Venus, "Ari"), "");  // headline only
    // Lookup is case-sensitive, so "leo" misses although "Leo" has a paragraph.
    EXPECT_EQ(PrimaryParagraphText(Body::Sun, "leo"), "");    // abbreviations are exact
}

TEST(ReadingTextsTest, PeregrineSentenceCarriesTheName) {
    EXPECT_EQ(PeregrineSentence("Venus"),
              "Planet Venus is in Peregrine state. This word means foreigner or away from home. "
              "In general it means a drifter. There will be no attachment to the job / effect "
              "associated with the planet.");
    // The name is inserted as given, so an empty name leaves two spaces between "Planet" and "is".
    EXPECT_EQ(PeregrineSentence("").substr(0, 11), "Planet  is ");
}

}  // namespace
}  // namespace zodiara
