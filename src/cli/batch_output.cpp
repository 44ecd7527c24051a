#include "batch_output.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "batch.h"
#include "batch_columns.h"
#include "csv/csv_writer.h"
#include "output.h"
#include "reading/dignity.h"
#include "reading/dignity_reading.h"
#include "run/chart_fields.h"

namespace zodiara::cli {
namespace {

// The row's number and its input cells, guarded against spreadsheet formulas.
std::vector<std::string> RecordStart(std::size_t row, const std::vector<std::string>& input, bool withJudgement) {
    std::vector<std::string> fields;
    fields.reserve(2 + kColumnCount + DataSetColumnCount(withJudgement));
    fields.push_back(std::to_string(row));
    for (int c = 0; c < kColumnCount; ++c)
        fields.push_back(static_cast<std::size_t>(c) < input.size() ? CsvTextCell(input[c]) : std::string());
    return fields;
}

}  // namespace

std::vector<std::string> BatchCsvHeader(bool withJudgement) {
    std::vector<std::string> header = {"row"};
    for (int c = 0; c < kColumnCount; ++c) header.emplace_back(ColumnName(static_cast<BatchColumn>(c)));
    AppendDataSetHeader(header, withJudgement);
    header.emplace_back("error");
    return header;
}

std::string BatchCsvColumnsText() {
    const std::vector<std::string> header = BatchCsvHeader();
    const auto lower = [](std::string_view name) {
        std::string text(name);
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    std::vector<std::string> chart, bodies, after, names;
    for (const Body body : kBodies) names.push_back(lower(BodyName(body)));
    for (const std::string& column : header) {
        const auto underscore = column.find('_');
        const bool ofBody = underscore != std::string::npos &&
                            std::find(names.begin(), names.end(), column.substr(0, underscore)) != names.end();
        if (!ofBody) {
            (bodies.empty() ? chart : after).push_back(column);
        } else if (column.starts_with(names.front() + "_")) {
            bodies.push_back("<body>" + column.substr(underscore));
        }
    }
    const auto list = [](const std::vector<std::string>& columns) {
        std::string text;
        for (const std::string& column : columns) text += (text.empty() ? "" : ", ") + column;
        return text;
    };
    // "row", the input's columns, then the chart's own before the bodies.
    const auto inputEnd = chart.begin() + 1 + kColumnCount;
    const std::string text = fmt::format(
        "The columns of --batch ... --format csv: {}; the row's input cells as given (empty where it has "
        "none): {}; then {}; for each body ({}): {}; then {}. An empty cell is a value the chart does "
        "not have.",
        chart.front(), list({chart.begin() + 1, inputEnd}), list({inputEnd, chart.end()}), list(names),
        list(bodies), list(after));
    // Wrapped at blanks.
    std::string wrapped, line;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find(' ', from);
        if (end == std::string::npos) end = text.size();
        const std::string_view word(text.data() + from, end - from);
        if (!line.empty() && line.size() + 1 + word.size() > 80) {
            wrapped += line + '\n';
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        from = end + 1;
    }
    return wrapped + line;
}

std::vector<std::string> BatchCsvRecord(std::size_t row, const std::vector<std::string>& input, const ChartState& state,
                                        const Result<ChartDetails>& details, bool withJudgement) {
    std::vector<std::string> fields = RecordStart(row, input, withJudgement);
    AppendDataSetCells(fields, {.state = state,
                                .engine = {},
                                .zone = {},
                                .reading = nullptr,
                                .details = &details,
                                .withJudgement = withJudgement});
    fields.emplace_back();
    return fields;
}

std::vector<std::string> BatchCsvErrorRecord(std::size_t row, const std::vector<std::string>& input,
                                             std::string_view error, bool withJudgement) {
    std::vector<std::string> fields = RecordStart(row, input, withJudgement);
    fields.resize(fields.size() + DataSetColumnCount(withJudgement));
    fields.push_back(CsvTextCell(error));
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
