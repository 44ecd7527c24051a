/*
 * Draws and erases the batch progress line on the error stream: update rewrites the line in place
 * with a carriage return and an erase-to-end escape, and clear erases it only when update has
 * drawn something, as shown_ records.
 */
#include "batch_progress.h"

#include <fmt/format.h>

#include <string>

namespace zodiara::cli {
namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

BatchProgress::BatchProgress(std::ostream& err, bool enabled, std::istream& in, std::uintmax_t bytes)
    : err_(err), in_(in), enabled_(enabled), bytes_(bytes), start_(Clock::now()), last_(start_) {}

void BatchProgress::update(std::size_t rows) {
    if (!enabled_) return;
    const auto now = Clock::now();
    const double elapsed = Seconds(now - start_);
    // The first second is skipped so that the rate never rests on a tiny elapsed time; after that,
    // redraws are at least 0.25 s apart.
    if (elapsed < 1.0 || Seconds(now - last_) < 0.25) return;
    last_ = now;
    const double rate = static_cast<double>(rows) / elapsed;
    std::string line = fmt::format("zodiara-cli: {} rows, {:.0f} rows/s", rows, rate);
    if (bytes_ > 0) {
        const auto at = in_.tellg();
        if (at > 0) {
            // The estimate assumes the rest of the input is read at the same byte rate: with a
            // quarter of the bytes read after 10 s, 10 / 0.25 - 10 gives 30 s left; a fraction
            // above 1 gives no estimate.
            const double done = static_cast<double>(at) / static_cast<double>(bytes_);
            if (done > 0 && done <= 1) line += fmt::format(", about {:.0f} s left", elapsed / done - elapsed);
        }
    }
    err_ << '\r' << line << "\x1b[K" << std::flush;
    shown_ = true;
}

void BatchProgress::clear() {
    if (!shown_) return;
    err_ << "\r\x1b[K" << std::flush;
    shown_ = false;
}

}  // namespace zodiara::cli
