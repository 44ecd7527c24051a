/*
 * Finds where the header has each input column and turns a row's cells into a birth's options.
 * FindColumns runs once on the header, and its positions are then used by InputCells and
 * OptionsOfRow for every row. Names and cells are trimmed of spaces and tabs only, and comparisons
 * ignore case byte by byte.
 */
#include "batch_columns.h"

#include <fmt/format.h>

#include <string_view>

namespace zodiara::cli {
namespace {

// Indexed by BatchColumn, so this order must follow the enum's order.
constexpr std::array<const char*, kColumnCount> kColumnNames = {
    "name", "date", "time", "zone", "dst", "lat", "lon", "city", "state", "country", "place"};

// Sizes are compared first; each byte goes through unsigned char before tolower, because a
// negative char passed to tolower is undefined.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Only spaces and tabs are removed, e.g. " 1980-07-15\t" becomes "1980-07-15"; newlines and other
// blanks stay.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// An empty or absent dst cell is false; "Yes" is true; "2" is refused with the cell quoted in the
// message.
Result<bool> DstOf(std::string_view cell) {
    for (const char* yes : {"1", "true", "yes", "y"})
        if (EqualsIgnoringCase(cell, yes)) return true;
    for (const char* no : {"", "0", "false", "no", "n"})
        if (EqualsIgnoringCase(cell, no)) return false;
    return Error{fmt::format("dst: expected true or false, not \"{}\"", cell)};
}

}  // namespace

const char* ColumnName(BatchColumn column) { return kColumnNames[column]; }

ColumnsOfHeader FindColumns(const CsvReader& reader) {
    const std::vector<std::string>& header = reader.header();
    BatchColumns columns;
    // A column the header lacks stays empty here.
    for (int c = 0; c < kColumnCount; ++c) columns[c] = reader.column(kColumnNames[c]);
    ColumnsOfHeader found{columns, std::nullopt, {}};
    // Only name, date and time are required, and only the first one missing is reported; the
    // unused-column notes are then not produced.
    for (const BatchColumn required : {kName, kDate, kTime})
        if (!columns[required]) {
            found.missing = fmt::format("the batch has no \"{}\" column (its header names the columns: "
                                        "name,date,time,zone,dst,lat,lon,city,state,country,place)",
                                        kColumnNames[required]);
            return found;
        }
    // Each header position that no input column claims gets one note; the size check keeps a
    // position past the header's end from indexing out of range.
    std::vector<bool> used(header.size(), false);
    for (const auto& column : columns)
        if (column && *column < used.size()) used[*column] = true;
    for (std::size_t position = 0; position < header.size(); ++position)
        if (!used[position]) found.unused.push_back(fmt::format("the column \"{}\" is not used", header[position]));
    return found;
}

std::vector<std::string> InputCells(const std::vector<std::string>& cells, const BatchColumns& columns) {
    std::vector<std::string> input(kColumnCount);
    for (int c = 0; c < kColumnCount; ++c)
        if (columns[c] && *columns[c] < cells.size()) input[c] = Trimmed(cells[*columns[c]]);
    return input;
}

Result<BirthOptions> OptionsOfRow(const std::vector<std::string>& cells, const BatchColumns& columns) {
    const auto cell = [&](BatchColumn c) -> std::optional<std::string> {
        // A column the header lacks, a row too short to reach it, and a blank cell all give
        // nullopt, so that option stays unset rather than empty.
        if (!columns[c] || *columns[c] >= cells.size()) return std::nullopt;
        const std::string_view value = Trimmed(cells[*columns[c]]);
        if (value.empty()) return std::nullopt;
        return std::string(value);
    };
    BirthOptions o;
    // Name, date and time get an empty string when absent; this function does not refuse a row for
    // that.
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
    // An absent dst cell reaches DstOf as "" and so counts as false.
    const Result<bool> dst = DstOf(cell(kDst).value_or(""));
    if (!dst) return dst.error();
    o.dst = *dst;
    return o;
}

}  // namespace zodiara::cli
