#pragma once
// Comma-separated values (RFC 4180) read record by record from a stream: quoted fields,
// doubled quotes, line breaks inside quotes, CRLF, LF or CR line ends, and a header row that
// names the columns. Memory stays flat for any input: one record of at most kMaxCsvRecordBytes
// is held at a time, and a line that does not end within kMaxCsvLineBytes ends the reading.
//
// A record that cannot be read is refused on its own and reading goes on: after a record on
// one line, with the next line; after a quoted field that opens a record spanning lines and
// runs past the limit, is never closed or is malformed further on, with the line after the
// one where the record began.

#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace zodiara {

// The most bytes one record may span, line ends included.
inline constexpr std::size_t kMaxCsvRecordBytes = 64 * 1024;
// The most bytes read in search of a line end; input that runs on further without one is not
// text in lines, and reading ends there.
inline constexpr std::size_t kMaxCsvLineBytes = 1024 * 1024;

// Why reading ended before the end of the input.
enum class CsvStop {
    None,
    NotText,      // a line without an end within kMaxCsvLineBytes
    ReadFailure,  // the input could not be read
};

class CsvReader {
public:
    // Reads the header row. Fails when the input has no header, when the header is malformed
    // or names a column twice (names compared without surrounding blanks and ASCII case), or
    // when the input cannot be read. A UTF-8 byte order mark before the header is skipped.
    static Result<std::unique_ptr<CsvReader>> Open(std::istream& in);

    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    const std::vector<std::string>& header() const { return header_; }

    // Position of the column whose header is `name`, compared without surrounding blanks and
    // without regard to ASCII case; nothing when the header has no such column.
    std::optional<std::size_t> column(std::string_view name) const;

    // The next record into `fields`: true, or false at the end of the input or once reading
    // has stopped (see stop()). A record that cannot be read is refused with an Error that
    // says why, beginning with its line ("line 12: ..."), and reading goes on with the next
    // call. Blank lines are skipped. A record with more or fewer fields than the header is
    // refused too (the fields read are still given), and so is the record whose line does not
    // end, the last before the end.
    Result<bool> next(std::vector<std::string>& fields);

    // The record last given or refused: its row, counted from 1 after the header, and the
    // line of the input where it began.
    std::size_t row() const { return row_; }
    std::size_t line() const { return recordLine_; }

    // After End: whether the input ended, or why reading stopped, with a message.
    CsvStop stop() const { return stop_; }
    const std::string& stopMessage() const { return stopMessage_; }

    // Whether the next record can be begun without waiting for more input (for input that
    // arrives slowly, as from a pipe).
    bool readyWithoutWaiting() const;

private:
    struct Parser;
    enum class LineRead { Line, End, Stopped };
    enum class CsvNext { Record, Refused, End };

    explicit CsvReader(std::istream& in);
    Status readHeader();
    CsvNext step(std::vector<std::string>& fields);
    LineRead readLine(std::string& line);
    CsvNext refuse(std::string why);
    void stopWith(CsvStop stop, std::string message);

    std::istream& in_;
    std::unique_ptr<Parser> parser_;
    std::vector<std::string> header_;
    std::unique_ptr<char[]> readBuffer_;  // input read but not yet cut into lines
    std::size_t pendingSize_ = 0;  // bytes of it read
    std::size_t pendingAt_ = 0;    // of the next byte to cut
    std::string replay_;           // lines to read again before the input, after a refusal
    std::size_t replayAt_ = 0;
    std::string line_;             // the line being parsed
    std::string spanned_;          // lines after the first of the record being read
    std::size_t nextLine_ = 1;     // the number of the next line to be read
    std::size_t row_ = 0;
    std::size_t recordLine_ = 0;
    std::string refusal_;
    CsvStop stop_ = CsvStop::None;
    std::string stopMessage_;
    bool ended_ = false;
};

}  // namespace zodiara
