/*
 * Turns fields into CSV text: CsvField quotes a field only when it holds a comma, quote or line
 * break or has a blank at either end, and WriteCsvRecord passes each field through CsvField and
 * joins them into one record ended by a line feed.
 */
#include "csv/csv_writer.h"

namespace zodiara {

std::string CsvField(std::string_view field) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const bool quote = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!field.empty() && (blank(field.front()) || blank(field.back())));
    if (!quote) return std::string(field);
    std::string out;
    out.reserve(field.size() + 2);
    out += '"';
    for (const char c : field) {
        // Each quote is doubled inside the surrounding quotes: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string CsvTextCell(std::string_view text) {
    // Only the first character is checked: "-5" becomes "'-5", while "a-b" is left as it is.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        return "'" + std::string(text);
    return std::string(text);
}

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields) {
    // A lone empty field would make a blank line, which readers skip.
    if (fields.size() == 1 && fields.front().empty()) {
        out << "\"\"\n";
        return;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out << ',';
        out << CsvField(fields[i]);
    }
    out << '\n';
}

}  // namespace zodiara
