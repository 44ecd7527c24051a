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

// One record: the fields joined by commas, ended by "\n".
void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields);

}  // namespace zodiara
