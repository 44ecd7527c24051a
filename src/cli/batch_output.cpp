/*
 * Builds the output text of batch rows: the CSV header, the CSV record of a computed chart, the
 * CSV record of a refused row, and the JSON line of a refusal. CsvLine renders any record into a
 * string, so that a chunk can hold its output as text.
 */
#include "batch_output.h"

#include <fmt/format.h>

#include <cctype>
#include <sstream>

#include "batch.h"
#include "csv/csv_writer.h"
#include "output.h"
#include "reading/dignity.h"
#include "reading/dignity_reading.h"
#include "run/chart_fields.h"

namespace zodiara::cli {
namespace {

}  // namespace

std::vector<std::string> BatchCsvHeader() {
    std::vector<std::string> header = {"row", "name"};
    AppendDataSetHeader(header);
    header.emplace_back("error");
    return header;
}

// Fields in order: the row number, the quoted name, the data set's cells for the chart, and an
// empty error cell.
std::vector<std::string> BatchCsvRecord(std::size_t row, const ChartState& state, const Result<ChartDetails>& details) {
    std::vector<std::string> fields;
    fields.reserve(3 + kBodyCount * DataSetColumns().size());
    fields.push_back(std::to_string(row));
    fields.push_back(CsvTextCell(state.birth.Name));
    // No engine, zone or reading is passed; the cells come from the state and the details alone.
    AppendDataSetCells(fields, {.state = state, .engine = {}, .zone = {}, .reading = nullptr, .details = &details});
    fields.emplace_back();
    return fields;
}

std::vector<std::string> BatchCsvErrorRecord(std::size_t row, std::string_view name, std::string_view error) {
    // Every cell is empty except the row, the name and the error; the count matches the capacity
    // that BatchCsvRecord reserves.
    std::vector<std::string> fields(3 + kBodyCount * DataSetColumns().size());
    fields.front() = std::to_string(row);
    fields[1] = CsvTextCell(name);
    fields.back() = CsvTextCell(error);
    return fields;
}

std::string BatchJsonErrorLine(std::size_t row, std::string_view error) {
    // Doubled braces give literal braces, e.g. row 3 becomes {"row":3,"error":"..."} followed by a
    // newline.
    return fmt::format("{{\"row\":{},\"error\":{}}}\n", row, JsonString(error));
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::ostringstream line;
    WriteCsvRecord(line, fields);
    // Moving out of the stream hands over its buffer instead of copying it.
    return std::move(line).str();
}

}  // namespace zodiara::cli
