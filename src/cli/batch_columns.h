#pragma once
// The input columns of a batch: which column of the header holds which value of a birth, and
// a row's cells made into the birth's options.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "birth_options.h"
#include "csv/csv_reader.h"
#include "result.h"

namespace zodiara::cli {

enum BatchColumn { kName, kDate, kTime, kZone, kDst, kLat, kLon, kCity, kState, kCountry, kPlace, kColumnCount };

// The position of each input column in the header, where the header has it.
using BatchColumns = std::array<std::optional<std::size_t>, kColumnCount>;

// The columns of the reader's header, found by name without regard to case or surrounding
// blanks, and the messages for the header: the first required column it lacks (an error), or
// the columns it has that are not used (notes).
struct ColumnsOfHeader {
    BatchColumns columns;
    std::optional<std::string> missing;  // "the batch has no \"date\" column (...)"
    std::vector<std::string> unused;     // "the column \"notes\" is not used"
};
ColumnsOfHeader FindColumns(const CsvReader& reader);

// The name of an input column as the header spells it ("name", "date", ...).
const char* ColumnName(BatchColumn column);

// The birth's options from a row's cells: each value trimmed of blanks as header names are,
// an empty cell taken as absent. Refused only for a "dst" cell that is not true or false.
Result<BirthOptions> OptionsOfRow(const std::vector<std::string>& cells, const BatchColumns& columns);

// A row's cell of each input column (name .. place), trimmed as OptionsOfRow takes them; empty
// where the header or the row has no such column. The CSV output repeats them.
std::vector<std::string> InputCells(const std::vector<std::string>& cells, const BatchColumns& columns);

}  // namespace zodiara::cli
