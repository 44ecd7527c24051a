#include "batch.h"

#include <fmt/format.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "csv/csv_reader.h"
#include "csv/csv_writer.h"
#include "output.h"
#include "reading/dignity.h"
#include "reading/dignity_reading.h"
#include "run/chart_details.h"
#include "run/chart_fields.h"

namespace zodiara::cli {
namespace {

enum Column { kName, kDate, kTime, kZone, kDst, kLat, kLon, kCity, kState, kCountry, kPlace, kColumnCount };
constexpr std::array<const char*, kColumnCount> kColumnNames = {
    "name", "date", "time", "zone", "dst", "lat", "lon", "city", "state", "country", "place"};

using Columns = std::array<std::optional<std::size_t>, kColumnCount>;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

Result<bool> DstOf(const std::string& cell) {
    for (const char* yes : {"1", "true", "yes", "y"})
        if (EqualsIgnoringCase(cell, yes)) return true;
    for (const char* no : {"", "0", "false", "no", "n"})
        if (EqualsIgnoringCase(cell, no)) return false;
    return Error{fmt::format("dst: expected true or false, not \"{}\"", cell)};
}

Result<BirthOptions> OptionsOf(const std::vector<std::string>& fields, const Columns& columns) {
    const auto cell = [&](Column c) -> std::optional<std::string> {
        if (!columns[c]) return std::nullopt;
        const std::string& value = fields[*columns[c]];
        if (value.empty()) return std::nullopt;
        return value;
    };
    BirthOptions o;
    o.name = cell(kName).value_or("");
    o.date = cell(kDate).value_or("");
    o.time = cell(kTime).value_or("");
    o.zone = cell(kZone);
    o.lat = cell(kLat);
    o.lon = cell(kLon);
    o.city = cell(kCity);
    o.state = cell(kState);
    o.country = cell(kCountry);
    o.place = cell(kPlace);
    const Result<bool> dst = DstOf(cell(kDst).value_or(""));
    if (!dst) return dst.error();
    o.dst = *dst;
    return o;
}

// One birth as a CSV record, in the columns of BatchCsvHeader.
std::vector<std::string> CsvRecord(std::size_t row, const ChartState& state, const Result<ChartDetails>& details) {
    std::vector<std::string> fields;
    fields.reserve(3 + kBodyCount * DataSetColumns().size());
    fields.push_back(std::to_string(row));
    fields.push_back(state.birth.Name);
    AppendDataSetCells(fields, {.state = state, .engine = {}, .zone = {}, .reading = nullptr, .details = &details});
    fields.emplace_back();
    return fields;
}

std::vector<std::string> CsvErrorRecord(std::size_t row, const std::string& name, const std::string& error) {
    std::vector<std::string> fields(3 + kBodyCount * DataSetColumns().size());
    fields.front() = std::to_string(row);
    fields[1] = name;
    fields.back() = error;
    return fields;
}

std::string JsonError(std::size_t row, const std::string& error) {
    return fmt::format("{{\"row\":{},\"error\":{}}}\n", row, JsonString(error));
}

// Rows done, the rate, and the time left when the input's size is known.
class Progress {
public:
    Progress(std::ostream& err, bool enabled, std::istream& in, std::uintmax_t bytes)
        : err_(err), in_(in), enabled_(enabled), bytes_(bytes), start_(Clock::now()), last_(start_) {}

