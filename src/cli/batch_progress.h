#pragma once
// A batch's progress line on a terminal: rows done, the rate, and the time left when the
// input's size is known; cleared before any message is printed.

#include <chrono>
#include <cstdint>
#include <istream>
#include <ostream>

namespace zodiara::cli {

class BatchProgress {
public:
    // Shows nothing unless `enabled`; `bytes` is the input's size, 0 when unknown.
    BatchProgress(std::ostream& err, bool enabled, std::istream& in, std::uintmax_t bytes);

    // Shows the line for `rows` rows done, once the run takes over a second, four times a
    // second at most.
    void update(std::size_t rows);
    // Takes the line away, so that a message can be printed in its place.
    void clear();

private:
    using Clock = std::chrono::steady_clock;
    std::ostream& err_;
    std::istream& in_;
    bool enabled_;
    std::uintmax_t bytes_;
    Clock::time_point start_, last_;
    bool shown_ = false;
};

}  // namespace zodiara::cli
