#pragma once
// The core's one way of reporting a failure: a function that can fail for a reason worth
// telling returns Result<T> (or Status when there is no value), holding either the value or
// an Error with a message for the user. A look-up or a parse that simply has no answer
// returns std::optional. Nothing in the core throws on purpose.

#include <string>
#include <utility>
#include <variant>

namespace zodiara {

struct Error {
    std::string message;  // complete, ready to show
    bool operator==(const Error&) const = default;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : content_(std::move(value)) {}      // NOLINT: a value converts implicitly
    Result(Error error) : content_(std::move(error)) {}  // NOLINT: so does an error
    // The value made in place from these arguments, for a value too large to copy lightly:
    // filled through operator* and returned as it is.
    template <typename... Args>
    explicit Result(std::in_place_t, Args&&... args) : content_(std::in_place_index<0>, std::forward<Args>(args)...) {}

    bool ok() const { return content_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& operator*() { return std::get<0>(content_); }
    const T& operator*() const { return std::get<0>(content_); }
    T* operator->() { return &std::get<0>(content_); }
    const T* operator->() const { return &std::get<0>(content_); }
    const Error& error() const { return std::get<1>(content_); }

private:
    std::variant<T, Error> content_;
};

// The result of an operation that gives nothing back but may fail.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)), failed_(true) {}  // NOLINT

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return error_; }

private:
    Error error_;
    bool failed_ = false;
};

}  // namespace zodiara
