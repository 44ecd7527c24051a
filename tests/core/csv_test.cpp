// Comma-separated values read record by record from a stream, with the faults located, and
// written back so that the reader gets the same fields.

#include "csv/csv_reader.h"
#include "csv/csv_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace zodiara {
namespace {

using Fields = std::vector<std::string>;

std::vector<Fields> ReadAll(const std::string& text, Fields* header = nullptr) {
    std::istringstream in(text);
    CsvReader reader(in);
    if (header) *header = reader.header();
    std::vector<Fields> records;
    Fields fields;
    while (reader.next(fields)) records.push_back(fields);
    return records;
}

TEST(CsvReader, ReadsQuotedFieldsLineEndsAndBlankLines) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Fields> records;
    };
    const Case cases[] = {
        {"LF", "name,date\nAnn,1980-07-15\nBob,1975-01-02\n", {{"Ann", "1980-07-15"}, {"Bob", "1975-01-02"}}},
        {"CRLF, no end", "name,date\r\nAnn,1980-07-15\r\nBob,1975-01-02", {{"Ann", "1980-07-15"}, {"Bob", "1975-01-02"}}},
        {"quotes", "name,date\n\"Smith, Ann\",\"say \"\"hi\"\"\"\n", {{"Smith, Ann", "say \"hi\""}}},
        {"line break in quotes", "name,date\n\"two\r\nlines\",x\n", {{"two\r\nlines", "x"}}},
        {"empty fields", "name,date\n,\n\"\",\"\"\n", {{"", ""}, {"", ""}}},
        {"blanks kept", "name,date\n Ann , x \n", {{" Ann ", " x "}}},
        {"blank lines skipped", "name,date\n\nAnn,x\n\r\n\nBob,y\n\n", {{"Ann", "x"}, {"Bob", "y"}}},
        {"header only", "name,date\n", {}},
        {"UTF-8", "name,date\nJosé Müller,東京\n", {{"José Müller", "東京"}}},
    };
    for (const auto& c : cases) {
        Fields header;
        EXPECT_EQ(ReadAll(c.text, &header), c.records) << c.name;
        EXPECT_EQ(header, (Fields{"name", "date"})) << c.name;
    }
}

TEST(CsvReader, FindsColumnsByHeaderName) {
    std::istringstream in("\xEF\xBB\xBFname, Date ,LAT\n");  // with a byte order mark
    CsvReader reader(in);
    EXPECT_EQ(reader.column("name"), 0u);
    EXPECT_EQ(reader.column("date"), 1u);
    EXPECT_EQ(reader.column("lat"), 2u);
    EXPECT_EQ(reader.column("lon"), std::nullopt);
}

TEST(CsvReader, NumbersRecordsAndTheirLines) {
    std::istringstream in("name,note\r\nAnn,\"two\r\nlines\"\r\n\r\nBob,x\r\n");
    CsvReader reader(in);
    Fields fields;
    ASSERT_TRUE(reader.next(fields));
    EXPECT_EQ(reader.row(), 2u);
    EXPECT_EQ(reader.line(), 2u);
    ASSERT_TRUE(reader.next(fields));
    EXPECT_EQ(fields, (Fields{"Bob", "x"}));
    EXPECT_EQ(reader.row(), 3u);
    EXPECT_EQ(reader.line(), 5u);
    EXPECT_FALSE(reader.next(fields));
}

TEST(CsvReader, NamesTheRowColumnAndLineOfMalformedInput) {
    struct Case {
        std::string text;
        std::size_t row, column, line;
        const char* message;
    };
    const Case cases[] = {
        {"a,b\n1,2\n3,\"open\n\n", 3, 2, 3,
         "line 3 (row 3, column 2): a quoted field is never closed (its closing quote is missing)"},
        {"a,b\n1,\"x\"y\n", 2, 2, 2, "line 2 (row 2, column 2): text after the closing quote of a field"},
        {"a,b\n1,2\n\r\nab\"c,d\n", 3, 1, 4,
         "line 4 (row 3, column 1): a quote inside a field that does not begin with one (quote the whole "
         "field and double the quotes in it)"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        CsvReader reader(in);
        Fields fields;
        try {
            while (reader.next(fields)) {}
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const CsvError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.row, c.row);
            EXPECT_EQ(e.column, c.column);
            EXPECT_EQ(e.line, c.line);
        }
        EXPECT_FALSE(reader.next(fields)) << "reading ends after a malformed record";
    }
}

TEST(CsvReader, GoesOnAfterARecordOfTheWrongWidth) {
    std::istringstream in("a,b\n1,2,3\n4\n5,6\n");
    CsvReader reader(in);
    Fields fields;
    std::vector<std::string> errors;
    std::vector<Fields> records;
    for (;;) {
        try {
            if (!reader.next(fields)) break;
            records.push_back(fields);
        } catch (const CsvWidthError& e) {
            errors.push_back(e.what());
        }
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"line 2 (row 2): 3 fields where the header has 2",
                                                "line 3 (row 3): 1 fields where the header has 2"}));
    EXPECT_EQ(records, (std::vector<Fields>{{"5", "6"}}));
}

// Input that arrives a byte at a time and counts what has been taken, as a pipe would.
class TrickleBuffer : public std::streambuf {
public:
    explicit TrickleBuffer(std::string text) : text_(std::move(text)) {}
    std::size_t taken() const { return taken_; }

protected:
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

TEST(CsvReader, GivesEachRecordBeforeReadingTheNextLine) {
    const std::string header = "name,date\n", first = "Ann,1980-07-15\n";
    TrickleBuffer buffer(header + first + "Bob,1975-01-02\n");
    std::istream in(&buffer);
    CsvReader reader(in);
    EXPECT_EQ(buffer.taken(), header.size());
    Fields fields;
    ASSERT_TRUE(reader.next(fields));
    EXPECT_EQ(fields, (Fields{"Ann", "1980-07-15"}));
    EXPECT_EQ(buffer.taken(), header.size() + first.size());
}

TEST(CsvReader, RefusesAMissingOrUnusableHeader) {
    const char* cases[] = {"", "\n\n", "name,,date\n", "name,Name\n", "\"name\n"};
    for (const char* text : cases) {
        std::istringstream in(text);
        EXPECT_THROW(CsvReader reader(in), CsvError) << text;
    }
}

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

    std::ostringstream lone;
    WriteCsvRecord(lone, {"name"});
    WriteCsvRecord(lone, {""});  // not a blank line, which a reader would skip
    EXPECT_EQ(lone.str(), "name\n\"\"\n");
    EXPECT_EQ(ReadAll(lone.str()), std::vector<Fields>{{""}});
}

}  // namespace
}  // namespace zodiara
