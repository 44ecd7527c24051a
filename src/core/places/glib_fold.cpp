// Inside libzodiara-atlas.so: the folding of search keys, with GLib's Unicode tables.
#include "places/atlas_module.h"

#include <glib.h>

#include <memory>

#include "places/spelled_letters_data.h"

namespace zodiara::places {
namespace {

// Lets GString release GLib-allocated text with g_free when it leaves scope; each GLib call below
// that returns new text is held in one.
struct GFreeDeleter {
    void operator()(gchar* text) const { g_free(text); }
};
using GString = std::unique_ptr<gchar, GFreeDeleter>;

// Removed outright, with no blank in their place: "O'Brien" gives "obrien", while "St. Louis"
// gives "st louis" because of its space.
bool IsDroppedPunctuation(gunichar c) {
    return c == U'.' || c == U'\'' || c == U'\u2019' || c == U'\u02BB' || c == U'`';
}

void AppendUtf8(std::string& out, gunichar c) {
    char buffer[6];
    const gint length = g_unichar_to_utf8(c, buffer);
    out.append(buffer, static_cast<std::size_t>(length));
}

// The case-folded form of one letter or digit, with the spelled-out letters applied.
void AppendFolded(std::string& out, gunichar c) {
    // ASCII skips GLib's case folding and the spelled-out lookup, since every key of that table
    // lies outside ASCII.
    if (c < 0x80) {
        out += static_cast<char>(g_ascii_tolower(static_cast<gchar>(c)));
        return;
    }
    char buffer[6];
    const gint length = g_unichar_to_utf8(c, buffer);
    const GString folded(g_utf8_casefold(buffer, length));
    // Case folding can yield several characters from one, so each is looked up in the table on its
    // own.
    for (const gchar* p = folded.get(); *p; p = g_utf8_next_char(p)) {
        const gunichar f = g_utf8_get_char(p);
        bool spelled = false;
        for (const auto& letter : data::kSpelledLetters) {
            if (letter.folded == f) {
                out += letter.spelled;
                spelled = true;
                break;
            }
        }
        if (!spelled) AppendUtf8(out, f);
    }
}

}  // namespace

std::string FoldForSearchWithGlib(std::string_view text) {
    if (text.empty()) return {};
    // Invalid bytes become U+FFFD, which is not alphanumeric and so turns into a blank.
    const GString valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    // NFKD splits "ã" into "a" and a combining tilde, which the mark test below drops; a null
    // result gives an empty string.
    const GString decomposed(g_utf8_normalize(valid.get(), -1, G_NORMALIZE_NFKD));
    std::string folded;
    if (!decomposed) return folded;
    folded.reserve(text.size());
    bool pendingBlank = false;
    for (const gchar* p = decomposed.get(); *p; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (g_unichar_ismark(c) || IsDroppedPunctuation(c)) continue;
        if (!g_unichar_isalnum(c)) {
            pendingBlank = true;
            continue;
        }
        // The blank is written only before a following letter or digit and never first, so "  São,
        // Paulo " gives "sao paulo".
        if (pendingBlank && !folded.empty()) folded += ' ';
        pendingBlank = false;
        AppendFolded(folded, c);
    }
    return folded;
}

}  // namespace zodiara::places
