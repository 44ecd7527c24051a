#include "csv/csv_reader.h"

#include <csv.h>
#include <fmt/format.h>

#include <algorithm>

namespace zodiara {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// Blanks belong to the fields, as RFC 4180 has it: nothing counts as a space to trim.
int NoSpace(unsigned char) { return 0; }

}  // namespace

// The state of the CSV library's parser and of the record it is building.
struct CsvReader::Parser {
    csv_parser parser{};
    std::vector<std::string> fields;  // of the record being read
    std::size_t line = 1;             // line of the input being fed
    std::size_t recordLine = 1;       // line where the record being read began
    bool awaitingRecord = true;       // no byte of the next record has been fed yet
    bool lastWasCr = false;           // the previous byte ended a line with CR
    std::deque<Record>* ready = nullptr;

    // The parser frees its buffer itself, also when the reader's constructor throws.
    Parser() {
        if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
        csv_set_space_func(&parser, NoSpace);
    }
    ~Parser() { csv_free(&parser); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    static void OnField(void* text, std::size_t length, void* self) {
        auto& p = *static_cast<Parser*>(self);
        p.fields.emplace_back(text ? static_cast<const char*>(text) : "", text ? length : 0);
    }
    static void OnRecordEnd(int, void* self) {
        auto& p = *static_cast<Parser*>(self);
        p.ready->push_back(Record{std::move(p.fields), p.recordLine});
        p.fields.clear();
        p.awaitingRecord = true;
    }
};

CsvReader::CsvReader(std::istream& in) : in_(in), parser_(std::make_unique<Parser>()) {
    parser_->ready = &ready_;

    if (!fill()) throw CsvError("the input is empty: expected a header row naming the columns", 1, 0, 1);
    header_ = std::move(ready_.front().fields);
    ready_.pop_front();
    row_ = 1;
    if (!header_.empty() && header_.front().starts_with(kByteOrderMark))
        header_.front().erase(0, kByteOrderMark.size());
    for (std::size_t i = 0; i < header_.size(); ++i) {
        if (Trimmed(header_[i]).empty())
            throw CsvError(fmt::format("row 1, column {}: the header names no column", i + 1), 1, i + 1, 1);
        for (std::size_t j = 0; j < i; ++j) {
            if (EqualIgnoringAsciiCase(Trimmed(header_[i]), Trimmed(header_[j])))
                throw CsvError(fmt::format("row 1, column {}: the header names column \"{}\" twice", i + 1,
                                           Trimmed(header_[i])),
                               1, i + 1, 1);
        }
    }
}

CsvReader::~CsvReader() = default;

std::optional<std::size_t> CsvReader::column(std::string_view name) const {
    for (std::size_t i = 0; i < header_.size(); ++i)
        if (EqualIgnoringAsciiCase(Trimmed(header_[i]), Trimmed(name))) return i;
    return std::nullopt;
}

void CsvReader::fail(const std::string& what) {
    ended_ = true;
    ready_.clear();
    const std::size_t row = row_ + 1;
    const std::size_t column = parser_->fields.size() + 1;
    throw CsvError(fmt::format("line {} (row {}, column {}): {}", parser_->line, row, column, what), row,
                   column, parser_->line);
}

bool CsvReader::fill() {
    Parser& p = *parser_;
    // Feeds the input one line at a time (a bare CR ends a line too), so that records and
    // faults know their line, and stops as soon as a record is complete, so that a fault is
    // reported with its record.
    while (ready_.empty() && !ended_) {
        if (position_ == buffer_.size()) {
            // A line at a time: a record is given as soon as its line arrives, even from a
            // pipe whose writer is slow.
            buffer_.clear();
            position_ = 0;
            if (!std::getline(in_, buffer_)) {
                ended_ = true;
                if (in_.bad()) throw std::ios_base::failure("the input could not be read");
                if (csv_fini(&p.parser, Parser::OnField, Parser::OnRecordEnd, &p) != 0 ||
                    csv_error(&p.parser) == CSV_EPARSE) {
                    p.line = p.recordLine;
                    fail("a quoted field is never closed (its closing quote is missing)");
                }
                break;
            }
            if (!in_.eof()) buffer_ += '\n';
            if (buffer_.empty()) continue;
        }
        std::size_t end = position_;
        while (end < buffer_.size() && !IsLineEnd(buffer_[end])) ++end;
        if (end < buffer_.size()) ++end;  // the line end goes with its line
        const std::string_view piece(buffer_.data() + position_, end - position_);
        position_ = end;
        if (p.awaitingRecord && !IsLineEnd(piece.front())) {
            p.recordLine = p.line;
            p.awaitingRecord = false;
        }
        // A CR followed by LF ends one line.
        if (p.lastWasCr && piece.front() == '\n') --p.line;
        const std::size_t parsed =
            csv_parse(&p.parser, piece.data(), piece.size(), Parser::OnField, Parser::OnRecordEnd, &p);
        if (parsed < piece.size()) {
            if (csv_error(&p.parser) == CSV_ENOMEM) throw std::bad_alloc();
            fail(piece[parsed] == '"' ? "a quote inside a field that does not begin with one "
                                        "(quote the whole field and double the quotes in it)"
                                      : "text after the closing quote of a field");
        }
        if (IsLineEnd(piece.back())) ++p.line;
        p.lastWasCr = piece.back() == '\r';
    }
    return !ready_.empty();
}

bool CsvReader::next(std::vector<std::string>& fields) {
    if (!fill()) return false;
    Record record = std::move(ready_.front());
    ready_.pop_front();
    ++row_;
    recordLine_ = record.line;
    fields = std::move(record.fields);
    if (fields.size() != header_.size())
        throw CsvWidthError(fmt::format("line {} (row {}): {} fields where the header has {}", recordLine_, row_,
                                        fields.size(), header_.size()),
                            row_, 0, recordLine_);
    return true;
}

}  // namespace zodiara
