// Comma-separated values read record by record from a stream, with the faults located, and
// written back so that the reader gets the same fields.

#include "csv/csv_reader.h"
#include "csv/csv_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace zodiara {
namespace {

using Fields = std::vector<std::string>;

// A failed open marks the test as failed and returns null, so callers can stop early instead of
// dereferencing.
std::unique_ptr<CsvReader> Open(std::istream& in) {
    Result<std::unique_ptr<CsvReader>> reader = CsvReader::Open(in);
    EXPECT_TRUE(reader) << reader.error().message;
    return reader ? std::move(*reader) : nullptr;
}

// This is true only for a record actually read; both a refused record and the end of input give
// false.
bool GotRecord(CsvReader& reader, Fields& fields) {
    const Result<bool> got = reader.next(fields);
    return got && *got;
}

// The loop stops only when next succeeds and returns false, meaning the end. A refused record
// counts as a test failure here but is still appended.
std::vector<Fields> ReadAll(const std::string& text, Fields* header = nullptr) {
    std::istringstream in(text);
    const auto reader = Open(in);
    if (!reader) return {};
    if (header) *header = reader->header();
    std::vector<Fields> records;
    Fields fields;
    for (Result<bool> got = reader->next(fields); !got || *got; got = reader->next(fields)) {
        EXPECT_TRUE(got) << got.error().message;
        records.push_back(fields);
    }
    return records;
}

// Each record as the reader gives it: its row, then its fields or "refused: " and why.
std::vector<std::string> Outcomes(const std::string& text, CsvStop* stop = nullptr) {
    std::istringstream in(text);
    const auto reader = Open(in);
    std::vector<std::string> outcomes;
    if (!reader) return outcomes;
    Fields fields;
    // The row number is read after each call, whether the record was given or refused, so refused
    // records keep their places in the numbering.
    for (Result<bool> got = reader->next(fields); !got || *got; got = reader->next(fields)) {
        std::string outcome = std::to_string(reader->row()) + ": ";
        if (!got) {
            outcome += "refused: " + got.error().message;
        } else {
            for (std::size_t i = 0; i < fields.size(); ++i) outcome += (i ? "|" : "") + fields[i];
        }
        outcomes.push_back(outcome);
    }
    // The stop is read only after the loop ends, and it shows whether reading finished normally or
    // gave up on input that is not text.
    if (stop) *stop = reader->stop();
    return outcomes;
}

// The cases cover LF, CRLF without a final line end, lone CR ends, a CR kept inside quotes,
// doubled quotes, blanks kept in fields, skipped blank lines, and a byte order mark before a
// quoted header.
TEST(CsvReader, ReadsQuotedFieldsLineEndsAndBlankLines) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Fields> records;
    };
    const Case cases[] = {
        {"LF", "name,date\nAnn,1980-07-15\nBob,1975-01-02\n", {{"Ann", "1980-07-15"}, {"Bob", "1975-01-02"}}},
        {"CRLF, no end", "name,date\r\nAnn,1980-07-15\r\nBob,1975-01-02", {{"Ann", "1980-07-15"}, {"Bob", "1975-01-02"}}},
        {"CR", "name,date\rAnn,1980-07-15\rBob,\"1975\r01\"\r", {{"Ann", "1980-07-15"}, {"Bob", "1975\r01"}}},
        {"quotes", "name,date\n\"Smith, Ann\",\"say \"\"hi\"\"\"\n", {{"Smith, Ann", "say \"hi\""}}},
        {"line break in quotes", "name,date\n\"two\r\nlines\",x\n", {{"two\r\nlines", "x"}}},
        {"empty fields", "name,date\n,\n\"\",\"\"\n", {{"", ""}, {"", ""}}},
        {"blanks kept", "name,date\n Ann , x \n", {{" Ann ", " x "}}},
        {"blank lines skipped", "name,date\n\nAnn,x\n\r\n\nBob,y\n\n", {{"Ann", "x"}, {"Bob", "y"}}},
        {"header only", "name,date\n", {}},
        {"UTF-8", "name,date\nJosé Müller,東京\n", {{"José Müller", "東京"}}},
        {"byte order mark, quoted header", "\xEF\xBB\xBF\"name\",\"date\"\r\nAnn,x\r\n", {{"Ann", "x"}}},
    };
    for (const auto& c : cases) {
        Fields header;
        EXPECT_EQ(ReadAll(c.text, &header), c.records) << c.name;
        EXPECT_EQ(header, (Fields{"name", "date"})) << c.name;
    }
}

