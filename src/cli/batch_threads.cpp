/*
 * Runs a fixed set of worker threads that take chunks from one queue under one mutex: give queues
 * a chunk and wakes a worker, the worker computes it with its own RowComputer and marks it done,
 * and awaitDone blocks until that chunk's flag is set. The destructor lets the workers empty the
 * queue before joining them.
 */
#include "batch_threads.h"

#include <sched.h>

#include <algorithm>

namespace zodiara::cli {

ComputingThreads::ComputingThreads(const BatchSetup& setup, unsigned count) {
    // Each thread builds its RowComputer inside itself, so no chart state is shared between
    // threads; setup must outlive the pool.
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this, &setup] { work(RowComputer(setup)); });
}

ComputingThreads::~ComputingThreads() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    waiting_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void ComputingThreads::give(Chunk& chunk) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(&chunk);
    }
    waiting_.notify_one();
}

void ComputingThreads::awaitDone(const Chunk& chunk) {
    std::unique_lock lock(mutex_);
    doneSignal_.wait(lock, [&] { return chunk.done; });
}

void ComputingThreads::work(RowComputer computer) {
    while (true) {
        Chunk* chunk = nullptr;
        {
            std::unique_lock lock(mutex_);
            waiting_.wait(lock, [&] { return closing_ || !queue_.empty(); });
            // Closing ends a worker only once the queue is empty, so every chunk already given is
            // computed.
            if (queue_.empty()) return;  // closing
            chunk = queue_.front();
            queue_.pop_front();
        }
        try {
            computer.compute(*chunk);
        } catch (...) {
            // The exception is kept in the chunk rather than ending the thread, so the chunk is
            // still marked done and its waiter can see the failure.
            chunk->failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            // done is set under the mutex so awaitDone's predicate cannot miss it; notify_all,
            // because waiters may be waiting on different chunks.
            chunk->done = true;
        }
        doneSignal_.notify_all();
    }
}

unsigned ComputingThreadCount(unsigned jobs) {
    if (jobs > 0) return jobs;
    cpu_set_t processors;
    // The affinity mask is preferred to hardware_concurrency; either count is raised to 1 when it
    // comes out as 0.
    if (sched_getaffinity(0, sizeof processors, &processors) == 0)
        return std::max(1u, static_cast<unsigned>(CPU_COUNT(&processors)));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace zodiara::cli
