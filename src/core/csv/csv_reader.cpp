#include "csv/csv_reader.h"

#include <csv.h>
#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

namespace zodiara {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Input is taken up to a line feed, or this many bytes of a longer line, at a time.
constexpr std::size_t kReadBytes = 64 * 1024;

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view name) {
    std::string folded(Trimmed(name));
    std::transform(folded.begin(), folded.end(), folded.begin(), LowerAscii);
    return folded;
}

bool IsOnlyLineEnd(std::string_view line) { return line.find_first_not_of("\r\n") == std::string_view::npos; }

// Blanks belong to the fields, as RFC 4180 has it: nothing counts as a space to trim.
int NoSpace(unsigned char) { return 0; }

}  // namespace

// The CSV library's parser and the record it is building.
struct CsvReader::Parser {
    csv_parser parser{};
    bool initialised = false;
    std::vector<std::string>* fields = nullptr;  // of the record being read
    bool recordEnded = false;
    bool inRecord = false;      // a byte of a record has been fed and its end not yet seen
    std::size_t recordBytes = 0;

    Parser() = default;
    ~Parser() {
        if (initialised) csv_free(&parser);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // A fresh parser: at the start, and after a record that could not be read.
    bool reset() {
        if (initialised) csv_free(&parser);
        initialised = csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) == 0;
        if (initialised) csv_set_space_func(&parser, NoSpace);
        inRecord = false;
        recordEnded = false;
        recordBytes = 0;
        return initialised;
    }

    static void OnField(void* text, std::size_t length, void* self) {
        auto& p = *static_cast<Parser*>(self);
        p.fields->emplace_back(text ? static_cast<const char*>(text) : "", text ? length : 0);
    }
    static void OnRecordEnd(int, void* self) { static_cast<Parser*>(self)->recordEnded = true; }
};

CsvReader::CsvReader(std::istream& in) : in_(in), parser_(std::make_unique<Parser>()) {}

CsvReader::~CsvReader() = default;

Result<std::unique_ptr<CsvReader>> CsvReader::Open(std::istream& in) {
    std::unique_ptr<CsvReader> reader(new CsvReader(in));
    if (!reader->parser_->reset()) return Error{"not enough memory to read the input"};
    if (Status header = reader->readHeader(); !header) return header.error();
    return reader;
}

Status CsvReader::readHeader() {
    std::vector<std::string> fields;
    const CsvNext got = step(fields);
    if (got == CsvNext::End) {
        if (stop_ != CsvStop::None) return Error{stopMessage_};
        return Error{"the input is empty: expected a header row naming the columns"};
    }
    if (stop_ != CsvStop::None) return Error{stopMessage_};
    // The header's width is not yet known, so the header itself is never refused for it.
    if (got == CsvNext::Refused) return Error{refusal_ + " (in the header row)"};
    header_ = std::move(fields);
    row_ = 0;
    std::unordered_set<std::string> seen;
    seen.reserve(header_.size());
    for (std::size_t i = 0; i < header_.size(); ++i) {
        std::string name = Folded(header_[i]);
        if (name.empty()) return Error{fmt::format("line {}, column {}: the header names no column", recordLine_, i + 1)};
        if (!seen.insert(std::move(name)).second)
            return Error{fmt::format("line {}, column {}: the header names column \"{}\" twice", recordLine_, i + 1,
                                     Trimmed(header_[i]))};
    }
    return {};
}

std::optional<std::size_t> CsvReader::column(std::string_view name) const {
    const std::string wanted = Folded(name);
    for (std::size_t i = 0; i < header_.size(); ++i)
        if (Folded(header_[i]) == wanted) return i;
    return std::nullopt;
}

bool CsvReader::readyWithoutWaiting() const {
    return ended_ || replayAt_ < replay_.size() || pendingAt_ < pendingSize_ || in_.rdbuf() == nullptr ||
           in_.rdbuf()->in_avail() != 0;
}