    void update(std::size_t rows) {
        if (!enabled_) return;
        const auto now = Clock::now();
        const double elapsed = Seconds(now - start_);
        if (elapsed < 1.0 || Seconds(now - last_) < 0.25) return;
        last_ = now;
        const double rate = static_cast<double>(rows) / elapsed;
        std::string line = fmt::format("zodiara-cli: {} rows, {:.0f} rows/s", rows, rate);
        if (bytes_ > 0) {
            const auto at = in_.tellg();
            if (at > 0) {
                const double done = static_cast<double>(at) / static_cast<double>(bytes_);
                if (done > 0 && done <= 1) line += fmt::format(", about {:.0f} s left", elapsed / done - elapsed);
            }
        }
        err_ << '\r' << line << "\x1b[K" << std::flush;
        shown_ = true;
    }
    void finish() {
        if (shown_) err_ << "\r\x1b[K" << std::flush;
    }

private:
    using Clock = std::chrono::steady_clock;
    static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
    std::ostream& err_;
    std::istream& in_;
    bool enabled_;
    std::uintmax_t bytes_;
    Clock::time_point start_, last_;
    bool shown_ = false;
};

// Rows travel from the reader to the workers and on to the writer in chunks, so that the
// threads meet once per chunk, not once per row.
constexpr std::size_t kChunkRows = 128;

// One row as read: its birth ready for the run, or why it was refused before the run.
struct RowInput {
    std::size_t row = 0;
    std::string name;
    std::optional<cli::BirthRequest> request;
    std::string refusal;  // set when there is no request
};

// A chunk of rows and, once computed, their output and messages in row order.
struct Chunk {
    std::vector<RowInput> rows;
    std::string out;
    std::string err;
    bool refused = false;
    std::exception_ptr failure;  // an unexpected exception in the computing thread
    bool done = false;           // guarded by the pool's mutex
};

// What a batch needs from its options and header to read and to compute rows.
struct BatchSetup {
    const BatchOptions& options;
    Columns columns;
};

// Reads rows into a chunk; the birth options are read and the place looked up here, on the
// reading thread, so that the atlas is used from one thread only.
class RowReader {
public:
    RowReader(CsvReader& reader, const BatchSetup& setup, const AtlasSource& atlas)
        : reader_(reader), setup_(setup), atlas_(atlas) {}

    // Fills the chunk with up to kChunkRows rows. Returns false once the input has ended (the
    // chunk may still hold rows). A CsvError for input that stops being CSV or a read failure
    // propagates; the rows read before it are in the chunk.
    bool fill(Chunk& chunk) {
        while (chunk.rows.size() < kChunkRows) {
            RowInput input;
            bool more = false;
            try {
                more = reader_.next(fields_);
            } catch (const CsvWidthError& e) {
                input.row = ++row_;
                input.refusal = e.what();
                chunk.rows.push_back(std::move(input));
                continue;
            }
            if (!more) return false;
            input.row = ++row_;
            read(input);
            chunk.rows.push_back(std::move(input));
        }
        return true;
    }

    std::size_t rowsRead() const { return row_; }

private:
    void read(RowInput& input) {
        const Columns& columns = setup_.columns;
        const Result<BirthOptions> birth = OptionsOf(fields_, columns);
        if (!birth) {
            input.name = columns[kName] ? fields_[*columns[kName]] : "";
            input.refusal = birth.error().message;
            return;
        }
        input.name = birth->name;
        Result<BirthRequest> request = ToBirthRequest(*birth, atlas_, "");
        if (!request) {
            input.refusal = request.error().message;
            return;
        }
        input.request = std::move(*request);
    }

    CsvReader& reader_;
    const BatchSetup& setup_;
    const AtlasSource& atlas_;
    std::vector<std::string> fields_;
    std::size_t row_ = 0;
};

// Computes the rows of chunks: one per computing thread, each with its own chart state.
class RowComputer {
public:
    explicit RowComputer(const BatchSetup& setup) : setup_(setup) {}