// Columns are matched ignoring case and the blanks around a name, the byte order mark is not part
// of the first name, and an unknown name gives nullopt.
TEST(CsvReader, FindsColumnsByHeaderName) {
    std::istringstream in("\xEF\xBB\xBFname, Date ,LAT\n");  // with a byte order mark
    const auto reader = Open(in);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->column("name"), 0u);
    EXPECT_EQ(reader->column("date"), 1u);
    EXPECT_EQ(reader->column("lat"), 2u);
    EXPECT_EQ(reader->column("lon"), std::nullopt);
}

TEST(CsvReader, NumbersRowsFromOneAfterTheHeaderAndNamesTheirLines) {
    std::istringstream in("name,note\r\nAnn,\"two\r\nlines\"\r\n\r\nBob,x\r\n");
    const auto reader = Open(in);
    ASSERT_TRUE(reader);
    Fields fields;
    ASSERT_TRUE(GotRecord(*reader, fields));
    EXPECT_EQ(reader->row(), 1u);
    EXPECT_EQ(reader->line(), 2u);
    ASSERT_TRUE(GotRecord(*reader, fields));
    EXPECT_EQ(fields, (Fields{"Bob", "x"}));
    EXPECT_EQ(reader->row(), 2u);
    EXPECT_EQ(reader->line(), 5u);
    // The end of input is a successful false, not an error, and the stop stays None.
    const Result<bool> end = reader->next(fields);
    EXPECT_TRUE(end && !*end);
    EXPECT_EQ(reader->stop(), CsvStop::None);
}

// A refused record keeps its row number, and reading picks up again at a later line, so one bad
// line never hides the good records after it.
TEST(CsvReader, RefusesARecordThatCannotBeReadAndGoesOn) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> outcomes;
    };
    const std::string kQuoteInField =
        "a quote inside a field that does not begin with one (quote the whole field and double the quotes in it)";
    const Case cases[] = {
        {"stray quote: the next line is read", "a,b\n1,2\nB\"ob,3\n4,5\n",
         {"1: 1|2", "2: refused: line 3, column 1: " + kQuoteInField, "3: 4|5"}},
        {"text after a closing quote", "a,b\n1,\"x\"y\n4,5\n",
         {"1: refused: line 2, column 2: text after the closing quote of a field", "2: 4|5"}},
        {"width, either way", "a,b\n1,2,3\n4\n5,6\n",
         {"1: refused: line 2: 3 fields where the header has 2", "2: refused: line 3: 1 fields where the header has 2",
          "3: 5|6"}},
        {"a quote never closed: the lines after it are read", "a,b\n1,2\n\"open,3\n4,5\n\n6,7",
         {"1: 1|2", "2: refused: line 3: a quoted field is never closed (its closing quote is missing)", "3: 4|5",
          "4: 6|7"}},
        {"a quote that opens across lines and meets a malformed line", "a,b\n\"open,1\n2,\"x\"\n3,4\n",
         {"2: 2|x", "3: 3|4"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> outcomes = Outcomes(c.text);
        if (std::string(c.what).starts_with("a quote that opens")) {
            ASSERT_EQ(outcomes.size(), 3u) << c.what;
            EXPECT_EQ(outcomes[0].rfind("1: refused: line 2, column 1: text after the closing quote of a field on "
                                        "line 3",
                                        0),
                      0u)
                << outcomes[0];
            outcomes.erase(outcomes.begin());
        }
        EXPECT_EQ(outcomes, c.outcomes) << c.what;
    }
}

TEST(CsvReader, BoundsEveryRecordAndLine) {
    const std::string lineOfText(1000, 'x');
    std::string longQuote = "a,b\n1,2\n\"open,";
    while (longQuote.size() < kMaxCsvRecordBytes + 5000) longQuote += lineOfText + "\n";
    longQuote += "3,4\n";
    std::vector<std::string> outcomes = Outcomes(longQuote);
    ASSERT_GE(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0], "1: 1|2");
    EXPECT_EQ(outcomes[1], "2: refused: line 3: a quoted field runs on past 64 KiB, the most one record may span "
                           "(is its closing quote missing?)");
    // Reading resumes with the line after the one where the quote opened.
    EXPECT_EQ(outcomes[2], "3: refused: line 4: 1 fields where the header has 2");
    EXPECT_EQ(outcomes.back(), std::to_string(outcomes.size()) + ": 3|4");

    // Just within the limit, a record spanning lines is read; a single line past it is refused.
    const std::string header = "a,b\n";
    // The record's size is 1 + (limit − 5) + 1 + 3, exactly the limit, and the check below
    // confirms it. One more y, added next, makes it one byte over and gets it refused.
    const std::string withinText = std::string(kMaxCsvRecordBytes - 6, 'y') + "\n";
    const std::string within = "\"" + withinText + "\",z\n";
    EXPECT_EQ(within.size(), kMaxCsvRecordBytes);
    EXPECT_TRUE(ReadAll(header + within) == (std::vector<Fields>{{withinText, "z"}}));
    EXPECT_EQ(Outcomes(header + "\"y" + withinText + "\",z\n").front(),
              "1: refused: line 2: a quoted field runs on past 64 KiB, the most one record may span (is its closing "
              "quote missing?)");
    // An unquoted line one field wider than the limit is refused for its length, and the line
    // after it is read normally.
    const std::string past = std::string(kMaxCsvRecordBytes, 'y') + ",z\n";
    EXPECT_EQ(Outcomes(header + past + "1,2\n"),
              (std::vector<std::string>{"1: refused: line 2: the record is longer than 64 KiB, the most one record "
                                        "may span",
                                        "2: 1|2"}));

    // A line that does not end stops the reading, after at most a little more than the limit.
    CsvStop stop = CsvStop::None;
    // With kMaxCsvLineBytes + 1 bytes and no line end, reading stops with NotText. The same bytes
    // followed by a line end make only an ordinary refused record, so two outcomes come back and
    // the stop stays None.
    EXPECT_EQ(Outcomes(header + "1,2\n" + std::string(kMaxCsvLineBytes + 1, '\0'), &stop),
              (std::vector<std::string>{"1: 1|2", "2: refused: line 3 runs on for more than 1 MiB without a line "
                                                  "end: the input is not CSV text"}));
    EXPECT_EQ(stop, CsvStop::NotText);
    EXPECT_EQ(Outcomes(header + "1,2\n" + std::string(kMaxCsvLineBytes - 10, '\0') + "\n", &stop).size(), 2u);
    EXPECT_EQ(stop, CsvStop::None);
}

