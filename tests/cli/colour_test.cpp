// When zodiara-cli colours its output.

#include "colour.h"

#include <gtest/gtest.h>

namespace {

using zodiara::cli::ColourChoice;
using zodiara::cli::UseColour;

// Each row gives the choice, whether output is a terminal, the noColor and term values (null means
// unset), and the expected result.
TEST(Colour, SwitchTerminalAndVariables) {
    struct Case {
        ColourChoice choice;
        bool terminal;
        const char* noColor;
        const char* term;
        bool coloured;
    };
    // Always and Never override every other input. Under Auto, colour is turned off by a
    // non-terminal, a non-empty noColor or a term of "dumb", and an unset term leaves it on.
    const Case cases[] = {
        {ColourChoice::Auto, true, nullptr, "xterm-256color", true},
        {ColourChoice::Auto, false, nullptr, "xterm", false},
        {ColourChoice::Auto, true, "1", "xterm", false},
        {ColourChoice::Auto, true, "", "xterm", true},  // set but empty: no effect
        {ColourChoice::Auto, true, nullptr, "dumb", false},
        {ColourChoice::Auto, true, nullptr, nullptr, true},
        {ColourChoice::Always, false, "1", "dumb", true},
        {ColourChoice::Never, true, nullptr, "xterm", false},
    };
    // Null strings print as "-" because streaming a null char pointer is undefined.
    for (const auto& c : cases)
        EXPECT_EQ(UseColour(c.choice, c.terminal, c.noColor, c.term), c.coloured)
            << static_cast<int>(c.choice) << c.terminal << (c.noColor ? c.noColor : "-") << (c.term ? c.term : "-");
}

}  // namespace
