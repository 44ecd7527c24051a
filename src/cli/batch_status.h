#pragma once
// A batch's exit status, from what happened in the run.

#include "csv/csv_reader.h"

namespace zodiara::cli {

inline constexpr int kBatchAllDone = 0;
inline constexpr int kBatchSomeRefused = 2;
inline constexpr int kBatchReadOrWriteFailed = 1;

// 1 when the input could not be read or the output not written; otherwise 2 when a row was
// refused, the header could not be used or the input stopped being text in lines; else 0.
class BatchStatus {
public:
    void rowRefused() { refused_ = true; }
    void inputStopped(CsvStop stop) {
        if (stop == CsvStop::ReadFailure) failed_ = true;
        if (stop == CsvStop::NotText) refused_ = true;
    }
    void headerUnusable() { refused_ = true; }
    void readOrWriteFailed() { failed_ = true; }

    int status() const { return failed_ ? kBatchReadOrWriteFailed : refused_ ? kBatchSomeRefused : kBatchAllDone; }

private:
    bool refused_ = false;
    bool failed_ = false;
};

}  // namespace zodiara::cli