// The fixed seed makes every run draw the same samples, so any failure can be repeated. The rows
// can never outnumber the characters, because each record needs at least one.
TEST(CsvReader, AnyInputEndsWithEveryRowNumberedOnce) {
    // Random text of quotes, commas, line ends and letters: reading always comes to an end,
    // with the rows, given or refused, numbered 1, 2, 3... and never more than the lines.
    std::mt19937 random(18);
    const std::string alphabet = "\",\n\ra ";
    for (int sample = 0; sample < 3000; ++sample) {
        std::string text = "a,b\n";
        const int length = std::uniform_int_distribution<int>(0, 120)(random);
        for (int i = 0; i < length; ++i)
            text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        std::istringstream in(text);
        const auto reader = Open(in);
        ASSERT_TRUE(reader) << text;
        Fields fields;
        std::size_t rows = 0;
        for (Result<bool> got = reader->next(fields); !got || *got; got = reader->next(fields)) {
            ASSERT_EQ(reader->row(), ++rows) << text;
            ASSERT_LE(rows, text.size()) << text;
        }
        EXPECT_EQ(reader->stop(), CsvStop::None) << text;
    }
}

// Input that arrives a byte at a time and counts what has been taken, as a pipe would.
class TrickleBuffer : public std::streambuf {
public:
    // Each byte is handed over only when the reader asks for it, and it is counted, so taken()
    // shows how far the reader has pulled.
    explicit TrickleBuffer(std::string text) : text_(std::move(text)) {}
    std::size_t taken() const { return taken_; }

protected:
    // The get area is set to the one character current_, so each refill gives exactly one byte,
    // and eof comes once the text is used up.
    int_type underflow() override {
        if (taken_ == text_.size()) return traits_type::eof();
        current_ = text_[taken_++];
        setg(&current_, &current_, &current_ + 1);
        return traits_type::to_int_type(current_);
    }

private:
    std::string text_;
    std::size_t taken_ = 0;
    char current_ = 0;
};

// After opening, exactly the header has been taken, and after the first record exactly its line;
// the reader does not read ahead into Bob's line.
TEST(CsvReader, GivesEachRecordBeforeReadingTheNextLine) {
    const std::string header = "name,date\n", first = "Ann,1980-07-15\n";
    TrickleBuffer buffer(header + first + "Bob,1975-01-02\n");
    std::istream in(&buffer);
    const auto reader = Open(in);
    ASSERT_TRUE(reader);
    EXPECT_EQ(buffer.taken(), header.size());
    Fields fields;
    ASSERT_TRUE(GotRecord(*reader, fields));
    EXPECT_EQ(fields, (Fields{"Ann", "1980-07-15"}));
    EXPECT_EQ(buffer.taken(), header.size() + first.size());
}

