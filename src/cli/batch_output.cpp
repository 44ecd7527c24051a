#include "batch_output.h"

#include <fmt/format.h>

#include <cctype>
#include <sstream>

#include "batch.h"
#include "csv/csv_writer.h"
#include "output.h"
#include "reading/dignity.h"
#include "reading/dignity_reading.h"

namespace zodiara::cli {
namespace {

std::string Number(double value) { return fmt::format("{}", value); }

constexpr std::size_t kFieldsPerBody = 6;

}  // namespace

std::vector<std::string> BatchCsvHeader() {
    std::vector<std::string> header = {"row", "name"};
    for (const Body body : kBodies) {
        std::string prefix(BodyName(body));
        prefix[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(prefix[0])));
        for (const char* what : {"_position", "_sign", "_longitude", "_dignity", "_house", "_score"})
            header.push_back(prefix + what);
    }
    header.emplace_back("error");
    return header;
}

std::vector<std::string> BatchCsvRecord(std::size_t row, const ChartState& state, const ChartDetails& details) {
    std::vector<std::string> fields;
    fields.reserve(3 + kBodyCount * kFieldsPerBody);
    fields.push_back(std::to_string(row));
    fields.push_back(CsvTextCell(state.birth.Name));
    for (const Body body : kBodies) {
        const std::string& position = state.result.BodyPositions[body];
        fields.push_back(position);
        fields.emplace_back(SignOfPosition(position));
        fields.push_back(Number(state.Longitude(body)));
        fields.push_back(std::string(DignityName(state.reading.BodyDignity[body])));
        fields.push_back(details.house[body] != 0 ? std::to_string(details.house[body]) : std::string());
        const auto& dignities = details.dignities[body].dignities;
        fields.push_back(dignities ? std::to_string(dignities->score) : std::string());
    }
    fields.emplace_back();
    return fields;
}

std::vector<std::string> BatchCsvErrorRecord(std::size_t row, std::string_view name, std::string_view error) {
    std::vector<std::string> fields(3 + kBodyCount * kFieldsPerBody);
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
