/*
 * Holds the reading's fixed wording as constexpr tables of string_view: a four-entry legend, the
 * two halves of the Peregrine line, the paragraphs for particular body-and-sign placements and,
 * for each body, one result line per dignity. Every text is a string literal, so each view points
 * at storage that lasts the whole program and can be kept without copying. The paragraph table is
 * keyed by a Body and a sign abbreviation written as text, and the result-line table by Body
 * alone. Nothing here is computed; the choice of entries and the order of writing belong to the
 * code that uses them.
 */
#pragma once
// Every fixed text of the dignities reading, in one place so that the wording can be edited
// without touching the reading logic. Headlines ("Sun is in Leo Rulership") are built from the
// body, sign and dignity names and are not here.
//
// Paragraphs are one block of prose each: no line breaks, plain ASCII.

#include <array>
#include <string_view>

#include "engine/body.h"

namespace zodiara {

// Marks a text slot that has no text; it is written into the reading like any other text.
inline constexpr std::string_view kNotApplicableText = "NA";

// The legend at the top of every reading, in the order it is written (Fall before Detriment).
struct LegendEntry {
    // The heading of one legend entry. Each of the four titles ends in the word "Sign", and the
    // third also carries the name Debilitation.
    std::string_view title;
    // Prose of one or two sentences with no line break of its own, so any break between a title
    // and its explanation has to come from the code that writes them.
    std::string_view explanation;
};

// The bound 4 is written by hand. A fifth initializer fails to compile. Removing one compiles, but
// it leaves a trailing entry whose title and explanation are empty views, which are neither "NA"
// nor an error.
inline constexpr std::array<LegendEntry, 4> kLegend{{
    {"Rulership Sign",
     "A planet will be happy in this position. This is the most comfortable position for a "
     "planet. The planet is at home and will act out its functions positively."},
    {"Exaltation Sign",
     "A planet will be happy in this position. This is a favorable and happy position for the "
     "planet."},
    {"Debilitation / Fall Sign",
     "A planet will not be happy in this position. The planet will not like this position "
     "much."},
    {"Detriment Sign",
     "This is not a good position. The effect of the planet is weakened and nearly "
     "non-existent."},
}};

// The result line of a Peregrine body: lead + body name + tail.
inline constexpr std::string_view kPeregrineLead = "Planet ";
// The tail begins with a space and ends with no space or line break, so the line is the plain
// concatenation of lead, name and tail. With the name Mars it reads "Planet Mars is in Peregrine
// state. ...".
inline constexpr std::string_view kPeregrineTail =
    " is in Peregrine state. This word means foreigner or away from home. In general it means "
    "a drifter. There will be no attachment to the job / effect associated with the planet.";

// The paragraph that follows the headline of a body in a sign, for the placements that have
// one. Keyed by body and three-letter sign abbreviation.
struct PrimaryParagraph {
    // Only the seven classical bodies, Sun to Saturn, have paragraphs in the table below; Uranus,
    // Neptune and Pluto have none.
    Body body;
    // Matched as text, not as a Sign value, so the compiler accepts a misspelled key. Every entry
    // uses the first three letters of the sign's name with a capital initial, as in "Ari", "Aqu",
    // "Sco" and "Leo".
    std::string_view sign;
    // Every paragraph except the Sun in Leo's names its own placement, as in "The Sun in Aries" or
    // "Mars in Scorpio". A paragraph moved under another key would therefore contradict its own
    // wording.
    std::string_view text;
};

// Thirty entries, grouped by body in the order Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn;
// no body and sign pair appears twice. Each sign is one where the tables in
// essential_dignities_data.h give that body a domicile, exaltation, detriment or fall: the Sun's
// Leo, Aries, Aquarius and Libra are those four in turn. Not every such placement has an entry;
// Saturn in Libra and Saturn in Leo have none. A larger bound compiles and adds rows with empty
// sign and text; more entries than the bound fails to compile.
inline constexpr std::array<PrimaryParagraph, 30> kPrimaryParagraphs{{
    // Sun
    {Body::Sun, "Leo",
     "Majestic, gregarious and extravagant, you have a magnetic personality that can draw the "
     "attention of everyone within a moment. You are good-natured, very friendly and a real "
     "party animal with much love for glamour and showbiz. Industriousness and sheer resolution "
     "are the other vital aspects of your personality. On the downside, you can be very egoist "
     "and dominating."},
    {Body::Sun, "Ari",
     "Bold, energetic and driven, you meet life head-on and rarely wait for permission before "
     "you act. The Sun in Aries gives you a pioneering spirit and the courage to lead where "
     "others hesitate. At work you shine when you can start something new and see it through "
     "on your own terms. In love you are warm and direct, though you should learn to slow down "
     "and listen to the people around you."},
    {Body::Sun, "Aqu",
     "With the Sun in Aquarius you are independent, inventive and often a step ahead of your "
     "time. You care about humanity as a whole, yet you may find it hard to let a single person "
     "come close. Friends value your fairness and originality, but your stubborn streak can "
     "surprise them. Your sense of self grows stronger when you stop proving that you are "
     "different and start showing who you are."},
    {Body::Sun, "Lib",
     "Gracious and diplomatic, you have a gift for seeing both sides of every question. The Sun "
     "in Libra makes you long for harmony, and you may give up your own wishes too easily just "
     "to keep the peace. You work best in partnership and can be a fine mediator or adviser. "
     "Learning to make firm decisions and to stand by them will bring you the confidence this "
     "position tends to lack."},
    // Moon
    {Body::Moon, "Can",
     "Tender, protective and deeply intuitive, you feel the moods of others almost before they "
     "speak. The Moon in Cancer makes home and family the centre of your world, and you build a "
     "safe nest wherever you go. You remember every kindness and, sadly, every hurt as well. In "
     "love you are loyal and nurturing, and at work you thrive in roles where you can care for "
     "people."},
    {Body::Moon, "Tau",
     "Calm, steady and sensual, you find peace in simple pleasures such as good food, music and "
     "the comfort of your own home. The Moon in Taurus gives you an emotional stability that "
     "others lean on in hard times. You are patient and loyal in love and rarely change your "
     "feelings once they are settled. Money and possessions give you security, and you manage "
     "them with care."},
    {Body::Moon, "Cap",
     "Reserved and self-controlled, you often keep your feelings behind a serious and capable "
     "face. The Moon in Capricorn teaches you early to rely on yourself, and you may find it "
     "hard to ask for comfort. You are dutiful and hard-working, and people trust you with "
     "responsibility. In love you show care through practical deeds rather than words, and "
     "warmth comes with time."},
    {Body::Moon, "Sco",
     "Your emotions run deep and strong, and you rarely show on the surface what you truly "
     "feel. The Moon in Scorpio makes you intensely loyal but also prone to jealousy and to "
     "brooding over old wounds. You sense hidden motives quickly and are hard to deceive. "
     "Learning to forgive and to let go will free the passion you hold inside for more creative "
     "use."},
    // Mercury
    {Body::Mercury, "Gem",
     "Quick-witted, curious and endlessly talkative, you absorb information faster than most "
     "people around you. Mercury in Gemini gives you a lively mind that loves puzzles, languages "
     "and clever conversation. You do well in writing, teaching, trade or any work that keeps "
     "you moving. Your challenge is to finish what you begin, since a new idea is always waiting "
     "to distract you."},
    {Body::Mercury, "Vir",
     "Precise, analytical and practical, you notice the details that others overlook. Mercury "
     "in Virgo gives you a sharp, orderly mind and a talent for solving problems step by step. "
     "You are a valuable colleague in any work that needs accuracy, from accounts to research "
     "and health care. Be careful not to turn your keen eye into constant criticism of yourself "
     "and the people you love."},
    {Body::Mercury, "Sag",
     "Your mind is broad, optimistic and drawn to big ideas, faraway places and questions of "
     "meaning. Mercury in Sagittarius makes you frank and enthusiastic in speech, though you may "
     "speak before you think. You prefer the grand picture to the small print and can miss "
     "important details. Travel, study and teaching suit you well, provided you learn a little "
     "tact along the way."},
    {Body::Mercury, "Pis",
     "Dreamy, imaginative and sensitive, you think in pictures and feelings rather than in "
     "straight lines. Mercury in Pisces gives you a poetic mind and a deep understanding of "
     "others, but facts and figures may slip through your fingers. You may find it hard to put "
     "your thoughts into clear words. Art, music and the caring professions bring out the best "
     "in your gentle intelligence."},
    // Venus
    {Body::Venus, "Tau",
     "Affectionate, patient and fond of beauty, you enjoy the good things of life and know how "
     "to make others feel at ease. Venus in Taurus brings a steady heart, and once you love, you "
     "love faithfully. You have a fine sense for colour, texture and taste, and may earn well "
     "from art, food or fashion. Try not to let your wish for comfort turn into possessiveness "
     "or stubbornness."},
    {Body::Venus, "Lib",
     "Charming, refined and sociable, you have a natural grace that wins people over. Venus in "
     "Libra gives you a strong sense of fairness and a love of harmony in every relationship. "
     "You are at your best with a partner at your side, and you value courtesy and good taste. "
     "Work in the arts, law or diplomacy suits you, though you must not give in simply to avoid "
     "a quarrel."},
    {Body::Venus, "Pis",
     "Romantic, compassionate and deeply giving, you love with your whole soul and forgive "
     "easily. Venus in Pisces makes you sensitive to the beauty of music, poetry and nature. You "
     "may idealise your partners and see the best in them even when others cannot. Your "
     "kindness draws many friends, but you should guard yourself against those who would take "
     "advantage of your generous heart."},
    {Body::Venus, "Vir",
     "Modest and thoughtful, you show love through service and practical help rather than grand "
     "gestures. Venus in Virgo makes you careful in choosing a partner, and you may analyse your "
     "feelings until the moment has passed. You have refined tastes and notice every small flaw. "
     "Learning to accept affection without judging it will make your relationships warmer and "
     "more relaxed."},
    // Mars
    {Body::Mars, "Ari",
     "Fearless, energetic and competitive, you charge ahead wherever there is a challenge to "
     "win. Mars in Aries gives you a strong will, fast reflexes and a love of action. You make a "
     "natural leader in sport, business or any field that rewards courage. Your temper flares "
     "quickly but cools just as fast, and you rarely hold a grudge against anyone."},
    {Body::Mars, "Sco",
     "Determined, intense and strategic, you pursue your goals with a quiet force that seldom "
     "gives up. Mars in Scorpio gives you great stamina and the power to recover from every "
     "setback. You keep your plans to yourself and act when the time is right. In love you are "
     "passionate and loyal, but you must beware of jealousy and of wanting to control those you "
     "care about."},
    {Body::Mars, "Cap",
     "Ambitious, disciplined and persistent, you channel your energy into long-term goals and "
     "climb steadily toward them. Mars in Capricorn makes you an excellent organiser and a "
     "reliable worker who earns respect through results. You keep your temper well in hand and "
     "rarely waste effort. Success and status matter to you, and you are willing to work "
     "patiently for them."},
    {Body::Mars, "Lib",
     "You prefer to win people over with charm rather than force, and open conflict makes you "
     "uneasy. Mars in Libra gives you energy for causes of justice and fairness, yet you may "
     "hesitate when a quick decision is needed. You work best in partnership. In love you are "
     "ardent and attentive, but you may swing between asserting yourself and giving in to keep "
     "the peace."},
    {Body::Mars, "Can",
     "Your drive is tied closely to your feelings, so your energy rises and falls with your "
     "moods. Mars in Cancer makes you fiercely protective of home and family, and you will fight "
     "hard for those you love. You may avoid direct confrontation and show anger in roundabout "
     "ways. Learning to state your needs openly will spare you much frustration at work and at "
     "home."},
    // Jupiter
    {Body::Jupiter, "Sag",
     "Generous, optimistic and adventurous, you look at life as a great journey of learning. "
     "Jupiter in Sagittarius gives you faith in the future and a love of travel, philosophy and "
     "higher education. People are drawn to your humour and good will. Luck often comes through "
     "teaching, publishing or contacts abroad, though you should watch a tendency to promise "
     "more than you can deliver."},
    {Body::Jupiter, "Pis",
     "Kind, spiritual and compassionate, you feel a deep sympathy for everyone who suffers. "
     "Jupiter in Pisces gives you a rich imagination and a quiet faith that carries you through "
     "difficult times. You are generous with your time and money, sometimes too generous. Work "
     "in healing, charity, the arts or religion can bring you both fulfilment and protection."},
    {Body::Jupiter, "Can",
     "Warm, caring and hospitable, you make everyone feel at home in your company. Jupiter in "
     "Cancer brings blessings through family, property and the support of those who raised you. "
     "You have good instincts in business and know how to save for the future. Your kindness is "
     "widely known, and many people turn to you for shelter and advice."},
    {Body::Jupiter, "Gem",
     "Curious and versatile, you collect knowledge from many sources but may struggle to settle "
     "on a single direction. Jupiter in Gemini makes you a lively talker and a fine networker "
     "with friends in many circles. You can see every side of an argument, which sometimes "
     "makes it hard to commit to one belief. Focus and depth will turn your wide learning into "
     "real wisdom."},
    {Body::Jupiter, "Cap",
     "Cautious and practical, you trust hard work more than luck and prefer proven paths to "
     "bold gambles. Jupiter in Capricorn can make growth slow, and worry about the future may "
     "hold back your optimism. Yet your patience builds lasting success and a good reputation "
     "over time. Allowing yourself to enjoy what you have earned will bring more joy into your "
     "life."},
    // Saturn
    {Body::Saturn, "Cap",
     "Serious, responsible and highly disciplined, you know that lasting things are built "
     "slowly. Saturn in Capricorn gives you great endurance and a gift for organisation and "
     "management. You respect tradition and earn authority through steady effort. You may seem "
     "reserved in love, but you are deeply dependable, and your rewards grow larger as the years "
     "go by."},
    {Body::Saturn, "Aqu",
     "Thoughtful, principled and independent, you combine respect for structure with a vision "
     "of a better society. Saturn in Aquarius gives you a scientific mind and the patience to "
     "turn new ideas into working systems. You are loyal to friends and groups that share your "
     "ideals. At times you may seem detached, but your sense of duty toward others runs very "
     "deep."},
    {Body::Saturn, "Can",
     "You may have felt a lack of emotional security early in life, and so you learned to guard "
     "your feelings carefully. Saturn in Cancer makes you carry the weight of family matters and "
     "can leave you anxious about home and money. You can be a devoted and protective parent or "
     "partner. Opening up to the people you trust will soften the walls you have built around "
     "your heart."},
    {Body::Saturn, "Ari",
     "Impatient with limits, you want to act at once, yet obstacles seem to appear whenever you "
     "rush ahead. Saturn in Aries can bring frustration and conflict with those in authority. "
     "You have strong willpower, and through hard lessons you learn to turn raw impulse into "
     "disciplined courage. Patience and planning will help you win the independence you so "
     "strongly desire."},
}};

// The result line of a body in each dignity; it does not depend on which of two rulership
// signs the body is in. In chart order.
struct SecondaryTexts {
    // The rows are written in the order Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus,
    // Neptune, Pluto. Each row also names its own body, so when rows are reordered the body fields
    // must move with them.
    Body body;
    // For a classical body this is one or two short sentences. For Uranus, Neptune and Pluto it is
    // a paragraph naming one sign each (Aquarius, Pisces and Scorpio), so for them the text speaks
    // of that sign alone.
    std::string_view rulership;
    // Venus's line is a full paragraph, unlike those of the other classical bodies. The outer
    // bodies' paragraphs name Scorpio, Leo and Aries in turn.
    std::string_view exaltation;
    // Each of the seven classical rows holds kNotApplicableText here, so for Sun to Saturn this
    // slot reads "NA". Only Uranus, Neptune and Pluto have a detriment text; theirs name Leo,
    // Virgo and Taurus.
    std::string_view detriment;
    // All ten rows have a fall text. The outer bodies' texts name Taurus, Aquarius and Libra in
    // turn.
    std::string_view fall;
};

// Ten rows are given, Sun to Pluto. Because the size is kBodyCount, more rows than that fails to
// compile. Fewer leaves trailing rows with a value-initialized body and empty views for every
// text, which read neither "NA" nor any wording.
inline constexpr std::array<SecondaryTexts, kBodyCount> kSecondaryTexts{{
    {Body::Sun,
     "You will be strong and fierce and known for your acts of bravery.",
     "You will be a leader, famous and dominating and have a lot of wealth.",
     kNotApplicableText,
     "You may be humiliated by your own people."},
    {Body::Moon,
     "You will be virtuous, intelligent and attractive.",
     "You will love sweets, jewelery and clothes.",
     kNotApplicableText,
     "You may have some health problems and suffer in general."},
    {Body::Mercury,
     "You will be wise and knowledgeable and have good public speaking skills.",
     "You will have good public speaking skills. You will love your family. You will be "
     "intelligent and well-versed.",
     kNotApplicableText,
     "You will have some fights with your relatives."},
    {Body::Venus,
     "You may be prosperous and earn from agriculture.",
     "Your affection is selfless and generous, and you may find your truest happiness in giving "
     "rather than receiving. This placement brings luck through art, music and beautiful "
     "surroundings, and you may earn from creative or charitable work. Partners find you gentle "
     "and devoted. Your life will be rich in friendship, comfort and quiet joys.",
     kNotApplicableText,
     "You may face some problems at work and you may not have martial happiness."},
    {Body::Mars,
     "You will be rich, impulsive but firm by nature.",
     "You may travel to different places. You will be bold, confident and generous.",
     kNotApplicableText,
     "Your mind will be disturbed and you may be selfish and mean."},
    {Body::Jupiter,
     "You will be well learned in literature, rich and known for your deeds.",
     "You will be healthy, wealthy, prosperous, wise and skillful.",
     kNotApplicableText,
     "You may lose honor and be very dirty."},
    {Body::Saturn,
     "You will be happy, comfortable and honorable.",
     "You will be fond of fun and creative activities like music, art, dance and sports.",
     kNotApplicableText,
     "You will lose money and be blamed for many issues."},
    {Body::Uranus,
     "Idealist in nature, you will be able to usher new ideas and thoughts casting heavy impact "
     "on the social order. This placement of Uranus in Aquarius helps to introduce original and "
     "innovative notions capable of bringing new changes.",
     "Intense and fearless, you are drawn to explore hidden matters and to overturn whatever has "
     "grown stale. This placement of Uranus in Scorpio gives you the power to transform old "
     "structures in research, medicine or finance. Sudden changes may come through shared "
     "resources or an inheritance. You will not accept half-truths, and your courage can renew "
     "the lives of others.",
     "You want to express yourself freely and in your own original way, yet your pride may "
     "clash with your wish for freedom. This placement of Uranus in Leo can make you rebellious "
     "toward authority and eager to stand out at any cost. Sudden turns may come in love and in "
     "creative work. Your talent shines most when you use it for a shared cause rather than for "
     "applause.",
     "You may feel torn between the wish for security and a restless urge for change. This "
     "placement of Uranus in Taurus can bring sudden ups and downs in money and property. You "
     "are stubborn once you have made up your mind, and change is often forced on you by "
     "events. Practical inventions and new ways of handling resources may in the end bring you "
     "unexpected gains."},
    {Body::Neptune,
     "Deeply intuitive and compassionate, you are open to inspiration from music, art and the "
     "spiritual world. This placement of Neptune in Pisces strengthens your imagination and your "
     "wish to heal and to help. You may feel the sorrows of others as your own. With care for "
     "your own boundaries, your vision can bring comfort and beauty to many people around you.",
     "Creative and romantic, you dream of a grand love and of a stage on which to share your "
     "gifts. This placement of Neptune in Leo inspires talent in theatre, film and the arts, and "
     "gives you a generous, glamorous spirit. You can lift the hearts of others with your "
     "imagination. Keep your feet on the ground so that your dreams of fame stay within reach.",
     "You may feel a quiet tension between your dreams and your wish for order and clear facts. "
     "This placement of Neptune in Virgo can bring worries about health and work, and doubts "
     "that are hard to name. You have a gift for service and for caring for the sick. Trusting "
     "your intuition as much as your reason will help you find a calmer, more balanced path.",
     "You hold high ideals about humanity and dream of a world where everyone is equal and "
     "free. This placement of Neptune in Aquarius can make your vision vague and your hopes hard "
     "to put into practice. You may be let down by groups or friends you trusted. Matching your "
     "ideals with concrete steps will help you turn them into something real and useful."},
    {Body::Pluto,
     "Powerful and penetrating, you have a will that can rebuild your life from the ground up. "
     "This placement of Pluto in Scorpio gives you deep insight into human nature and into "
     "matters others fear to face. You are drawn to research, psychology and the mysteries of "
     "life and death. Use your strength wisely, since your influence over others can be very "
     "great.",
     "Bold and pioneering, you have the strength to start over and break new ground again and "
     "again. This placement of Pluto in Aries fills you with drive and a fierce wish for "
     "independence. You can become a force for renewal in your community or your field of "
     "work. Direct your energy with care, because your push for change can overwhelm more "
     "cautious people.",
     "You hold on tightly to what you own, and change in your material life can feel like a "
     "threat. This placement of Pluto in Taurus brings deep desires for security and "
     "possessions. Losses may come when you cling too hard, and gains come when you let go. "
     "Learning that your true worth does not depend on money will give you lasting peace of "
     "mind.",
     "Your relationships are the stage on which your deepest changes take place. This placement "
     "of Pluto in Libra can bring power struggles with partners and a strong wish to reform the "
     "rules of fairness. You may attract intense people and learn much through them. Balance "
     "comes when you stop trying to control others and seek true equality in every bond."},
}};

}  // namespace zodiara
