#pragma once
// Text that came from the input or the command line, made safe to show on a terminal.

#include <string>
#include <string_view>

namespace zodiara::cli {

// The text with its control characters shown as escapes instead of acting on the terminal:
// C0 controls and DEL as "\x1B", C1 controls (U+0080..U+009F) as "\u009B", a backslash as it
// is. Line feeds stay line feeds when `keepLineFeeds` (a message of several lines).
std::string Printable(std::string_view text, bool keepLineFeeds = true);

}  // namespace zodiara::cli
