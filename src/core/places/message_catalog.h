#pragma once
// A compiled gettext message catalogue (a .mo file) read into memory, so that texts can be
// translated into a language chosen by the caller rather than by the process's locale.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zodiara::places {

class MessageCatalog {
public:
    // The catalogue in the file, or nothing when the file is absent or not a catalogue.
    static std::optional<MessageCatalog> Load(const std::string& path);
    // The same from the bytes of a catalogue.
    static std::optional<MessageCatalog> FromBytes(std::string_view bytes);

    // The translation of `original`, or null when the catalogue has none.
    const std::string* find(const std::string& original) const;
    std::size_t size() const { return messages_.size(); }

private:
    std::unordered_map<std::string, std::string> messages_;
};

// The catalogues of `domain` for a gettext language list such as "de_DE.UTF-8:fr" (the form
// of the LANGUAGE variable), in order of preference: for each entry its own catalogue if
// there is one, else the one of its language alone ("de_DE" falls back to "de"). The files
// are looked up in `localeDir` (for example "/usr/share/locale").
std::vector<MessageCatalog> LoadCatalogs(std::string_view languages, std::string_view domain,
                                         const std::string& localeDir);

}  // namespace zodiara::places