void CsvReader::stopWith(CsvStop stop, std::string message) {
    stop_ = stop;
    stopMessage_ = std::move(message);
    ended_ = true;
}

CsvReader::LineRead CsvReader::readLine(std::string& line) {
    line.clear();
    // Lines given back after a refused record come first, cut as they were cut before.
    if (replayAt_ < replay_.size()) {
        std::size_t end = replay_.find_first_of("\r\n", replayAt_);
        if (end == std::string::npos) {
            end = replay_.size();
        } else {
            ++end;
            if (replay_[end - 1] == '\r' && end < replay_.size() && replay_[end] == '\n') ++end;
        }
        line.assign(replay_, replayAt_, end - replayAt_);
        replayAt_ = end;
        if (replayAt_ == replay_.size()) {
            replay_.clear();
            replayAt_ = 0;
        }
        return LineRead::Line;
    }
    bool afterCr = false;  // the line ended with CR at the end of what was read
    while (true) {
        if (pendingAt_ == pendingSize_) {
            if (ended_) return line.empty() ? LineRead::End : LineRead::Line;
            // Up to a line feed and no further, so that a record is given as soon as its line
            // has arrived, even from a pipe whose writer is slow.
            if (!readBuffer_) readBuffer_ = std::make_unique<char[]>(kReadBytes + 1);
            pendingAt_ = 0;
            pendingSize_ = 0;
            in_.getline(readBuffer_.get(), static_cast<std::streamsize>(kReadBytes + 1));
            const auto taken = static_cast<std::size_t>(in_.gcount());
            if (in_.bad()) {
                stopWith(CsvStop::ReadFailure, "the input could not be read");
                return LineRead::Stopped;
            }
            if (!in_.fail() && !in_.eof()) {
                readBuffer_[taken - 1] = '\n';  // the line feed taken and not stored
            } else if (in_.eof()) {
                ended_ = true;
            } else {
                in_.clear();  // a longer line: the rest comes with the next read
            }
            pendingSize_ = taken;
            continue;
        }
        const std::string_view pending(readBuffer_.get(), pendingSize_);
        if (afterCr) {
            if (pending[pendingAt_] == '\n') {
                line += '\n';
                ++pendingAt_;
            }
            return LineRead::Line;
        }
        const std::size_t end = pending.find_first_of("\r\n", pendingAt_);
        if (end == std::string::npos) {
            line.append(pending.substr(pendingAt_));
            pendingAt_ = pending.size();
            if (line.size() > kMaxCsvLineBytes) {
                stopWith(CsvStop::NotText,
                         fmt::format("line {} runs on for more than {} MiB without a line end: the input is not "
                                     "CSV text",
                                     nextLine_, kMaxCsvLineBytes / (1024 * 1024)));
                line.clear();
                return LineRead::Stopped;
            }
            continue;
        }
        line.append(pending.substr(pendingAt_, end + 1 - pendingAt_));
        pendingAt_ = end + 1;
        if (pending[end] == '\n') return LineRead::Line;
        if (pendingAt_ < pending.size()) {  // CR, and LF right after it: one line end
            if (pending[pendingAt_] == '\n') {
                line += '\n';
                ++pendingAt_;
            }
            return LineRead::Line;
        }
        afterCr = true;
    }
}

CsvReader::CsvNext CsvReader::refuse(std::string why) {
    Parser& p = *parser_;
    // The lines after the record's first are read again as records of their own.
    if (!spanned_.empty()) {
        spanned_.append(replay_, replayAt_, std::string::npos);
        replay_ = std::move(spanned_);
        replayAt_ = 0;
        nextLine_ = recordLine_ + 1;
    }
    spanned_.clear();
    ++row_;
    refusal_ = std::move(why);
    if (!p.reset()) stopWith(CsvStop::ReadFailure, "not enough memory to read the input");
    return CsvNext::Refused;
}

