#pragma once
// Comma-separated values written so that any RFC 4180 reader gets the fields back.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zodiara {

// The field as it goes into a record: quoted, with its quotes doubled, when it holds a
// comma, a quote, a line break or blanks at either end; as it is otherwise.
std::string CsvField(std::string_view field);

// A text cell as a spreadsheet should show it: a text beginning with "=", "+", "-", "@", a
// tab or a carriage return, which a spreadsheet would take for a formula, gets a leading "'"
// (and shows as it was). For text only: numbers such as "-74.006" are written as they are.
std::string CsvTextCell(std::string_view text);

// One record: the fields joined by commas, ended by "\n".
void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields);

}  // namespace zodiara
