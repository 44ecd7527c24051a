#pragma once
// Comma-separated values (RFC 4180) read record by record from a stream: quoted fields,
// doubled quotes, line breaks inside quotes, CRLF or LF line ends, and a header row that
// names the columns. Memory stays flat however long the input: one line of input and the
// record being read are held at a time.

#include <deque>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zodiara {

// Input that is not CSV, or a record that does not fit the header. `row` counts records
// with the header as row 1; `column` counts fields from 1 (0 when the record as a whole is
// at fault); `line` is the line of the input where the fault was found.
class CsvError : public std::runtime_error {
public:
    CsvError(const std::string& message, std::size_t row, std::size_t column, std::size_t line)
        : std::runtime_error(message), row(row), column(column), line(line) {}
    std::size_t row;
    std::size_t column;
    std::size_t line;
};

// A record whose number of fields differs from the header's. The record has been read in
// full, so reading can go on with the next one.
class CsvWidthError : public CsvError {
public:
    using CsvError::CsvError;
};

class CsvReader {
public:
    // Reads the header row. Throws CsvError when the input has no header, when the header is
    // malformed or names a column twice, and std::ios_base::failure on a read failure.
    // A UTF-8 byte order mark before the header is skipped.
    explicit CsvReader(std::istream& in);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    const std::vector<std::string>& header() const { return header_; }

    // Position of the column whose header is `name`, compared without surrounding blanks and
    // without regard to ASCII case; nothing when the header has no such column.
    std::optional<std::size_t> column(std::string_view name) const;

    // The next record's fields, false at the end of the input. Blank lines are skipped.
    // Throws CsvWidthError for a record with more or fewer fields than the header (reading
    // may go on), CsvError for malformed input such as a quote that is never closed or text
    // after a closing quote (reading ends: later calls return false), and
    // std::ios_base::failure on a read failure.
    bool next(std::vector<std::string>& fields);

    // The record last returned by next() (or refused by CsvWidthError): its row number with
    // the header as row 1, and the line of the input where it began.
    std::size_t row() const { return row_; }
    std::size_t line() const { return recordLine_; }

private:
    struct Record {
        std::vector<std::string> fields;
        std::size_t line = 0;
    };
    struct Parser;

    bool fill();  // parses input until a record is complete or the input ends
    void fail(const std::string& what);

    std::istream& in_;
    std::unique_ptr<Parser> parser_;
    std::deque<Record> ready_;
    std::vector<std::string> header_;
    std::string buffer_;        // the line of input being parsed
    std::size_t position_ = 0;  // of the next byte of the line to parse
    std::size_t row_ = 0;
    std::size_t recordLine_ = 0;
    bool ended_ = false;
};

}  // namespace zodiara
