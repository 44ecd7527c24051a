#pragma once
// The outcome of reading a value a user typed: the value, or the message that says why not.

#include <optional>
#include <string>
#include <utility>

namespace zodiara::places {

template <typename T>
struct Parsed {
    std::optional<T> value;
    std::string error;  // set exactly when there is no value

    static Parsed Ok(T v) { return Parsed{std::move(v), {}}; }
    static Parsed Fail(std::string message) { return Parsed{std::nullopt, std::move(message)}; }
    explicit operator bool() const { return value.has_value(); }
};

}  // namespace zodiara::places
