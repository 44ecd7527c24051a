/*
 * Maps a colour word to a choice and decides whether to colour output: an explicit choice wins
 * outright, while auto turns colour off for a non-empty noColor or a term of "dumb", and otherwise
 * follows whether the output is a terminal.
 */
#include "colour.h"

#include <cstring>

namespace zodiara::cli {

std::optional<ColourChoice> ColourChoiceOf(const std::string& text) {
    if (text == "auto") return ColourChoice::Auto;
    if (text == "always") return ColourChoice::Always;
    if (text == "never") return ColourChoice::Never;
    // Any other word, including a different letter case, gives no choice.
    return std::nullopt;
}

bool UseColour(ColourChoice choice, bool terminal, const char* noColor, const char* term) {
    switch (choice) {
        case ColourChoice::Always: return true;
        case ColourChoice::Never: return false;
        case ColourChoice::Auto: break;
    }
    if (noColor != nullptr && noColor[0] != '\0') return false;
    if (term != nullptr && std::strcmp(term, "dumb") == 0) return false;
    return terminal;
}

}  // namespace zodiara::cli