    void compute(Chunk& chunk) {
        for (const RowInput& input : chunk.rows) {
            if (!input.request) {
                refuse(chunk, input, input.refusal);
                continue;
            }
            compute(chunk, input, *input.request);
        }
    }

private:
    void compute(Chunk& chunk, const RowInput& input, const BirthRequest& request) {
        const BatchOptions& options = setup_.options;
        if (!request.clock.note.empty())
            chunk.err += fmt::format("zodiara-cli: row {}: {}\n", input.row, request.clock.note);
        recording_ = RecordingSink();
        ReadingSink& sink = options.withReading ? static_cast<ReadingSink&>(recording_) : discarding_;
        if (const auto failure = RunBirth(request, state_, sink, options.engine)) {
            refuse(chunk, input, failure->message);
            return;
        }
        const Result<ChartDetails> details = ComputeChartDetails(state_, options.houses, options.engine);
        if (!details) {
            refuse(chunk, input, details.error().message);
            return;
        }
        if (options.format == BatchFormat::Csv) {
            chunk.out += CsvLine(CsvRecord(input.row, state_, details));
        } else {
            const ChartOutput chart{state_, recording_.runs(),
                                    options.engine == Engine::Precise ? "precise" : "defined", request.clock,
                                    &details};
            AppendJsonLine(chunk.out, chart, options.withReading);
        }
    }

    void refuse(Chunk& chunk, const RowInput& input, const std::string& message) {
        chunk.refused = true;
        chunk.err += fmt::format("zodiara-cli: row {}: {}\n", input.row, message);
        if (setup_.options.format == BatchFormat::Csv)
            chunk.out += CsvLine(CsvErrorRecord(input.row, input.name, message));
        else
            chunk.out += JsonError(input.row, message);
    }

    static std::string CsvLine(const std::vector<std::string>& fields) {
        std::ostringstream line;
        WriteCsvRecord(line, fields);
        return std::move(line).str();
    }

    const BatchSetup& setup_;
    ChartState state_;
    RecordingSink recording_;
    NullSink discarding_;
};

// Threads that compute chunks, each chunk by one thread; the chunks are handed back in the
// order they were given.
class ComputingThreads {
public:
    ComputingThreads(const BatchSetup& setup, unsigned count) {
        for (unsigned i = 0; i < count; ++i)
            threads_.emplace_back([this, &setup] { work(RowComputer(setup)); });
    }
    ~ComputingThreads() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        waiting_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }
    ComputingThreads(const ComputingThreads&) = delete;
    ComputingThreads& operator=(const ComputingThreads&) = delete;

    void give(Chunk& chunk) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(&chunk);
        }
        waiting_.notify_one();
    }

    void awaitDone(const Chunk& chunk) {
        std::unique_lock lock(mutex_);
        doneSignal_.wait(lock, [&] { return chunk.done; });
    }

private:
    void work(RowComputer computer) {
        while (true) {
            Chunk* chunk = nullptr;
            {
                std::unique_lock lock(mutex_);
                waiting_.wait(lock, [&] { return closing_ || !queue_.empty(); });
                if (queue_.empty()) return;  // closing
                chunk = queue_.front();
                queue_.pop_front();
            }
            try {
                computer.compute(*chunk);
            } catch (...) {
                chunk->failure = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex_);
                chunk->done = true;
            }
            doneSignal_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable waiting_;     // work to do, or closing
    std::condition_variable doneSignal_;  // a chunk is done
    std::deque<Chunk*> queue_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

// The processors this process may run on (as nproc counts them: a CPU affinity mask or a
// container's cpuset is respected).
unsigned ProcessorsAvailable() {
    cpu_set_t processors;
    if (sched_getaffinity(0, sizeof processors, &processors) == 0) return static_cast<unsigned>(CPU_COUNT(&processors));
    return std::thread::hardware_concurrency();
}

// Why the input ended before its end: the message for standard error and the exit status.
struct InputStop {
    int status = kBatchAllDone;
    std::string message;
};

InputStop StopOf(const CsvError& e) {
    return {kBatchSomeRefused, fmt::format("zodiara-cli: the batch is not CSV from line {}: {}\n", e.line, e.what())};
}

InputStop StopOf(const std::ios_base::failure& e) {
    return {kBatchReadOrWriteFailed, fmt::format("zodiara-cli: the batch could not be read: {}\n", e.what())};
}

unsigned ComputingThreadCount(unsigned jobs) {
    if (jobs > 0) return jobs;
    return std::max(1u, ProcessorsAvailable());
}

}  // namespace

