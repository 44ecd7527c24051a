/*
 * Parses a gettext .mo file held in memory into a map from each original text to its translation,
 * and finds the catalogues for a LANGUAGE-style list. Reader reads 32-bit words at byte offsets in
 * the byte order the magic word shows, and refuses any read past the end. FromBytes checks the
 * header, then walks the originals table and the translations table side by side by index. Load
 * reads a whole file and hands its bytes to FromBytes, and LoadCatalogs builds file paths from
 * Candidates and keeps the first that loads for each list entry.
 */
#include "places/message_catalog.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zodiara::places {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;         // the catalogue's first word in its own byte order
constexpr std::uint32_t kMagicSwapped = 0xde120495;  // the same written in the other byte order
constexpr std::size_t kHeaderBytes = 28;             // magic, revision, count, two table offsets, hash table

// Reverses the four bytes: 0x11223344 becomes 0x44332211.
std::uint32_t Swapped(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // Assembles the word little-endian (the byte at offset+3 ends highest), then swaps it when the
    // magic came out reversed. The bounds test subtracts rather than adding 4 to the offset.
    bool word(std::size_t offset, std::uint32_t& out) const {
        if (offset > bytes_.size() || bytes_.size() - offset < 4) return false;
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes_[offset + i]);
        out = swap_ ? Swapped(v) : v;
        return true;
    }
    // The string that table entry `index` at `table` describes (length, offset).
    bool entry(std::uint32_t table, std::uint32_t index, std::string_view& out) const {
        std::uint32_t length = 0, offset = 0;
        // Each table entry is eight bytes, length then offset; both values are widened to size_t
        // before the sum.
        const std::size_t at = std::size_t{table} + std::size_t{index} * 8;
        if (!word(at, length) || !word(at + 4, offset)) return false;
        // The whole string must lie inside the bytes; the length read from the table excludes the
        // NUL that follows each string.
        if (offset > bytes_.size() || bytes_.size() - offset < length) return false;
        out = bytes_.substr(offset, length);
        return true;
    }
    void setSwapped(bool swap) { swap_ = swap; }

private:
    std::string_view bytes_;
    bool swap_ = false;
};

// "de_DE.UTF-8@euro" gives "de_DE" and then "de".
std::vector<std::string> Candidates(std::string_view language) {
    // Cuts at the first '.' or '@', dropping codeset and modifier. An empty entry, or one
    // containing '/' or equal to "." or "..", gives no candidates and so no path.
    std::string base(language.substr(0, language.find_first_of(".@")));
    std::vector<std::string> names;
    if (base.empty() || base.find('/') != std::string::npos || base == "." || base == "..") return names;
    names.push_back(base);
    const auto underscore = base.find('_');
    if (underscore != std::string::npos) names.push_back(base.substr(0, underscore));
    return names;
}

}  // namespace

std::optional<MessageCatalog> MessageCatalog::FromBytes(std::string_view bytes) {
    Reader reader(bytes);
    std::uint32_t magic = 0;
    // The full 28-byte header must be present; the revision word at offset 4 is not read.
    if (bytes.size() < kHeaderBytes || !reader.word(0, magic)) return std::nullopt;
    // The magic read in the other byte order means every later word must be swapped, so setSwapped
    // comes before the reads below.
    if (magic == kMagicSwapped) reader.setSwapped(true);
    else if (magic != kMagic) return std::nullopt;
    std::uint32_t count = 0, originals = 0, translations = 0;
    if (!reader.word(8, count) || !reader.word(12, originals) || !reader.word(16, translations))
        return std::nullopt;
    MessageCatalog catalog;
    // The count comes from the file; a count beyond the tables fails on the first entry out of
    // bounds, and then the whole catalogue is refused.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!reader.entry(originals, i, original) || !reader.entry(translations, i, translation))
            return std::nullopt;
        if (original.empty()) continue;  // the catalogue's own header
        // Plural forms hold several strings separated by NUL: the first is the singular.
        original = original.substr(0, original.find('\0'));
        translation = translation.substr(0, translation.find('\0'));
        // Empty translations are skipped so that find reports none; for a repeated original,
        // emplace keeps the first translation.
        if (!translation.empty()) catalog.messages_.emplace(original, translation);
    }
    return catalog;
}

std::optional<MessageCatalog> MessageCatalog::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // bad() catches a read error partway through; an empty file gives no bytes and fails the
    // header check.
    if (file.bad()) return std::nullopt;
    return FromBytes(bytes.view());
}

const std::string* MessageCatalog::find(const std::string& original) const {
    const auto it = messages_.find(original);
    return it == messages_.end() ? nullptr : &it->second;
}

std::vector<MessageCatalog> LoadCatalogs(std::string_view languages, std::string_view domain,
                                         const std::string& localeDir) {
    std::vector<MessageCatalog> catalogs;
    // Each ':'-separated entry adds at most one catalogue, in list order; an entry with no file
    // adds nothing, so the result may be shorter than the list or empty.
    while (!languages.empty()) {
        const auto colon = languages.find(':');
        const std::string_view language = languages.substr(0, colon);
        languages = colon == std::string_view::npos ? std::string_view() : languages.substr(colon + 1);
        for (const auto& name : Candidates(language)) {
            // For "de_DE" and domain "x": localeDir + "/de_DE/LC_MESSAGES/x.mo".
            auto catalog = MessageCatalog::Load(localeDir + "/" + name + "/LC_MESSAGES/" + std::string(domain) + ".mo");
            if (catalog) {
                catalogs.push_back(std::move(*catalog));
                // The first candidate found ends the search, so "de_DE" shadows "de" for that
                // entry.
                break;
            }
        }
    }
    return catalogs;
}

}  // namespace zodiara::places
