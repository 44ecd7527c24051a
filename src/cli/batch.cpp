/*
 * Runs a batch from start to end: the CSV reader and its header's columns are checked first, the
 * CSV header is written when that is the format, and then rows are read a chunk at a time,
 * computed either on the calling thread or on a group of threads, and handed to ChunkWriter
 * strictly in input order. ChunkWriter is the only place output and row messages are written. It
 * also moves the progress line on and marks refused rows in the shared BatchStatus, whose status()
 * is the value returned on every path.
 */
#include "batch.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <string>

#include "batch_columns.h"
#include "batch_output.h"
#include "batch_progress.h"
#include "batch_rows.h"
#include "batch_threads.h"
#include "csv/csv_reader.h"
#include "csv/csv_writer.h"
#include "safe_text.h"

namespace zodiara::cli {
namespace {

// Writes the messages and results of computed chunks, keeping the progress line out of the
// way of the messages.
class ChunkWriter {
public:
    // Holds references only, so the streams, the progress line and the status must outlive the
    // writer; RunBatch keeps all four on its own stack for the whole run.
    ChunkWriter(std::ostream& out, std::ostream& err, BatchProgress& progress, BatchStatus& status)
        : out_(out), err_(err), progress_(progress), status_(status) {}

    // False when the output has failed.
    bool write(Chunk& chunk) {
        // An exception caught while the chunk was computed is rethrown here, on the writing
        // thread, so it leaves RunBatch instead of being lost on a computing thread.
        if (chunk.failure) std::rethrow_exception(chunk.failure);
        // The progress line is cleared first so that a row's message starts on a line of its own
        // rather than after the progress text.
        if (!chunk.err.empty()) {
            progress_.clear();
            err_ << chunk.err << std::flush;
        }
        out_.write(chunk.out.data(), static_cast<std::streamsize>(chunk.out.size()));
        // The status is marked once for a chunk that holds any refused row, not once per row.
        if (chunk.refused) status_.rowRefused();
        // Progress moves to the number of the chunk's last row; an empty chunk reports row 0.
        progress_.update(chunk.rows.empty() ? 0 : chunk.rows.back().row);
        // The stream's state is tested right after the write, so errno still describes the failure
        // when failedToWrite reads it.
        return static_cast<bool>(out_);
    }
    // Everything written so far reaches its reader: before the input is waited for.
    bool flush() {
        out_.flush();
        return static_cast<bool>(out_);
    }

private:
    std::ostream& out_;
    std::ostream& err_;
    BatchProgress& progress_;
    BatchStatus& status_;
};

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options,
             const AtlasSource& atlas) {
    BatchStatus status;
    // Every message gets the program's prefix and goes through Printable before it reaches err.
    const auto say = [&](const std::string& message) { err << "zodiara-cli: " << Printable(message) << '\n'; };
    // Reads errno at once, so it must be called straight after the failed write or flush.
    const auto failedToWrite = [&] {
        say(std::string("the results could not be written: ") + std::strerror(errno));
        status.readOrWriteFailed();
        return status.status();
    };

    Result<std::unique_ptr<CsvReader>> opened = CsvReader::Open(in);
    if (!opened) {
        say("the batch's header row cannot be used: " + opened.error().message);
        // A header that cannot be opened because the stream itself broke is recorded as a read
        // failure as well.
        if (in.bad()) status.readOrWriteFailed();
        status.headerUnusable();
        return status.status();
    }
    CsvReader& reader = **opened;
    const ColumnsOfHeader found = FindColumns(reader);
    if (found.missing) {
        say(*found.missing);
        status.headerUnusable();
        return status.status();
    }
    // Notes on unused columns do not stop the run.
    for (const std::string& note : found.unused) say(note);
    BatchSetup setup{options, found.columns};

    // Only CSV output has a header row; JSON Lines starts directly with the first result.
    if (options.format == BatchFormat::Csv) WriteCsvRecord(out, BatchCsvHeader(options.judgement));
    BatchProgress progress(err, options.progress, in, options.inputBytes);
    ChunkWriter writer(out, err, progress, status);
    RowReader rows(reader, setup, atlas);
    bool more = true;
    // more turns false once the reader has no rows left; the chunk filled on that last call is
    // still computed and written.
    const auto read = [&](Chunk& chunk) { more = rows.fill(chunk); };

    const unsigned threadCount = ComputingThreadCount(options.jobs);
    // With one thread each chunk is read, computed and written in turn, with no queue.
    if (threadCount == 1) {
        RowComputer computer(setup);
        while (more) {
            // Before a read that would block, everything finished is flushed, so whoever reads the
            // output gets each result while the input pauses.
            if (!rows.readyWithoutWaiting() && !writer.flush()) return failedToWrite();
            Chunk chunk;
            read(chunk);
            computer.compute(chunk);
            if (!writer.write(chunk)) return failedToWrite();
        }
    } else {
        // Up to two chunks per thread in flight: the threads always have work, and memory
        // stays bounded however long the input. When the input pauses, every chunk read is
        // computed and written before it is waited for.
        const std::size_t inFlight = 2 * static_cast<std::size_t>(threadCount);
        // The deque's front is always the oldest chunk still unwritten.
        std::deque<Chunk> chunks;
        ComputingThreads threads(setup, threadCount);
        const auto writeFront = [&] {
            // Waits until the threads finish the front chunk; writing only the front keeps input
            // order even when later chunks finish first.
            threads.awaitDone(chunks.front());
            const bool written = writer.write(chunks.front());
            chunks.pop_front();
            return written;
        };
        while (more || !chunks.empty()) {
            bool paused = false;
            // Fills up to inFlight chunks, e.g. 8 with 4 threads; before a read that would block,
            // every queued chunk is written and flushed.
            while (more && chunks.size() < inFlight && !paused) {
                if (!rows.readyWithoutWaiting()) {
                    while (!chunks.empty())
                        if (!writeFront()) return failedToWrite();
                    if (!writer.flush()) return failedToWrite();
                }
                read(chunks.emplace_back());
                threads.give(chunks.back());
                // A chunk cut short ends the filling; all queued chunks are then written and
                // flushed below.
                paused = chunks.back().cutShort;
            }
            // One chunk is written per pass, which frees room for one more read.
            if (!chunks.empty() && !writeFront()) return failedToWrite();
            if (paused) {
                while (!chunks.empty())
                    if (!writeFront()) return failedToWrite();
                if (!writer.flush()) return failedToWrite();
            }
        }
    }
    progress.clear();
    if (!writer.flush()) return failedToWrite();
    // The reader's stop is reported only after every row has been written; a read failure and
    // other stops get different wording.
    if (reader.stop() != CsvStop::None) {
        say(reader.stop() == CsvStop::ReadFailure ? "the batch could not be read: " + reader.stopMessage()
                                                   : "the batch stops: " + reader.stopMessage());
        status.inputStopped(reader.stop());
    }
    return status.status();
}

}  // namespace zodiara::cli
