#pragma once
// Whether zodiara-cli colours its text: the --color switch, the terminal and the conventions
// of the NO_COLOR and TERM variables.

#include <optional>
#include <string>

namespace zodiara::cli {

enum class ColourChoice { Auto, Always, Never };

// "auto", "always", "never"; nothing for any other text.
std::optional<ColourChoice> ColourChoiceOf(const std::string& text);

// Always colours and never does not; auto colours on a terminal unless NO_COLOR is set to
// anything non-empty or TERM is "dumb". `noColor` and `term` are the variables' values, null
// when unset.
bool UseColour(ColourChoice choice, bool terminal, const char* noColor, const char* term);

}  // namespace zodiara::cli
