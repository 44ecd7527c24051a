#pragma once
// A batch's rows: read from the CSV into chunks, then computed into their output lines and
// messages. The threads meet once per chunk, not once per row.

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "batch.h"
#include "batch_columns.h"
#include "birth_options.h"
#include "csv/csv_reader.h"
#include "reading/reading_sink.h"
#include "run/chart_state.h"

namespace zodiara::cli {

inline constexpr std::size_t kChunkRows = 128;

// One row as read: its birth ready for the run, or why it was refused before the run.
struct RowInput {
    std::size_t row = 0;  // counted from 1 after the header
    std::string name;
    std::vector<std::string> cells;  // the input columns' cells, for the CSV output (InputCells)
    std::optional<BirthRequest> request;
    std::string refusal;  // set when there is no request
    std::vector<std::string> notes;  // messages about the row that do not refuse it
};

// A chunk of rows and, once computed, their output and messages in row order.
struct Chunk {
    std::vector<RowInput> rows;
    bool cutShort = false;  // handed on before it was full, as the input paused
    std::string out;
    std::string err;
    bool refused = false;
    std::exception_ptr failure;  // an unexpected exception in the computing thread
    bool done = false;           // guarded by the pool's mutex
};

// What a batch needs from its options and header to read and to compute rows.
struct BatchSetup {
    const BatchOptions& options;
    BatchColumns columns;
};

// Reads rows into chunks; the birth options are read and the place looked up here, on the
// reading thread, so that the atlas is used from one thread only.
class RowReader {
public:
    RowReader(CsvReader& reader, const BatchSetup& setup, const AtlasSource& atlas)
        : reader_(reader), setup_(setup), atlas_(atlas) {}

    // Fills the chunk with up to kChunkRows rows, and hands it on earlier (cutShort) when the
    // input pauses after a row. Returns false once the input has ended or reading has stopped
    // (see CsvReader::stop); the chunk may still hold rows.
    bool fill(Chunk& chunk);

    // Whether a row can be read without waiting for the input.
    bool readyWithoutWaiting() const { return reader_.readyWithoutWaiting(); }

private:
    void read(RowInput& input);

    CsvReader& reader_;
    const BatchSetup& setup_;
    const AtlasSource& atlas_;
    std::vector<std::string> fields_;
};

// Computes the rows of chunks: one per computing thread, each with its own chart state.
class RowComputer {
public:
    explicit RowComputer(const BatchSetup& setup) : setup_(setup) {}
    void compute(Chunk& chunk);

private:
    void compute(Chunk& chunk, const RowInput& input, const BirthRequest& request);
    void refuse(Chunk& chunk, const RowInput& input, const std::string& message);

    const BatchSetup& setup_;
    ChartState state_;
    RecordingSink recording_;
    NullSink discarding_;
};

// The message line of a row on standard error: "zodiara-cli: row N: ...", on one line, with
// control characters shown escaped.
std::string RowMessage(std::size_t row, std::string_view message);

}  // namespace zodiara::cli
