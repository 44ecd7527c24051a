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

std::vector<std::string> BatchCsvHeader(bool withJudgement) {
    std::vector<std::string> header = {"row", "name"};
    AppendDataSetHeader(header, withJudgement);
    header.emplace_back("error");
    return header;
}

std::vector<std::string> BatchCsvRecord(std::size_t row, const ChartState& state, const Result<ChartDetails>& details,
                                        bool withJudgement) {
    std::vector<std::string> fields;
    fields.reserve(3 + DataSetColumnCount(withJudgement));
    fields.push_back(std::to_string(row));
    fields.push_back(CsvTextCell(state.birth.Name));
    AppendDataSetCells(fields, {.state = state,
                                .engine = {},
                                .zone = {},
                                .reading = nullptr,
                                .details = &details,
                                .withJudgement = withJudgement});
    fields.emplace_back();
    return fields;
}

std::vector<std::string> BatchCsvErrorRecord(std::size_t row, std::string_view name, std::string_view error,
                                             bool withJudgement) {
    std::vector<std::string> fields(3 + DataSetColumnCount(withJudgement));
    fields.front() = std::to_string(row);
    fields[1] = CsvTextCell(name);
    fields.back() = CsvTextCell(error);
    return fields;
}

std::string BatchJsonErrorLine(std::size_t row, std::string_view error) {
    return fmt::format("{{\"row\":{},\"error\":{}}}\n", row, JsonString(error));
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::ostringstream line;
    WriteCsvRecord(line, fields);
    return std::move(line).str();
}

}  // namespace zodiara::cli
