#pragma once
// A JSON text written straight into a string, on one line, with the same text nlohmann's
// dump(-1, ' ', false, error_handler_t::replace) gives for the same tree: numbers in the
// shortest form that reads back to the same double ("40.0" for a whole one, null when not
// finite), strings escaped alike and invalid UTF-8 replaced alike.

#include <cstdint>
#include <string>
#include <string_view>

namespace zodiara::cli {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // An object's key; keys are written as given, so they hold no character that needs escaping.
    JsonWriter& Key(std::string_view key);

    void String(std::string_view text);
    void Number(double value);
    void Integer(std::int64_t value);
    void Bool(bool value);
    void Null();

private:
    void Separate() {
        if (needsComma_) out_ += ',';
    }
    void Open(char bracket) {
        Separate();
        out_ += bracket;
        needsComma_ = false;
    }
    void Close(char bracket) {
        out_ += bracket;
        needsComma_ = true;
    }

    std::string& out_;
    bool needsComma_ = false;  // a value was written at the current level
};

}  // namespace zodiara::cli
