#pragma once
// What a batch writes for each row: the CSV record of a birth or of a refused row, and the
// JSON line of a refused row (a birth's JSON line is the chart's, from output.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "run/chart_details.h"
#include "run/chart_state.h"

namespace zodiara::cli {

// One birth as a CSV record, in the columns of BatchCsvHeader. Text taken from the input is
// written so that a spreadsheet shows it rather than runs it (see CsvTextCell).
std::vector<std::string> BatchCsvRecord(std::size_t row, const ChartState& state, const Result<ChartDetails>& details);

// A refused row as a CSV record: its number, its name and the error, the other columns empty.
std::vector<std::string> BatchCsvErrorRecord(std::size_t row, std::string_view name, std::string_view error);

// {"row":N,"error":"..."} and a line end.
std::string BatchJsonErrorLine(std::size_t row, std::string_view error);

// The record as one line of CSV.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace zodiara::cli
