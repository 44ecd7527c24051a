// A batch takes whatever a data set holds without losing a row: unreadable rows, invalid
// UTF-8, rows without place names, input that arrives slowly; and what it writes cannot act
// on a terminal or a spreadsheet.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "batch.h"
#include "csv/csv_reader.h"
#include "safe_text.h"

namespace {

using namespace zodiara;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome Batch(const std::string& csv, cli::BatchFormat format = cli::BatchFormat::JsonLines, unsigned jobs = 1) {
    cli::BatchOptions options;
    options.format = format;
    options.jobs = jobs;
    std::istringstream in(csv);
    std::ostringstream out, err;
    const int status = cli::RunBatch(in, out, err, options, cli::SharedAtlas);
    return {status, out.str(), err.str()};
}

std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

constexpr char kHeader[] = "name,date,time,zone,dst,lat,lon,city,state,country\n";
constexpr char kRow[] = ",1980-07-15,10:30,27,,40:43N,74:0W,New York,New York,USA\n";

std::string Row(const std::string& name) { return name + kRow; }

TEST(BatchInput, AnUnreadableRowIsAnsweredAndTheRunGoesOn) {
    for (const unsigned jobs : {1u, 3u}) {
        const Outcome r = Batch(kHeader + Row("A") + Row("B\"ob") + Row("\"Open") + Row("C") + Row("D"),
                                cli::BatchFormat::JsonLines, jobs);
        EXPECT_EQ(r.status, 2);
        const auto lines = JsonLines(r.out);
        ASSERT_EQ(lines.size(), 5u) << r.out;
        EXPECT_EQ(lines[0]["birth"]["Name"], "A");
        EXPECT_EQ(lines[1]["row"], 2);
        EXPECT_EQ(lines[2]["row"], 3);
        // The quote opened on line 4 swallows the rest of the input; the lines after it are
        // read again as rows of their own.
        EXPECT_EQ(lines[3]["birth"]["Name"], "C");
        EXPECT_EQ(lines[4]["birth"]["Name"], "D");
        EXPECT_EQ(r.err,
                  "zodiara-cli: row 2: line 3, column 1: a quote inside a field that does not begin with one (quote "
                  "the whole field and double the quotes in it)\n"
                  "zodiara-cli: row 3: line 4: a quoted field is never closed (its closing quote is missing)\n");
    }
}

TEST(BatchInput, OneNumberingForRowsAndLines) {
    // Rows count from 1 after the header; the message names the line of the file.
    const Outcome r = Batch(std::string(kHeader) + "\n" + Row("A") + "Short,1980-01-01\n");
    const auto lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], (nlohmann::json{{"row", 2}, {"error", "line 4: 2 fields where the header has 10"}}));
    EXPECT_EQ(r.err, "zodiara-cli: row 2: line 4: 2 fields where the header has 10\n");
}

