#pragma once
// Look-up of the fixed reading texts held in reading_text_data.h.

#include <string>
#include <string_view>

#include "reading/dignity.h"

namespace zodiara {

// The interpretive paragraph of body (0 Sun .. 9 Pluto) in the sign with this exact
// abbreviation; empty when that placement has none.
std::string_view PrimaryParagraphText(int body, std::string_view signAbbreviation);

// The result line of body in a dignity (Rulership .. Fall), "NA" where the body has none;
// empty for Peregrine or a body or dignity outside the tables.
std::string_view SecondaryText(int body, Dignity dignity);

// The result line of a Peregrine body: "Planet " + name + " is in Peregrine state. ...".
std::string PeregrineSentence(std::string_view bodyName);

}  // namespace zodiara
