#pragma once
// The program's own character shift, used by reading files and the settings store.
// Both work on single bytes (the Windows-1252 view of a text).

#include <string>
#include <string_view>

namespace zodiara {

// Adds 85 to every byte; a byte that would pass 255 (above 170) is left out.
std::string ScrambleText(std::string_view bytes);

// Subtracts 85 from every byte; a byte below 85 is left out.
std::string UnscrambleText(std::string_view bytes);

}  // namespace zodiara