std::vector<std::string> BatchCsvHeader() {
    std::vector<std::string> header = {"row", "name"};
    AppendDataSetHeader(header);
    header.emplace_back("error");
    return header;
}

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options,
             const AtlasSource& atlas) {
    const auto failedToWrite = [&] {
        err << "zodiara-cli: the results could not be written: " << std::strerror(errno) << '\n';
        return kBatchReadOrWriteFailed;
    };
    try {
        CsvReader reader(in);
        BatchSetup setup{options, {}};
        Columns& columns = setup.columns;
        for (std::size_t c = 0; c < kColumnCount; ++c) columns[c] = reader.column(kColumnNames[c]);
        for (const Column required : {kName, kDate, kTime})
            if (!columns[required]) {
                err << fmt::format("zodiara-cli: the batch has no \"{}\" column (its header names the columns: "
                                   "name,date,time,zone,dst,lat,lon,city,state,country,place)\n",
                                   kColumnNames[required]);
                return kBatchSomeRefused;
            }
        for (std::size_t position = 0; position < reader.header().size(); ++position) {
            const std::string& name = reader.header()[position];
            bool known = false;
            for (const auto& column : columns) known = known || column == position;
            if (!known) err << fmt::format("zodiara-cli: the column \"{}\" is not used\n", name);
        }

        if (options.format == BatchFormat::Csv) WriteCsvRecord(out, BatchCsvHeader());
        Progress progress(err, options.progress, in, options.inputBytes);
        RowReader rows(reader, setup, atlas);
        bool refused = false;
        InputStop stop;  // the input's end before its end, if it came

        // Writes a computed chunk; false when the output has failed.
        const auto write = [&](Chunk& chunk) {
            if (chunk.failure) std::rethrow_exception(chunk.failure);
            err << chunk.err;
            out.write(chunk.out.data(), static_cast<std::streamsize>(chunk.out.size()));
            refused = refused || chunk.refused;
            progress.update(chunk.rows.empty() ? 0 : chunk.rows.back().row);
            return static_cast<bool>(out);
        };
        // Reads the next chunk; `more` turns false once the input has ended or stopped being
        // readable.
        bool more = true;
        const auto read = [&](Chunk& chunk) {
            try {
                more = rows.fill(chunk);
            } catch (const CsvError& e) {
                stop = StopOf(e);
                more = false;
            } catch (const std::ios_base::failure& e) {
                stop = StopOf(e);
                more = false;
            }
        };

        const unsigned threadCount = ComputingThreadCount(options.jobs);
        if (threadCount == 1) {
            RowComputer computer(setup);
            while (more) {
                Chunk chunk;
                read(chunk);
                computer.compute(chunk);
                if (!write(chunk)) return failedToWrite();
            }
        } else {
            // Up to two chunks per thread in flight: the threads always have work, and memory
            // stays bounded however long the input.
            const std::size_t inFlight = 2 * static_cast<std::size_t>(threadCount);
            std::deque<Chunk> chunks;
            ComputingThreads threads(setup, threadCount);
            while (more || !chunks.empty()) {
                while (more && chunks.size() < inFlight) {
                    read(chunks.emplace_back());
                    threads.give(chunks.back());
                }
                threads.awaitDone(chunks.front());
                if (!write(chunks.front())) return failedToWrite();
                chunks.pop_front();
            }
        }
        progress.finish();
        out.flush();
        if (!out) return failedToWrite();
        if (stop.status != kBatchAllDone) {
            err << stop.message;
            return stop.status;
        }
        return refused ? kBatchSomeRefused : kBatchAllDone;
    } catch (const CsvError& e) {  // the header
        const InputStop stop = StopOf(e);
        err << stop.message;
        return stop.status;
    } catch (const std::ios_base::failure& e) {
        const InputStop stop = StopOf(e);
        err << stop.message;
        return stop.status;
    }
}

}  // namespace zodiara::cli