// A header that cannot name the columns makes Open itself fail, with the reason and the place
// given.
TEST(CsvReader, RefusesAMissingOrUnusableHeader) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"", "the input is empty: expected a header row naming the columns"},
        {"\n\n", "the input is empty: expected a header row naming the columns"},
        {"name,,date\n", "line 1, column 2: the header names no column"},
        {"name, Name \n", "line 1, column 2: the header names column \"Name\" twice"},
        {"\"name\n", "line 1: a quoted field is never closed (its closing quote is missing) (in the header row)"},
        {std::string(kMaxCsvLineBytes + 1, 'n'),
         "line 1 runs on for more than 1 MiB without a line end: the input is not CSV text"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        const Result<std::unique_ptr<CsvReader>> reader = CsvReader::Open(in);
        ASSERT_FALSE(reader) << c.text;
        EXPECT_EQ(reader.error().message, c.message);
    }
}

// The "c0,c1,…" names grow until they nearly fill one record, and " C5 " then matches c5 ignoring
// case and blanks. The message gives the 1-based column and the trimmed name as typed.
TEST(CsvReader, ChecksAWideHeaderForRepeatedNames) {
    // As many columns as one record holds, the last named like the sixth.
    std::string header;
    int columns = 0;
    for (; header.size() < kMaxCsvRecordBytes - 20; ++columns) header += "c" + std::to_string(columns) + ",";
    header += " C5 \n";
    std::istringstream in(header);
    const Result<std::unique_ptr<CsvReader>> reader = CsvReader::Open(in);
    ASSERT_FALSE(reader);
    EXPECT_EQ(reader.error().message,
              "line 1, column " + std::to_string(columns + 1) + ": the header names column \"C5\" twice");
}

// Every third note holds quotes, a comma and a CRLF, so both the quoting and the line breaks
// inside fields run through many refills of any buffer.
TEST(CsvReader, ReadsALongInputWithLineBreaksInsideFields) {
    // Far more input than any buffer, with CRLF and quoted line breaks throughout.
    std::string text = "name,note\r\n";
    std::vector<Fields> expected;
    for (int i = 0; i < 20000; ++i) {
        const std::string name = "person " + std::to_string(i);
        const std::string note = i % 3 == 0 ? "says \"hi\",\r\nthen leaves" : std::string(i % 50, 'x');
        text += CsvField(name) + "," + CsvField(note) + "\r\n";
        expected.push_back({name, note});
    }
    EXPECT_EQ(ReadAll(text), expected);
}

// CsvField quotes a field only when it holds a comma, quote, CR or LF, or begins with a blank; an
// empty field is left bare. Each result must also read back unchanged.
TEST(CsvWriter, QuotesOnlyWhatNeedsItAndReadsBack) {
    struct Case {
        const char* field;
        const char* written;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"-74.006", "-74.006"},
        {"Smith, Ann", "\"Smith, Ann\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {" padded", "\" padded\""},
    };
    Fields fields;
    for (const auto& c : cases) {
        EXPECT_EQ(CsvField(c.field), c.written) << c.field;
        fields.push_back(c.field);
    }
    std::ostringstream out;
    Fields header;
    for (std::size_t i = 0; i < fields.size(); ++i) header.push_back("column " + std::to_string(i + 1));
    WriteCsvRecord(out, header);
    WriteCsvRecord(out, fields);
    EXPECT_EQ(ReadAll(out.str()), std::vector<Fields>{fields});

    // A record made of one empty field has to be written as "", unlike empty fields among others.
    std::ostringstream lone;
    WriteCsvRecord(lone, {"name"});
    WriteCsvRecord(lone, {""});  // not a blank line, which a reader would skip
    EXPECT_EQ(lone.str(), "name\n\"\"\n");
    EXPECT_EQ(ReadAll(lone.str()), std::vector<Fields>{{""}});
}

// CsvTextCell puts an apostrophe before text starting with =, +, -, @, a tab or a CR. Text whose
// first character is a blank or an apostrophe is left as it is.
TEST(CsvWriter, TextThatASpreadsheetWouldRunIsShownAsText) {
    struct Case {
        const char* text;
        const char* cell;
    };
    const Case cases[] = {
        {"=1+2", "'=1+2"}, {"+1", "'+1"},        {"-cmd", "'-cmd"},   {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},    {"\rx", "'\rx"},      {"Ann", "Ann"},      {"", ""},
        {"a=b", "a=b"},    {" =x", " =x"},        {"'quoted", "'quoted"},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvTextCell(c.text), c.cell) << c.text;
}

}  // namespace
}  // namespace zodiara
