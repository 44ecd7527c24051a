#pragma once
// A JSON text written on one line, with the same text nlohmann's
// dump(-1, ' ', false, error_handler_t::replace) gives for the same tree: numbers in the
// shortest form that reads back to the same double ("40.0" for a whole one, null when not
// finite), strings escaped alike and invalid UTF-8 replaced alike.
//
// The text is put together in a buffer inside the writer and added to the end of the string
// in large pieces: it is all in the string once the writer is flushed or destroyed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zodiara::cli {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}
    ~JsonWriter() { Flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // Adds what is written so far to the end of the string.
    void Flush();

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // An object's key; keys are written as given, so they hold no character that needs escaping.
    [[gnu::always_inline]] JsonWriter& Key(std::string_view key) {
        if (char* p = Room(key.size() + 4)) {
            p = Comma(p);
            *p++ = '"';
            p = Copy(p, key);
            *p++ = '"';
            *p++ = ':';
            cursor_ = p;
            needsComma_ = false;
        } else {
            LongPiece(key, "\":");
        }
        return *this;
    }

    [[gnu::always_inline]] void String(std::string_view text) {
        // Printable ASCII other than the quote and the backslash is copied as it is, checked on
        // the way; anything else is left to OtherString.
        if (char* p = Room(text.size() + 3)) {
            p = Comma(p);
            *p++ = '"';
            for (const char c : text) {
                if (!IsPlain(c)) return OtherString(text);
                *p++ = c;
            }
            *p++ = '"';
            cursor_ = p;
            needsComma_ = true;
        } else {
            OtherString(text);
        }
    }

    void Number(double value);
    void Integer(std::int64_t value);
    void Bool(bool value) {
        if (value)
            Literal("true");
        else
            Literal("false");
    }
    void Null() { Literal("null"); }

private:
    static constexpr std::size_t kBufferSize = 4096;

    // Printable ASCII other than the quote and the backslash.
    static constexpr std::array<bool, 256> kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c <= 0x7E; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();
    static bool IsPlain(char c) { return kPlain[static_cast<unsigned char>(c)]; }
    static char* Copy(char* p, std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        return p + text.size();
    }

    // Where `size` more bytes and a comma go in the buffer, emptied first when they don't fit;
    // null when they would not fit in an empty one.
    char* Room(std::size_t size) {
        if (size + 1 <= static_cast<std::size_t>(buffer_.data() + buffer_.size() - cursor_)) return cursor_;
        Flush();
        return size + 1 <= buffer_.size() ? cursor_ : nullptr;
    }
    char* Comma(char* p) const {
        if (needsComma_) *p++ = ',';
        return p;
    }

    // A value that is a fixed word, or a bracket.
    void Literal(std::string_view word) {
        char* p = Comma(Room(word.size()));
        cursor_ = Copy(p, word);
        needsComma_ = true;
    }
    void Open(char bracket) {
        char* p = Comma(Room(1));
        *p++ = bracket;
        cursor_ = p;
        needsComma_ = false;
    }
    void Close(char bracket) {
        *Room(1) = bracket;
        ++cursor_;
        needsComma_ = true;
    }

    // A key longer than the buffer, then `after`, straight into the string.
    void LongPiece(std::string_view key, std::string_view after);
    // A string that needs escaping, or longer than the buffer.
    void OtherString(std::string_view text);

    std::string& out_;
    std::array<char, kBufferSize> buffer_;
    char* cursor_ = buffer_.data();
    bool needsComma_ = false;  // a value was written at the current level
};

}  // namespace zodiara::cli
