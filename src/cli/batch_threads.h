#pragma once
// The pool of threads that compute a batch's chunks, each chunk by one thread; the chunks
// are handed back in the order they were given.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "batch_rows.h"

namespace zodiara::cli {

class ComputingThreads {
public:
    ComputingThreads(const BatchSetup& setup, unsigned count);
    ~ComputingThreads();
    ComputingThreads(const ComputingThreads&) = delete;
    ComputingThreads& operator=(const ComputingThreads&) = delete;

    void give(Chunk& chunk);
    void awaitDone(const Chunk& chunk);

private:
    void work(RowComputer computer);

    std::mutex mutex_;
    std::condition_variable waiting_;     // work to do, or closing
    std::condition_variable doneSignal_;  // a chunk is done
    std::deque<Chunk*> queue_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

// The threads a batch computes on: `jobs`, or one per processor this process may run on (as
// nproc counts them: a CPU affinity mask or a container's cpuset is respected) when 0.
unsigned ComputingThreadCount(unsigned jobs);

}  // namespace zodiara::cli
