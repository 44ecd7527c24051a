// The character shift and the code page conversion on arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "storage/code_page.h"
#include "storage/scramble.h"

using namespace zodiara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // Scrambling keeps exactly the bytes up to 170, and unscrambling gives them back.
    std::string storable;
    for (const char c : input) {
        if (static_cast<unsigned char>(c) <= 170) storable += c;
    }
    const std::string scrambled = ScrambleText(input);
    if (scrambled.size() != storable.size()) std::abort();
    for (const char c : scrambled) {
        if (static_cast<unsigned char>(c) < 85) std::abort();  // never a line-break byte
    }
    if (UnscrambleText(scrambled) != storable) std::abort();
    if (UnscrambleText(input).size() > input.size()) std::abort();

    // Every byte has a character, and that character has the same byte again.
    const auto back = Utf8ToCp1252(Cp1252ToUtf8(input));
    if (back.bytes != input || !back.unmappable.empty()) std::abort();

    // Read as UTF-8, the input splits into characters that are either kept or listed.
    const auto encoded = Utf8ToCp1252(input);
    if (encoded.bytes.size() > input.size()) std::abort();
    if (Utf8ToCp1252(encoded.unmappable).bytes.size() != 0) std::abort();
    return 0;
}
