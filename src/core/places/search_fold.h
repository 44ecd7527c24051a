#pragma once
// Text reduced for comparison in place searches.

#include <string>
#include <string_view>

namespace zodiara::places {

// UTF-8 text reduced for comparison: accents dropped, case folded, letters such as "ß" and
// "ø" spelled out, dots and apostrophes removed, other punctuation and runs of blanks turned
// into one blank, no blanks at the ends. "São Paulo" and "SAO  PAULO" both give "sao paulo".
// Bytes that are not UTF-8 count as punctuation. The Unicode work is done in the atlas module
// (atlas_module.h), loaded on the first call; without it, only ASCII letters are lowered and
// blanks collapsed (there are then no atlas places to compare with).
std::string FoldForSearch(std::string_view text);

}  // namespace zodiara::places
