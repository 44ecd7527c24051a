/*
 * Tests the reading file: seventeen lines of text, each Windows-1252 byte stored with 85 added,
 * together with the encoder, decoder, form filling and disk reading built on it. Stored and FileOf
 * build expected bytes straight from the format rule, so the encoder is checked against the rule
 * and not against itself. The worked-run birth, its zone position and its seventeen line texts are
 * shared by the tests, so writing, decoding, applying to the form and capturing back into birth
 * data can be compared as one round trip. The disk tests use a temporary folder and cover path
 * handling, error texts, sparse huge files, files that are not regular files and the complete-file
 * check.
 */
#include "storage/reading_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "chart/validation.h"
#include "chart/zones.h"
#include "run/chart_state.h"
#include "run/reading_form.h"
#include "run/steps.h"
#include "storage/atomic_file.h"

namespace zodiara {
namespace {

namespace fs = std::filesystem;

// The stored form of a Windows-1252 text, written out from the format's rule (+85 per byte)
// rather than through the program's own routine.
std::string Stored(std::string_view cp1252) {
    std::string out;
    // For example, 'A' (65) is stored as 150. A sum above 255 wraps around in the char cast, so
    // the expected texts built here only use bytes up to 170.
    for (const char c : cp1252) out += static_cast<char>(static_cast<unsigned char>(c) + 85);
    return out;
}

// Every line ends with the break, the last one included. The default CR LF is what the encoder
// writes, and the decoder tests pass other breaks.
std::string FileOf(const std::vector<std::string>& cp1252Lines, const std::string& lineBreak = "\r\n") {
    std::string out;
    for (const auto& line : cp1252Lines) out += Stored(line) + lineBreak;
    return out;
}

// The worked-run birth: 15 July 1980, 10:30 Eastern Standard Time (list position 27),
// 40°43' North, 74°0' West, no daylight saving.
BirthData WorkedRunBirth() {
    // Both the numeric zone fields and their texts are set, so a birth captured from a reopened
    // file can be compared with this whole struct.
    return BirthData{
        .Name = "Sample Person",
        .Month = 7,
        .Day = 15,
        .Year = 1980,
        .Hour = 10,
        .Minute = 30,
        .ZoneHours = 5,
        .ZoneMinutes = 0,
        .ZoneHoursText = "5",
        .ZoneMinutesText = "0",
        .LonDeg = 74,
        .LonMin = 0,
        .LatDeg = 40,
        .LatMin = 43,
        .IsEast = kFalse,
        .IsNorth = kTrue,
        .IsDaylightSaving = kFalse,
        .City = "New York",
        .State = "New York",
        .Country = "USA",
    };
}
constexpr int kWorkedRunZone = 27;

// Field order: name, month, day, year, hour, minute, zone position, longitude degrees and minutes,
// latitude degrees and minutes, East, North, daylight saving, city, state, country. Longitude
// comes before latitude.
const std::vector<std::string> kWorkedRunLines = {
    "Sample Person", "7", "15", "1980", "10", "30", "27", "74", "0", "40", "43",
    "False", "True", "False", "New York", "New York", "USA"};

ReadingLines LinesOf(const std::vector<std::string>& values) {
    ReadingLines lines;
    // Copies at most as many values as ReadingLines holds. Any lines not given stay empty.
    for (std::size_t i = 0; i < values.size() && i < lines.size(); ++i) lines[i] = values[i];
    return lines;
}

// ---------------------------------------------------------------------------------------
// Writing

TEST(ReadingLinesOf, GivesTheSeventeenFieldTexts) {
    // The zone line is the position passed in, 27, not the zone hours stored in the birth.
    EXPECT_EQ(ReadingLinesOf(WorkedRunBirth(), kWorkedRunZone), LinesOf(kWorkedRunLines));
}

// Free text is trimmed at both ends, so a city of spaces alone becomes empty. Negative numbers
// keep their minus sign, and the zone line is written from the position argument, here 0.
TEST(ReadingLinesOf, TrimsTextsWritesSignsAndReadsAnyNonZeroFlagAsTrue) {
    BirthData b = WorkedRunBirth();
    b.Name = "  Zoe Smith ";
    b.City = " ";
    b.LatDeg = -33;
    b.LonMin = -1;
    b.IsEast = 1;  // not the usual -1, still true
    b.IsNorth = kFalse;
    b.IsDaylightSaving = kTrue;
    const auto lines = ReadingLinesOf(b, 0);
    EXPECT_EQ(lines[0], "Zoe Smith");
    EXPECT_EQ(lines[6], "0");
    EXPECT_EQ(lines[8], "-1");
    EXPECT_EQ(lines[9], "-33");
    EXPECT_EQ(lines[11], "True");
    EXPECT_EQ(lines[12], "False");
    EXPECT_EQ(lines[13], "True");
    EXPECT_EQ(lines[14], "");
}

TEST(EncodeReadingFile, WritesTheWorkedRunByteForByte) {
    const auto encoded = EncodeReadingFile(WorkedRunBirth(), kWorkedRunZone);
    // Every character of the worked run fits, so nothing is reported as lost.
    EXPECT_TRUE(encoded.lost.empty());
    EXPECT_EQ(encoded.bytes, FileOf(kWorkedRunLines));

    // Two lines spelled out in hex as well: month "7" and East "False".
    EXPECT_NE(encoded.bytes.find("\r\n\x8C\r\n"), std::string::npos);
    EXPECT_NE(encoded.bytes.find("\r\n\x9B\xB6\xC1\xC8\xBA\r\n"), std::string::npos);
    EXPECT_TRUE(encoded.bytes.ends_with("\r\n"));
}

// Lost characters are grouped by field in field order, each field's characters joined into one
// text. State loses nothing, so it is not listed.
TEST(EncodeReadingFile, ReportsPerFieldTheCharactersItCannotStore) {
    BirthData b = WorkedRunBirth();
    b.Name = "Zo\u00EB \u00C5ngstr\u00F6m";        // ë, Å, ö: bytes above 170
    b.City = "\u20AC\u00AA\u00AB";                  // € (0x80) and ª (0xAA) fit, « (0xAB) does not
    b.State = "Texas";
    b.Country = "\u4E2D\u56FD x";                   // no Windows-1252 byte at all
    const auto encoded = EncodeReadingFile(b, kWorkedRunZone);

    const std::vector<LostCharacters> expected = {
        {"Name", "\u00EB\u00C5\u00F6"}, {"City", "\u00AB"}, {"Country", "\u4E2D\u56FD"}};
    EXPECT_EQ(encoded.lost, expected);

    // The rest of each value is kept.
    const auto decoded = DecodeReadingFile(encoded.bytes);
    ASSERT_TRUE(decoded);
    const auto& lines = decoded->lines;
    // Lost characters are dropped and their neighbours joined: the name loses its three accented
    // letters and keeps the rest.
    EXPECT_EQ(lines[0], "Zo ngstrm");
    EXPECT_EQ(lines[14], "\u20AC\u00AA");
    EXPECT_EQ(lines[15], "Texas");
    EXPECT_EQ(lines[16], " x");
}

// A byte that is not valid UTF-8 is reported as U+FFFD and left out of the stored text, so "Ann"
// is saved.
TEST(EncodeReadingFile, ReportsBrokenUtf8AsReplacementCharacters) {
    BirthData b = WorkedRunBirth();
    b.Name = "Ann\xE9";  // a Windows-1252 é passed as if it were UTF-8
    const auto encoded = EncodeReadingFile(b, kWorkedRunZone);
    ASSERT_EQ(encoded.lost.size(), 1u);
    EXPECT_EQ(encoded.lost[0], (LostCharacters{"Name", "\uFFFD"}));
    EXPECT_TRUE(encoded.bytes.starts_with(Stored("Ann") + "\r\n"));
}

// Whatever may be saved opens again: a free-text field up to the longest line the reader
// takes is written, a longer one is reported (and the caller does not write the file).
TEST(EncodeReadingFile, ReportsFieldsTooLongToOpenAgain) {
    // The limit is counted in stored bytes, and each 'A' takes one. A character that is lost does
    // not count, so the second case stays at the limit. tooLong names the fields in field order.
    const std::string longest(kMaxReadingLineBytes, 'A');
    struct Case {
        const char* what;
        std::string name, city;
        std::vector<std::string> tooLong;
    };
    const Case cases[] = {
        {"longest name", longest, "New York", {}},
        {"longest name after a lost character", longest + "\u00EB", "New York", {}},
        {"one more", longest + "A", "New York", {"Name"}},
        {"two fields", longest + "A", longest + "AB", {"Name", "City"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BirthData b = WorkedRunBirth();
        b.Name = c.name;
        b.City = c.city;
        const auto encoded = EncodeReadingFile(b, kWorkedRunZone);
        EXPECT_EQ(encoded.tooLong, c.tooLong);
        // A file with a field that is too long is not written, so its bytes are not decoded.
        if (!encoded.tooLong.empty()) continue;
        const auto decoded = DecodeReadingFile(encoded.bytes);
        ASSERT_TRUE(decoded) << decoded.error().message;
        EXPECT_EQ(decoded->lines[0], longest);
    }
}

// ---------------------------------------------------------------------------------------
// Reading

TEST(HasReadingFileExtension, ComparesTheLastThreeCharactersExactly) {
    // Matches only the last three characters, case-sensitively, with no dot needed. "zdr" alone
    // passes, while a trailing space or upper case fails.
    const std::pair<const char*, bool> cases[] = {
        {"/home/a/reading.zdr", true}, {"x.zdr", true},       {"zdr", true},
        {"readingzdr", true},          {"reading.ZDR", false}, {"reading.Zdr", false},
        {"x.zdr ", false},             {"zd", false},          {"", false},
        {"x.txt", false},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(HasReadingFileExtension(path), expected) << path;
}

TEST(DecodeReadingFile, ReadsBackWhatWasWritten) {
    const auto decoded = DecodeReadingFile(EncodeReadingFile(WorkedRunBirth(), kWorkedRunZone).bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->lines, LinesOf(kWorkedRunLines));
    // linesFound is the number of lines present in the file, up to seventeen.
    EXPECT_EQ(decoded->linesFound, kReadingFileLines);
}

TEST(DecodeReadingFile, LineBreaksAndMissingLines) {
    struct Case {
        const char* what;
        std::string bytes;
        ReadingLines expected;
        int linesFound;
    };
    // CR LF is one break, while a CR alone, an LF alone and LF followed by CR each end a line on
    // their own, so "\r\r\n" gives an empty line and then a break. A last line without a break
    // still counts. A break at the end of the file does not start a new line.
    const Case cases[] = {
        {"empty file", "", ReadingLines{}, 0},
        {"ends early, last line without a break", Stored("abc") + "\r\n" + Stored("7"),
         LinesOf({"abc", "7"}), 2},
        {"LF alone ends a line", Stored("a") + "\n" + Stored("b") + "\n\n" + Stored("c"),
         LinesOf({"a", "b", "", "c"}), 4},
        {"CR alone ends a line", Stored("a") + "\r" + Stored("b") + "\r\r" + Stored("c") + "\r",
         LinesOf({"a", "b", "", "c"}), 4},
        {"CR LF, LF and CR mixed; LF CR is two breaks",
         Stored("a") + "\r\n" + Stored("b") + "\n\r" + Stored("c") + "\r\r\n" + Stored("d"),
         LinesOf({"a", "b", "", "c", "", "d"}), 6},
        {"a file of CR-ended lines", FileOf(kWorkedRunLines, "\r"),
         LinesOf(kWorkedRunLines), kReadingFileLines},
        {"bytes below 85 are skipped", "\xB6\x01\x54\xB7\r\n", LinesOf({"ab"}), 1},
        {"code page bytes become UTF-8", Stored("\x80\xAA") + "\r\n", LinesOf({"\u20AC\u00AA"}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto decoded = DecodeReadingFile(c.bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->lines, c.expected);
        EXPECT_EQ(decoded->linesFound, c.linesFound);
    }
}

TEST(DecodeReadingFile, IgnoresEverythingAfterTheSeventeenthLine) {
    std::string bytes = FileOf(kWorkedRunLines);
    bytes += Stored("extra") + "\r\n";
    // Reading stops after the seventeenth line, so this line's length is never checked against the
    // limit.
    bytes += std::string(100000, '\xB6');  // an endless eighteenth line is never looked at
    const auto decoded = DecodeReadingFile(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->lines, LinesOf(kWorkedRunLines));
}

TEST(DecodeReadingFile, RefusesALineLongerThanTheLongestASaveWrites) {
    const std::string longest(kMaxReadingLineBytes, '\xB6');
    const std::string tooLong(kMaxReadingLineBytes + 1, '\xB6');
    const std::string sixteen = std::string(16, '\n');
    struct Case {
        const char* what;
        std::string bytes;
        const char* refusedLine;  // nullptr: accepted
    };
    const Case cases[] = {
        {"longest with CR LF", longest + "\r\n", nullptr},
        {"longest with CR", longest + "\r", nullptr},
        {"longest at the end of the file", longest, nullptr},
        {"longest as the 17th line", sixteen + longest + "\r\n", nullptr},
        {"one byte more with CR LF", tooLong + "\r\n", "1"},
        {"one byte more with LF", tooLong + "\n", "1"},
        {"one byte more with CR", tooLong + "\r", "1"},
        {"one byte more at the end of the file", tooLong, "1"},
        {"one byte more as the 17th line", sixteen + tooLong + "\r\n", "17"},
        {"binary data without line breaks", std::string(1 << 20, '\xF0'), "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto decoded = DecodeReadingFile(c.bytes);
        EXPECT_EQ(decoded.ok(), c.refusedLine == nullptr);
        if (decoded) {
            for (const auto& line : decoded->lines) EXPECT_LE(line.size(), kMaxReadingLineBytes);
        } else {
            EXPECT_EQ(decoded.error().message, std::string("line ") + c.refusedLine + " is longer than " +
                                                   std::to_string(kMaxReadingLineBytes) + " bytes");
        }
    }
}

// ---------------------------------------------------------------------------------------
// Putting file values into the form

// A form whose every control differs from both the defaults and the values the tests apply.
FormValues ChangedForm() {
    // South, West and Unchecked are set so that applying the worked-run lines visibly changes
    // them.
    return FormValues{
        .name = "Old",
        .monthIndex = 4,
        .dayIndex = 9,
        .dayText = "10",
        .yearText = "1950",
        .hourText = "5",
        .minuteText = "6",
        .zoneIndex = 12,
        .latDegText = "1",
        .latMinText = "2",
        .lonDegText = "3",
        .lonMinText = "4",
        .southSelected = true,
        .northSelected = false,
        .eastSelected = false,
        .westSelected = true,
        .daylightSaving = CheckState::Unchecked,
        .city = "c",
        .state = "s",
        .country = "k",
    };
}

TEST(ApplyReadingLines, PutsEveryLineIntoItsControl) {
    FormValues form;
    // Month "7" becomes list index 6 and day "15" becomes index 14 and text "15". "False" for East
    // selects West, and "False" for daylight saving unchecks the box.
    ApplyReadingLines(LinesOf(kWorkedRunLines), form);
    EXPECT_EQ(form.name, "Sample Person");
    EXPECT_EQ(form.monthIndex, 6);
    EXPECT_EQ(form.dayIndex, 14);
    EXPECT_EQ(form.dayText, "15");
    EXPECT_EQ(form.yearText, "1980");
    EXPECT_EQ(form.hourText, "10");
    EXPECT_EQ(form.minuteText, "30");
    EXPECT_EQ(form.zoneIndex, 27);
    EXPECT_EQ(form.lonDegText, "74");
    EXPECT_EQ(form.lonMinText, "0");
    EXPECT_EQ(form.latDegText, "40");
    EXPECT_EQ(form.latMinText, "43");
    EXPECT_TRUE(form.westSelected);
    EXPECT_FALSE(form.eastSelected);
    EXPECT_TRUE(form.northSelected);
    EXPECT_FALSE(form.southSelected);
    EXPECT_EQ(form.daylightSaving, CheckState::Unchecked);
    EXPECT_EQ(form.city, "New York");
    EXPECT_EQ(form.state, "New York");
    EXPECT_EQ(form.country, "USA");
}

TEST(ApplyReadingLines, ListsKeepTheirSelectionForValuesTheyDoNotHold) {
    struct Case {
        int line;  // 0-based
        const char* text;
        bool taken;
    };
    // Only plain decimal text in range is taken: month 1 to 12, day 1 to 31, year 1901 to 2050,
    // hour 0 to 23, minute 0 to 59 and zone 0 to 70. A leading zero or space, a sign, a decimal
    // point or a value out of range leaves the previous selection in place.
    const Case cases[] = {
        {1, "12", true},    {1, "1", true},     {1, "13", false},   {1, "0", false},
        {1, "x", false},    {1, "", false},     {1, "-3", false},
        {2, "31", true},    {2, "32", false},   {2, "07", false},   {2, " 7", false},
        {3, "1901", true},  {3, "2050", true},  {3, "1900", false}, {3, "2051", false},
        {4, "0", true},     {4, "23", true},    {4, "24", false},   {4, "-0", false},
        {5, "59", true},    {5, "60", false},   {5, "5.0", false},
        {6, "0", true},     {6, "70", true},    {6, "71", false},   {6, "-1", false},
        {6, "x", false},    {6, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line + 1) + ": \"" + c.text + "\"");
        ReadingLines lines = LinesOf(kWorkedRunLines);
        lines[c.line] = c.text;
        const FormValues before = ChangedForm();
        FormValues form = before;
        ApplyReadingLines(lines, form);
        switch (c.line) {
        case 1:
            // A month that is taken becomes its number minus one as the list index.
            EXPECT_EQ(form.monthIndex, c.taken ? std::stoi(c.text) - 1 : before.monthIndex);
            break;
        case 2:
            EXPECT_EQ(form.dayText, c.taken ? c.text : before.dayText);
            EXPECT_EQ(form.dayIndex, c.taken ? std::stoi(c.text) - 1 : before.dayIndex);
            break;
        case 3: EXPECT_EQ(form.yearText, c.taken ? c.text : before.yearText); break;
        case 4: EXPECT_EQ(form.hourText, c.taken ? c.text : before.hourText); break;
        case 5: EXPECT_EQ(form.minuteText, c.taken ? c.text : before.minuteText); break;
        case 6:
            EXPECT_EQ(form.zoneIndex, c.taken ? std::stoi(c.text) : before.zoneIndex);
            break;
        }
        // A refused value does not stop the other lines.
        EXPECT_EQ(form.name, "Sample Person");
        EXPECT_EQ(form.country, "USA");
    }
}

// A flag is false for "false" in any letter case with spaces around it, and for any text that
// reads as the number zero, such as "0.0", "-0" or "0e5". Every other text is true, the empty text
// included.
TEST(ApplyReadingLines, FlagIsFalseOnlyForFalseOrZero) {
    const std::pair<const char*, bool> cases[] = {
        {"True", true},   {"False", false}, {"false", false}, {"FALSE", false},
        {"fAlSe", false}, {" False ", false}, {"0", false},   {"0.0", false},
        {"-0", false},    {" 0 ", false},   {"0e5", false},   {"", true},
        {"no", true},     {"1", true},      {"-1", true},     {"0.5", true},
        {"Falsey", true}, {"F", true},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        ReadingLines lines = LinesOf(kWorkedRunLines);
        lines[11] = lines[12] = lines[13] = text;
        FormValues form = ChangedForm();
        // The controls start out opposite to the expected result, so each assertion can only pass
        // if applying the lines changed the control. Daylight saving starts grayed and must end
        // checked or unchecked.
        form.eastSelected = !expected;
        form.westSelected = expected;
        form.northSelected = !expected;
        form.southSelected = expected;
        form.daylightSaving = expected ? CheckState::Unchecked : CheckState::Grayed;
        ApplyReadingLines(lines, form);
        EXPECT_EQ(form.eastSelected, expected);
        EXPECT_EQ(form.westSelected, !expected);
        EXPECT_EQ(form.northSelected, expected);
        EXPECT_EQ(form.southSelected, !expected);
        EXPECT_EQ(form.daylightSaving, expected ? CheckState::Checked : CheckState::Unchecked);
    }
}

// The three-character limit of the coordinate boxes is on typing only.
TEST(ApplyReadingLines, CoordinateBoxesTakeTheWholeLine) {
    ReadingLines lines = LinesOf(kWorkedRunLines);
    // The text is put into the box exactly as it is, with no trimming and no check.
    lines[7] = "1234";
    lines[8] = "";
    lines[9] = "ab\u20ACd";
    lines[10] = " 5 ";
    FormValues form = ChangedForm();
    ApplyReadingLines(lines, form);
    EXPECT_EQ(form.lonDegText, "1234");
    EXPECT_EQ(form.lonMinText, "");
    EXPECT_EQ(form.latDegText, "ab\u20ACd");
    EXPECT_EQ(form.latMinText, " 5 ");

    // The input check has no range for degrees: the run goes on with 1234.
    lines[8] = "0";
    lines[9] = "40";
    lines[10] = "43";
    form = FormValues{};
    ApplyReadingLines(lines, form);
    // An empty result from the input check lets the run go on.
    EXPECT_FALSE(ValidateInput(form));
    ChartState state;
    // The zone tables are filled before CaptureForm reads the zone position.
    InitZoneTables(state.zones);
    CaptureForm(form, state);
    EXPECT_EQ(state.birth.LonDeg, 1234);
}

// Text controls become empty. The lists refuse empty text and keep their previous selection, and
// an empty flag reads as true, so East, North and daylight saving end up selected.
TEST(ApplyReadingLines, SeventeenEmptyLines) {
    std::string bytes;
    for (int i = 0; i < 17; ++i) bytes += "\r\n";
    const auto decoded = DecodeReadingFile(bytes);
    ASSERT_TRUE(decoded);
    const FormValues before = ChangedForm();
    FormValues form = before;
    ApplyReadingLines(decoded->lines, form);

    EXPECT_EQ(form.name, "");
    EXPECT_EQ(form.lonDegText, "");
    EXPECT_EQ(form.lonMinText, "");
    EXPECT_EQ(form.latDegText, "");
    EXPECT_EQ(form.latMinText, "");
    EXPECT_EQ(form.city, "");
    EXPECT_EQ(form.state, "");
    EXPECT_EQ(form.country, "");
    EXPECT_EQ(form.monthIndex, before.monthIndex);
    EXPECT_EQ(form.zoneIndex, before.zoneIndex);
    EXPECT_EQ(form.dayText, before.dayText);
    EXPECT_EQ(form.yearText, before.yearText);
    EXPECT_TRUE(form.eastSelected);
    EXPECT_TRUE(form.northSelected);
    EXPECT_EQ(form.daylightSaving, CheckState::Checked);
}

// ---------------------------------------------------------------------------------------
// Files on disk

using ReadingFileOnDisk = testing::TempFolder;

TEST_F(ReadingFileOnDisk, SaveThenOpenGivesBackTheSameBirthData) {
    const auto path = PathOf("worked.zdr");
    const auto encoded = EncodeReadingFile(WorkedRunBirth(), kWorkedRunZone);
    ASSERT_TRUE(WriteFileAtomically(path, encoded.bytes));
    // The file on disk must match the bytes built from the format rule.
    EXPECT_EQ(Contents(path), FileOf(kWorkedRunLines));

    const auto read = ReadReadingFile(path);
    ASSERT_TRUE(read) << read.error().message;

    FormValues form;
    ASSERT_TRUE(ApplyReadingFile(*read, form));
    ChartState state;
    InitZoneTables(state.zones);
    CaptureForm(form, state);
    // The round trip through saving, reading, the form and capture must give back the whole birth,
    // including the zone fields set from the zone tables.
    EXPECT_EQ(state.birth, WorkedRunBirth());
    EXPECT_EQ(form.zoneIndex, kWorkedRunZone);
}

// The one rule for the window's save dialog and the command line's --save.
TEST_F(ReadingFileOnDisk, ANameWithoutExtensionIsSavedAsAReadingFile) {
    fs::create_directory(PathOf("folder"));
    const struct {
        std::string typed;
        std::string saved;
    } cases[] = {
        {"chart", "chart.zdr"},
        {"dir.d/chart", "dir.d/chart.zdr"},  // a dot in a folder name does not count
        {"chart.zdr", "chart.zdr"},
        {"chart.txt", "chart.txt"},          // an extension of its own stays
        {".hidden", ".hidden"},
        {"dir/", "dir/"},                    // no name at all
        {PathOf("folder"), PathOf("folder")},  // an existing folder is not a name
    };
    // Adds ".zdr" only when the last path part is a name without an extension of its own and is
    // not an existing folder.
    for (const auto& c : cases) EXPECT_EQ(WithReadingFileExtension(c.typed), c.saved) << c.typed;
}

TEST_F(ReadingFileOnDisk, OpenFailuresNameTheFile) {
    const auto missing = PathOf("missing.zdr");
    const auto read = ReadReadingFile(missing);
    ASSERT_FALSE(read);
    // The message names the file in quotes, followed by the system's error text.
    EXPECT_EQ(read.error().message, "Cannot open \"" + missing + "\": No such file or directory");

    // Opening a folder fails as well. Only the quoted path is checked, because the reason given
    // for it is not compared.
    const auto folder = ReadReadingFile(dir_.string());
    ASSERT_FALSE(folder);
    EXPECT_NE(folder.error().message.find("\"" + dir_.string() + "\""), std::string::npos);
}

TEST_F(ReadingFileOnDisk, HugeFilesAreReadOnlyAsFarAsNeeded) {
    // Sparse files: a gigabyte of zero bytes costs no disk space, and reading it all would show.
    constexpr off_t kGiB = off_t{1} << 30;

    const auto junk = PathOf("junk.zdr");
    Put(junk, "");
    ASSERT_EQ(::truncate(junk.c_str(), kGiB), 0);
    // Reading stops well short of the gigabyte, at under a megabyte.
    const auto junkRead = ReadReadingFile(junk);
    ASSERT_TRUE(junkRead) << junkRead.error().message;
    EXPECT_LT(junkRead->size(), std::size_t{1} << 20);
    FormValues untouched;
    // The junk file is refused with kCheckFileMessage, and the form is left exactly as it was.
    const Status applied = ApplyReadingFile(*junkRead, untouched);
    ASSERT_FALSE(applied);
    EXPECT_EQ(applied.error().message, kCheckFileMessage);
    EXPECT_EQ(untouched, FormValues{});

    const auto padded = PathOf("padded.zdr");
    Put(padded, FileOf(kWorkedRunLines));
    ASSERT_EQ(::truncate(padded.c_str(), kGiB), 0);
    const auto paddedRead = ReadReadingFile(padded);
    ASSERT_TRUE(paddedRead) << paddedRead.error().message;
    // The seventeen lines in front of the zeros decode as usual, and nothing after them is read.
    const auto paddedLines = DecodeReadingFile(*paddedRead);
    ASSERT_TRUE(paddedLines);
    EXPECT_EQ(paddedLines->lines, LinesOf(kWorkedRunLines));
}

// Not regular files are refused before they are opened: a named pipe without a writer would
// otherwise hold the program up, and a device is no file to read.
TEST_F(ReadingFileOnDisk, NamedPipesAndDevicesAreNotRegularFiles) {
    const auto fifo = PathOf("pipe.zdr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The named pipe and the device are both refused with "not a regular file", and the program
    // does not wait on them.
    for (const std::string& path : {fifo, std::string("/dev/null")}) {
        const auto read = ReadReadingFile(path);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().message, "Cannot open \"" + path + "\": not a regular file");
    }
}

// For the command line, whose user wants to hear what is wrong with the file itself.
TEST_F(ReadingFileOnDisk, CompleteReadingFilesOnly) {
    // Unlike DecodeReadingFile, this check requires all seventeen lines, though the last one may
    // end without a break. Every message starts with "Cannot read" and the quoted path.
    const std::string tooLong(kMaxReadingLineBytes + 1, '\xB6');
    const std::vector<std::string> sixteen(kWorkedRunLines.begin(), kWorkedRunLines.end() - 1);
    struct Case {
        const char* what;
        std::string bytes;
        std::string reason;  // empty: read
    };
    const Case cases[] = {
        {"complete", FileOf(kWorkedRunLines), ""},
        {"complete, the last line without a break", FileOf(kWorkedRunLines).substr(0, FileOf(kWorkedRunLines).size() - 2), ""},
        {"empty", "", "the file is empty"},
        {"cut off", FileOf(sixteen), "the file ends after 16 of 17 lines"},
        {"cut off in a line", FileOf(kWorkedRunLines).substr(0, 20), "the file ends after 3 of 17 lines"},
        {"a line too long", FileOf({"a", "b"}) + tooLong + "\r\n",
         "line 3 is longer than " + std::to_string(kMaxReadingLineBytes) + " bytes"},
    };
    const auto path = PathOf("r.zdr");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes over the same file before it is read.
        Put(path, c.bytes);
        const auto lines = ReadCompleteReadingFile(path);
        if (c.reason.empty()) {
            ASSERT_TRUE(lines) << lines.error().message;
            EXPECT_EQ(*lines, LinesOf(kWorkedRunLines));
        } else {
            ASSERT_FALSE(lines);
            EXPECT_EQ(lines.error().message, "Cannot read \"" + path + "\": " + c.reason);
        }
    }
}

}  // namespace
}  // namespace zodiara
