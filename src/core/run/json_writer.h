#pragma once
// A JSON text written on one line, with the same text nlohmann's
// dump(-1, ' ', false, error_handler_t::replace) gives for the same tree: numbers in the
// shortest form that reads back to the same double ("40.0" for a whole one, null when not
// finite), strings escaped alike and invalid UTF-8 replaced alike.
//
// The text is put together in a buffer inside the writer and added to the end of the string
// in large pieces: it is all in the string once the writer is flushed or destroyed. The small
// writing functions are always inlined, so that a key known where it is written becomes a few
// stores, not a call and a copy.
//
//     json.BeginObject();
//     json.Key("name").String(name);   // the key and its value are written together
//     json.Key("cusps").BeginArray();
//     for (const double cusp : cusps) json.Number(cusp);
//     json.EndArray();
//     json.EndObject();

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zodiara {

class JsonWriter {
    // Where a value goes: after a key in an object, or on its own (the key is null).
    using KeyOrNone = const std::string_view*;

public:
    explicit JsonWriter(std::string& out) : out_(out) {}
    ~JsonWriter() { Flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // Adds what is written so far to the end of the string.
    void Flush();

    // A member of an object: its key, written with the value that follows. Keys are written
    // as given, so they hold no character that needs escaping.
    class [[nodiscard]] Member {
    public:
        [[gnu::always_inline]] void BeginObject() { json_.Open(&key_, '{'); }
        [[gnu::always_inline]] void BeginArray() { json_.Open(&key_, '['); }
        [[gnu::always_inline]] void String(std::string_view text) { json_.WriteString(&key_, text); }
        [[gnu::always_inline]] void Number(double value) { json_.WriteNumber(&key_, value); }
        [[gnu::always_inline]] void Integer(std::int64_t value) { json_.WriteInteger(&key_, value); }
        [[gnu::always_inline]] void Bool(bool value) { json_.WriteBool(&key_, value); }
        [[gnu::always_inline]] void Null() { json_.WriteWord(&key_, "null"); }

    private:
        friend class JsonWriter;
        Member(JsonWriter& json, std::string_view key) : json_(json), key_(key) {}
        JsonWriter& json_;
        std::string_view key_;
    };
    Member Key(std::string_view key) { return Member(*this, key); }

    // Values of an array, or the document itself.
    [[gnu::always_inline]] void BeginObject() { Open(nullptr, '{'); }
    [[gnu::always_inline]] void BeginArray() { Open(nullptr, '['); }
    [[gnu::always_inline]] void String(std::string_view text) { WriteString(nullptr, text); }
    [[gnu::always_inline]] void Number(double value) { WriteNumber(nullptr, value); }
    [[gnu::always_inline]] void Integer(std::int64_t value) { WriteInteger(nullptr, value); }
    [[gnu::always_inline]] void Bool(bool value) { WriteBool(nullptr, value); }
    [[gnu::always_inline]] void Null() { WriteWord(nullptr, "null"); }

    [[gnu::always_inline]] void EndObject() { Close('}'); }
    [[gnu::always_inline]] void EndArray() { Close(']'); }

private:
    static constexpr std::size_t kBufferSize = 4096;
    static constexpr std::size_t kNumberSize = 32;  // the longest number either way, and more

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

    // Makes room for `size` bytes at cursor_, emptying the buffer first when they don't fit;
    // false when they would not fit in an empty one.
    [[gnu::always_inline]] bool Reserve(std::size_t size) {
        if (size <= static_cast<std::size_t>(buffer_.data() + buffer_.size() - cursor_)) return true;
        Flush();
        return size <= buffer_.size();
    }
    // The start of a value of at most `size` bytes: the comma when one is due and the key, put
    // in the buffer, where the value goes next. Nothing is kept until End moves the cursor
    // past it. Null when they would not fit in an empty buffer.
    [[gnu::always_inline]] char* TryBegin(KeyOrNone key, std::size_t size) {
        const std::size_t keySize = key ? key->size() + 3 : 0;
        if (!Reserve(1 + keySize + size)) return nullptr;
        char* p = cursor_;
        if (needsComma_) *p++ = ',';
        if (key) {
            *p++ = '"';
            p = Copy(p, *key);
            *p++ = '"';
            *p++ = ':';
        }
        return p;
    }
    // The same for a value that always fits in the buffer: a key too long for it is written
    // on its own first.
    [[gnu::always_inline]] char* Begin(KeyOrNone key, std::size_t size) {
        if (char* p = TryBegin(key, size)) return p;
        KeyIntoString(*key);
        return TryBegin(nullptr, size);
    }
    // The value ends at p.
    void End(char* p, bool needsComma) {
        cursor_ = p;
        needsComma_ = needsComma;
    }

    [[gnu::always_inline]] void WriteString(KeyOrNone key, std::string_view text) {
        // Printable ASCII other than the quote and the backslash is copied as it is, checked on
        // the way; anything else is left to OtherString.
        char* p = TryBegin(key, text.size() + 2);
        if (!p) return OtherString(key, text);
        *p++ = '"';
        for (const char c : text) {
            if (!IsPlain(c)) return OtherString(key, text);
            *p++ = c;
        }
        *p++ = '"';
        End(p, true);
    }
    [[gnu::always_inline]] void WriteWord(KeyOrNone key, std::string_view word) {
        End(Copy(Begin(key, word.size()), word), true);
    }
    [[gnu::always_inline]] void WriteBool(KeyOrNone key, bool value) {
        if (value)
            WriteWord(key, "true");
        else
            WriteWord(key, "false");
    }
    [[gnu::always_inline]] void WriteInteger(KeyOrNone key, std::int64_t value) {
        End(IntegerText(Begin(key, kNumberSize), value), true);
    }
    [[gnu::always_inline]] void WriteNumber(KeyOrNone key, double value) {
        End(NumberText(Begin(key, kNumberSize), value), true);
    }
    [[gnu::always_inline]] void Open(KeyOrNone key, char bracket) {
        char* p = Begin(key, 1);
        *p++ = bracket;
        End(p, false);
    }
    [[gnu::always_inline]] void Close(char bracket) {
        Reserve(1);
        *cursor_++ = bracket;
        needsComma_ = true;
    }

    // The number's text at p, kNumberSize bytes free there; returns its end.
    static char* NumberText(char* p, double value);
    static char* IntegerText(char* p, std::int64_t value);
    // A key and the comma before it straight into the string, after what the buffer holds.
    void KeyIntoString(std::string_view key);
    // A string that needs escaping or is too long for the buffer, and its key.
    void OtherString(KeyOrNone key, std::string_view text);
    // Text as it is, through the buffer or, when longer, straight into the string.
    void Piece(std::string_view piece);

    std::string& out_;
    std::array<char, kBufferSize> buffer_;
    char* cursor_ = buffer_.data();
    bool needsComma_ = false;  // a value was written at the current level
};

// The text as a JSON string, quotes included; invalid UTF-8 is replaced.
std::string JsonString(std::string_view text);

// A line the writer wrote laid out over several lines, as nlohmann's dump(2) lays out the same
// document: each member and each value of an array on a line of its own, indented by two
// blanks a level, ": " after a key, and an empty object or array as "{}" or "[]".
std::string IndentedJson(std::string_view line);

}  // namespace zodiara
