#include "places/search_fold.h"

#include "places/atlas_module.h"

namespace zodiara::places {

std::string FoldForSearch(std::string_view text) {
    if (text.empty()) return {};
    if (const auto& module = AtlasModule()) return (*module)->foldForSearch(text);
    // Without the atlas module there are no places to compare with (the atlas reports why):
    // ASCII letters lowered, other bytes kept, blanks trimmed and collapsed.
    std::string folded;
    bool pendingBlank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == ',') {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank && !folded.empty()) folded += ' ';
        pendingBlank = false;
        folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
}

}  // namespace zodiara::places