TEST(BatchInput, AQuotedHeaderAfterAByteOrderMarkAndPaddedValues) {
    const Outcome r =
        Batch("\xEF\xBB\xBF\"name\",\"date\",\"time\",\"zone\",\"lat\",\"lon\"\r\n"
              "\" Ann \", 1980-07-15 , 10:30 ,\t27 , 40:43N , 74:0W \r\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["birth"]["Name"], "Ann");
    EXPECT_EQ(lines[0]["birth"]["Minute"], 30);
    // Without city, state and country the row is computed, and they are left empty.
    EXPECT_EQ(lines[0]["birth"]["City"], "");
    EXPECT_EQ(lines[0]["birth"]["Country"], "");
    // The window's other checks still hold.
    const Outcome noName = Batch("name,date,time,zone,lat,lon\n,1980-07-15,10:30,27,40:43N,74:0W\n");
    EXPECT_EQ(noName.err, "zodiara-cli: row 1: Please Enter Your Name\n");
}

TEST(BatchInput, InvalidUtf8IsReplacedAlikeInJsonAndCsvWithAWarning) {
    const std::string csv = kHeader + Row("Bad \xFF byte") + Row("Ok");
    const Outcome json = Batch(csv);
    const Outcome table = Batch(csv, cli::BatchFormat::Csv);
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(JsonLines(json.out)[0]["birth"]["Name"], "Bad \xEF\xBF\xBD byte");
    EXPECT_EQ(Lines(table.out)[1].rfind("1,Bad \xEF\xBF\xBD byte,", 0), 0u);
    const std::string warning =
        "zodiara-cli: row 1: the \"name\" cell is not valid UTF-8: its invalid bytes are replaced by U+FFFD\n";
    EXPECT_EQ(json.err, warning);
    EXPECT_EQ(table.err, warning);
}

TEST(BatchInput, MessagesShowControlCharactersEscaped) {
    const std::string attack = "\x1b]0;pwned\x07\x1b[2J";
    const Outcome r = Batch(std::string(kHeader) + "A,1980-07-15,10:30,27," + attack + ",40:43N,74:0W,C,S,N\n");
    EXPECT_EQ(r.err, "zodiara-cli: row 1: dst: expected true or false, not \"\\x1B]0;pwned\\x07\\x1B[2J\"\n");
    // The JSON keeps the text, escaped as JSON escapes it.
    EXPECT_EQ(JsonLines(r.out)[0]["error"], "dst: expected true or false, not \"" + attack + "\"");

    struct Case {
        std::string text;
        bool keepLineFeeds;
        std::string shown;
    };
    const Case cases[] = {
        {"plain Zoë", true, "plain Zoë"},
        {"tab\tcr\rdel\x7f", true, "tab\\x09cr\\x0Ddel\\x7F"},
        {"two\nlines", true, "two\nlines"},
        {"two\nlines", false, "two\\x0Alines"},
        {"c1 \xC2\x9B" "2J, not c1 \xC2\xA0", true, "c1 \\u009B2J, not c1 \xC2\xA0"},
    };
    for (const auto& c : cases) EXPECT_EQ(cli::Printable(c.text, c.keepLineFeeds), c.shown) << c.text;
}

TEST(BatchInput, CsvCellsThatASpreadsheetWouldRunAreShownAsText) {
    const Outcome r = Batch(kHeader + Row("\"=HYPERLINK(\"\"x\"\")\"") + Row("-1") + "@bad,1980-13-01,10:30,27,,1N,1E,C,S,N\n",
                            cli::BatchFormat::Csv);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].rfind("1,\"'=HYPERLINK(\"\"x\"\")\",", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("2,'-1,", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("3,'@bad,", 0), 0u) << lines[3];
    // Numbers stay numbers: a negative score or longitude has no quote.
    EXPECT_NE(lines[1].find(",-5,"), std::string::npos);
}

// Input that holds back everything after `available` bytes until the output has been
// flushed with the answers to the rows before: a pipe whose writer waits for each answer.
class WaitingInput : public std::streambuf {
public:
    WaitingInput(std::string text, std::size_t available, const std::string& flushed, std::size_t answers)
        : text_(std::move(text)), available_(available), flushed_(flushed), answers_(answers) {}
    bool sawAnswers = false;

protected:
    int_type underflow() override {
        if (at_ == text_.size()) return traits_type::eof();
        if (at_ == available_) sawAnswers = Lines(flushed_).size() >= answers_;
        current_ = text_[at_++];
        setg(&current_, &current_, &current_ + 1);
        return traits_type::to_int_type(current_);
    }
    std::streamsize showmanyc() override { return at_ == available_ ? 0 : 1; }

private:
    std::string text_;
    std::size_t available_;
    const std::string& flushed_;
    std::size_t answers_;
    std::size_t at_ = 0;
    char current_ = 0;
};

// Output that keeps only what has been flushed.
class FlushedOutput : public std::stringbuf {
public:
    std::string flushed;

protected:
    int sync() override {
        flushed = str();
        return 0;
    }
};

TEST(BatchInput, RowsAreAnsweredBeforeTheInputIsWaitedFor) {
    const std::string first = kHeader + Row("A") + Row("B");
    for (const unsigned jobs : {1u, 2u}) {
        FlushedOutput output;
        WaitingInput input(first + Row("C"), first.size(), output.flushed, 2);
        std::istream in(&input);
        std::ostream out(&output);
        std::ostringstream err;
        cli::BatchOptions options;
        options.jobs = jobs;
        EXPECT_EQ(cli::RunBatch(in, out, err, options, cli::SharedAtlas), 0) << err.str();
        EXPECT_TRUE(input.sawAnswers) << jobs << " threads";
        EXPECT_EQ(Lines(output.flushed).size(), 3u);
    }
}

TEST(BatchInput, InputWithoutLineEndsStopsTheRunInBoundedMemory) {
    const Outcome r = Batch(kHeader + Row("A") + std::string(kMaxCsvLineBytes + 10, '\0'));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(JsonLines(r.out).size(), 2u);  // the row that does not end is answered too
    EXPECT_EQ(r.err, "zodiara-cli: row 2: line 3 runs on for more than 1 MiB without a line end: the input is not "
                     "CSV text\n"
                     "zodiara-cli: the batch stops: line 3 runs on for more than 1 MiB without a line end: the "
                     "input is not CSV text\n");
}

}  // namespace