Result<bool> CsvReader::next(std::vector<std::string>& fields) {
    switch (step(fields)) {
        case CsvNext::Record: return true;
        case CsvNext::End: return false;
        case CsvNext::Refused: break;
    }
    return Error{refusal_};
}

CsvReader::CsvNext CsvReader::step(std::vector<std::string>& fields) {
    Parser& p = *parser_;
    fields.clear();
    p.fields = &fields;
    while (true) {
        if (stop_ != CsvStop::None) return CsvNext::End;
        const LineRead read = readLine(line_);
        if (read == LineRead::Stopped) {
            if (stop_ != CsvStop::NotText) return CsvNext::End;
            // The row whose line does not end is refused, the last one read.
            if (!p.inRecord) recordLine_ = nextLine_;
            fields.clear();
            ++row_;
            refusal_ = stopMessage_;
            return CsvNext::Refused;
        }
        if (read == LineRead::End) {
            if (!p.inRecord) return CsvNext::End;
            // The last record had no line end, or its quoted field was never closed.
            if (csv_fini(&p.parser, Parser::OnField, Parser::OnRecordEnd, &p) != 0 ||
                csv_error(&p.parser) == CSV_EPARSE) {
                fields.clear();
                return refuse(fmt::format("line {}: a quoted field is never closed (its closing quote is missing)",
                                          recordLine_));
            }
            p.inRecord = false;
            p.recordEnded = false;
            break;
        }
        const std::size_t lineNumber = nextLine_++;
        if (!p.inRecord) {
            if (IsOnlyLineEnd(line_)) continue;  // blank lines are skipped
            if (lineNumber == 1 && line_.starts_with(kByteOrderMark)) line_.erase(0, kByteOrderMark.size());
            p.inRecord = true;
            p.recordBytes = 0;
            recordLine_ = lineNumber;
            spanned_.clear();
        } else {
            spanned_ += line_;
        }
        p.recordBytes += line_.size();
        if (p.recordBytes > kMaxCsvRecordBytes) {
            fields.clear();
            const std::size_t kib = kMaxCsvRecordBytes / 1024;
            if (lineNumber == recordLine_)
                return refuse(fmt::format("line {}: the record is longer than {} KiB, the most one record may span",
                                          recordLine_, kib));
            return refuse(fmt::format("line {}: a quoted field runs on past {} KiB, the most one record may span "
                                      "(is its closing quote missing?)",
                                      recordLine_, kib));
        }
        const std::size_t parsed =
            csv_parse(&p.parser, line_.data(), line_.size(), Parser::OnField, Parser::OnRecordEnd, &p);
        if (parsed < line_.size()) {
            if (csv_error(&p.parser) != CSV_EPARSE) {
                stopWith(CsvStop::ReadFailure, "not enough memory to read the input");
                return CsvNext::End;
            }
            const char* what = line_[parsed] == '"' ? "a quote inside a field that does not begin with one "
                                                      "(quote the whole field and double the quotes in it)"
                                                    : "text after the closing quote of a field";
            const std::size_t column = fields.size() + 1;
            fields.clear();
            if (lineNumber == recordLine_) return refuse(fmt::format("line {}, column {}: {}", recordLine_, column, what));
            return refuse(fmt::format("line {}, column {}: {} on line {} (a quote opened on line {} may be missing "
                                      "its closing quote)",
                                      recordLine_, column, what, lineNumber, recordLine_));
        }
        if (p.recordEnded) {
            p.recordEnded = false;
            p.inRecord = false;
            break;
        }
    }
    spanned_.clear();
    ++row_;
    if (!header_.empty() && fields.size() != header_.size()) {
        refusal_ = fmt::format("line {}: {} fields where the header has {}", recordLine_, fields.size(), header_.size());
        return CsvNext::Refused;
    }
    return CsvNext::Record;
}

}  // namespace zodiara
