#pragma once
// Look-up of the fixed reading texts held in reading_text_data.h.

#include <string>
#include <string_view>

#include "engine/body.h"
#include "reading/dignity.h"

namespace zodiara {

// The interpretive paragraph of a body in the sign with this exact abbreviation; empty when
// that placement has none.
std::string_view PrimaryParagraphText(Body body, std::string_view signAbbreviation);

// The result line of a body in a dignity (Rulership .. Fall), "NA" where the body has none;
// empty for Peregrine.
std::string_view SecondaryText(Body body, Dignity dignity);

// The result line of a Peregrine body: "Planet " + name + " is in Peregrine state. ...".
std::string PeregrineSentence(std::string_view bodyName);

}  // namespace zodiara
