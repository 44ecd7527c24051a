// zodiara-cli run as a separate program, the way scripts use it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <pugixml.hpp>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../common/worked_birth.h"
#include "core.h"
#include "storage/reading_file.h"

namespace {

namespace fs = std::filesystem;

// Holds one run of the tool. A status of -1 means the shell reported no normal exit (for example,
// death by a signal), as Run derives it from WIFEXITED.
struct Result {
    int status = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

// Makes one argument a single shell word. Single quotes stop all expansion, and an embedded quote
// becomes '\'' (close, escaped quote, reopen), so it's becomes 'it'\''s'. Arguments holding
// spaces, control bytes or quotes therefore reach the tool unchanged.
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Binary mode keeps CR bytes as written, which the line-end tests rely on. A file that cannot be
// opened gives an empty string rather than an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets its own scratch directory, named by process id and test name. Concurrent test
// processes and successive tests never share stdin, stderr or saved files.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Built from the current test's name, so a failed run leaves its files under a name that
        // says which test wrote them.
        dir = fs::temp_directory_path() /
              ("zodiara-cli-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    // Removes the directory with everything the tool wrote into it. The locked-directory test
    // restores write permission before this runs so that the removal can succeed.
    void TearDown() override { fs::remove_all(dir); }

    // Runs the tool with `args`; `input` (when given) is its standard input, `environment`
    // ("NAME=value ...") is put before the command, and `stdoutTo` replaces the capture of
    // standard output by a redirection (for example "/dev/full").
    Result Run(const std::vector<std::string>& args, const std::string* input = nullptr,
               const std::string& environment = "", const std::string& stdoutTo = "") {
        // The environment text goes before the command, so the shell applies those assignments to
        // this one process only. An empty environment leaves just a leading space, which the shell
        // ignores.
        std::string command = environment + " " + Quote(ZODIARA_CLI_PATH);
        for (const auto& a : args) command += " " + Quote(a);
        // Standard error always goes to a file and is read after the process ends. The pipe
        // carries standard output alone, so the two streams are never interleaved.
        const fs::path errPath = dir / "stderr.txt";
        command += " 2>" + Quote(errPath.string());
        // popen opens the pipe for reading only, so input is written to a file first and
        // redirected from there. Every call overwrites the same stdin.txt and stderr.txt.
        if (input) {
            const fs::path inPath = dir / "stdin.txt";
            std::ofstream(inPath, std::ios::binary) << *input;
            command += " <" + Quote(inPath.string());
        }
        // With a redirection the pipe receives nothing, so out stays empty. Only the status and
        // standard error show what happened, for example on /dev/full.
        if (!stdoutTo.empty()) command += " >" + Quote(stdoutTo);
        Result r;
        // popen runs the command through /bin/sh, so the quoting above decides how it is split
        // into arguments.
        FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
        // pclose waits for the child and returns its raw wait status, which the next line decodes.
        const int raw = ::pclose(pipe);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // Read only after pclose, when the child has exited and its standard error file is
        // complete.
        r.err = ReadAll(errPath);
        return r;
    }

    // The worked birth: every option a single chart needs, with the zone given by its list name.
    // Tests vary one option at a time through With.
    static std::vector<std::string> WorkedRun() {
        return {"--name", "Sample Person", "--date", "1980-07-15", "--time", "10:30", "--zone",
                "Eastern Standard Time,EST,-5.0", "--lat", "40:43N", "--lon", "74:0W", "--city", "New York",
                "--state", "New York", "--country", "USA"};
    }

    // Replaces the value after the first occurrence of option, or appends the pair when the option
    // is absent. The bound i + 1 < size keeps a trailing option with no value from being matched.
    // For example, With(WorkedRun(), "--zone", "27") swaps the zone name for its list index.
    // Because the element after a match is always overwritten, only options that take a value
    // should be passed.
    static std::vector<std::string> With(std::vector<std::string> args, const std::string& option,
                                         const std::string& value) {
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == option) {
                args[i + 1] = value;
                return args;
            }
        args.push_back(option);
        args.push_back(value);
        return args;
    }

    // The scratch directory set by SetUp. Every file a test writes or asks the tool to write lives
    // under it.
    fs::path dir;
};

// The worked birth as JSON: the record's own fields, the plain values beside them, every body's
// position and dignity, and the reading as coloured runs.
TEST_F(CliTest, WorkedRunAsJson) {
    auto args = WorkedRun();
    args.insert(args.end(), {"--format", "json"});
    const Result r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);

    // Checks the raw text, not the parsed object. This pins the key order and the two-space
    // indentation that parsing would hide.
    EXPECT_EQ(r.out.rfind("{\n  \"schema\": 2,\n  \"engine\": \"defined\",\n  \"birth\": {\n    \"Name\"", 0), 0u);
    EXPECT_EQ(json["schema"], 2);
    EXPECT_EQ(json["engine"], "defined");
    EXPECT_EQ(json["birth"]["Name"], "Sample Person");
    // The record holds the offset with the opposite sign to the usual one: UTC-5 is stored as "5",
    // and utc_offset_minutes carries -300. The flags use 0 for false and -1 for true, so New York
    // is IsNorth -1 and IsEast 0.
    EXPECT_EQ(json["birth"]["ZoneHoursText"], "5");
    EXPECT_EQ(json["birth"]["IsEast"], 0);
    EXPECT_EQ(json["birth"]["IsNorth"], -1);
    // Plain values beside the record's own fields.
    EXPECT_EQ(json["birth"]["utc_offset_minutes"], -300);
    EXPECT_EQ(json["birth"]["dst"], false);
    // The decimal latitude is degrees plus minutes over 60: 40:43N gives 40.7166…
    EXPECT_DOUBLE_EQ(json["birth"]["latitude"].get<double>(), 40 + 43 / 60.0);
    EXPECT_DOUBLE_EQ(json["birth"]["longitude"].get<double>(), -74.0);
    EXPECT_EQ(json["birth"]["zone_index"], 27);
    EXPECT_EQ(json["birth"]["zone_name"], "Eastern Standard Time,EST,-5.0");
    // A listed zone fills zone_index and zone_name and leaves zone null. The zone-form tests show
    // the reverse for offsets and IANA names.
    EXPECT_TRUE(json["birth"]["zone"].is_null());

    struct Body { const char* name; const char* position; const char* sign; const char* dignity; };
    const Body expected[] = {
        {"Sun", "23 Can 33", "Can", "Peregrine"},     {"Moon", "02 Vir 42", "Vir", "Peregrine"},
        {"Mercury", "17 Can 32", "Can", "Peregrine"}, {"Venus", "17 Gem 43", "Gem", "Peregrine"},
        {"Mars", "03 Lib 02", "Lib", "Detriment"},    {"Jupiter", "08 Vir 48", "Vir", "Peregrine"},
        {"Saturn", "22 Vir 51", "Vir", "Peregrine"},  {"Uranus", "21 Sco 52", "Sco", "Exaltation"},
        {"Neptune", "20 Sag 44", "Sag", "Peregrine"}, {"Pluto", "19 Lib 19", "Lib", "Fall"},
    };
    // Exactly ten bodies, Sun to Pluto, in the order of the expected table.
    ASSERT_EQ(json["bodies"].size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const auto& body = json["bodies"][i];
        EXPECT_EQ(body["name"], expected[i].name);
        EXPECT_EQ(body["position"], expected[i].position) << expected[i].name;
        EXPECT_EQ(body["sign"], expected[i].sign) << expected[i].name;
        EXPECT_EQ(body["dignity"], expected[i].dignity) << expected[i].name;
    }
    // Each longitude is the one its position text was made from.
    for (const auto& body : json["bodies"]) {
        const double longitude = body["longitude"].get<double>();
        const int degrees = static_cast<int>(longitude);
        const int minutes = static_cast<int>((longitude - degrees) * 60.0);
        const std::string position = body["position"];
        EXPECT_EQ(std::stoi(position.substr(0, 2)), degrees % 30) << body["name"];
        EXPECT_EQ(std::stoi(position.substr(7, 2)), minutes) << body["name"];
    }

    // The reading is a list of runs, each with text, bold, a palette colour and its RGB. The first
    // run is the bold heading, which keeps its CR LF here.
    const auto& runs = json["reading"];
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0], (nlohmann::json{
                           {"text", "Rulership Sign\r\n"}, {"bold", true}, {"colour", 15}, {"rgb", "#FFFFFF"}}));
    bool marsHeadline = false;
    // Finds the run that starts Mars's headline and checks its colour: palette 14, yellow, not
    // bold.
    for (const auto& run : runs)
        if (run["text"].get<std::string>().rfind("Mars is in Libra Detriment", 0) == 0) {
            marsHeadline = true;
            EXPECT_EQ(run["colour"], 14);
            EXPECT_EQ(run["rgb"], "#FFFF00");
            EXPECT_EQ(run["bold"], false);
        }
    EXPECT_TRUE(marsHeadline);
}

// Text and ANSI output of the worked birth, and the default when standard output is not a
// terminal.
TEST_F(CliTest, TextAndAnsiFormats) {
    auto args = WorkedRun();
    args.insert(args.end(), {"--format", "text"});
    const Result text = Run(args);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Sun      23 Can 33  Peregrine\n"), std::string::npos);
    EXPECT_NE(text.out.find("Pluto    19 Lib 19  Fall\n"), std::string::npos);
    EXPECT_NE(text.out.find("Uranus is in Scorpio Exaltation"), std::string::npos);
    // Plain text holds neither escape codes nor CR bytes, so the reading's CR LF line ends are
    // converted for this format.
    EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.out.find('\r'), std::string::npos);

    // The last argument is the value "text", now replaced by "ansi".
    args.back() = "ansi";
    const Result ansi = Run(args);
    ASSERT_EQ(ansi.status, 0);
    // Headings bold in the terminal's own colour, which a light background does not swallow.
    EXPECT_NE(ansi.out.find("\x1b[1m\x1b[39mRulership Sign"), std::string::npos);
    // Code 97 (bright white) must not appear: headings use 39, the terminal's own foreground.
    EXPECT_EQ(ansi.out.find("\x1b[97m"), std::string::npos);
    // Palette colour 14 becomes bright yellow (93), matching the JSON run's #FFFF00.
    EXPECT_NE(ansi.out.find("\x1b[93mMars is in Libra Detriment"), std::string::npos);

    // Not a terminal: plain text by default.
    args.resize(args.size() - 2);
    EXPECT_EQ(Run(args).out, text.out);
}

// List index 27 names the same zone as "Eastern Standard Time,EST,-5.0": the whole output, record
// included, must be identical.
TEST_F(CliTest, ZoneByIndexEqualsZoneByName) {
    auto byIndex = With(WorkedRun(), "--zone", "27");
    byIndex.insert(byIndex.end(), {"--format", "json"});
    auto byName = WorkedRun();
    byName.insert(byName.end(), {"--format", "json"});
    EXPECT_EQ(Run(byIndex).out, Run(byName).out);
}

// --zones prints the list as index, tab and stored name, one per line: 71 lines for indices 0 to
// 70.
TEST_F(CliTest, ListsTheZones) {
    const Result r = Run({"--zones"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 71);
    EXPECT_EQ(r.out.rfind("0\tAlaska/Hawaii Daylight Time,AHDT,-9.0\n", 0), 0u);
    // Entry 11 keeps spaces after its commas, so names are printed as stored, not normalised.
    EXPECT_NE(r.out.find("\n11\tAzores Time, AT, -2.0\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n70\tYukon War Time,YWT,-8.0\n"), std::string::npos);
}

// Each value outside what the record can hold: dates outside 1901..2050, impossible days,
// malformed or padded forms, and bytes outside ASCII. Each case must end with status 2, a message
// naming the option, and no standard output.
TEST_F(CliTest, RefusesWhatTheWindowCouldNotHold) {
    struct Case { const char* option; const char* value; const char* mentions; };
    const Case cases[] = {
        {"--date", "1900-12-31", "--date"}, {"--date", "2051-01-01", "--date"}, {"--date", "1980-13-01", "--date"},
        {"--date", "1980-07-32", "--date"}, {"--date", "15.7.1980", "--date"},  {"--time", "24:00", "--time"},
        {"--time", "10:60", "--time"},      {"--time", "1030", "--time"},       {"--zone", "71", "--zone"},
        {"--zone", "Eastern Standard Time", "--zone"}, {"--lat", "40:43", "--lat"}, {"--lat", "40:43E", "--lat"},
        {"--lat", "1000:0N", "--lat"},      {"--lat", "-40:43N", "--lat"},      {"--lon", "74.5:0W", "--lon"},
        {"--format", "xml", "--format"},
        // Shapes with something before, after or between the numbers.
        {"--date", " 1980-07-15", "--date"}, {"--date", "1980-07-15x", "--date"}, {"--date", "1980-007-15", "--date"},
        {"--date", "1980--07-15", "--date"}, {"--date", "\xD9\xA1" "980-07-15", "--date"}, {"--time", "10:30 ", "--time"},
        {"--time", ":30", "--time"},         {"--lat", "40:43NN", "--lat"},     {"--lat", "40::43N", "--lat"},
        {"--lon", ":0W", "--lon"},           {"--lon", "74:0\xC3\xA9", "--lon"},
    };
    // Each case changes one option of the worked birth, so any refusal comes from that option
    // alone.
    for (const auto& c : cases) {
        const Result r = Run(With(WorkedRun(), c.option, c.value));
        EXPECT_EQ(r.status, 2) << c.option << ' ' << c.value;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.option << ' ' << c.value;
    }
    auto missing = WorkedRun();
    // Removes the first two arguments, "--name" and its value, leaving a birth without a name.
    missing.erase(missing.begin(), missing.begin() + 2);  // no --name
    const Result r = Run(missing);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--name"), std::string::npos);
}

// These checks use the window's exact messages, spacing included ("Month !" against "Month!"). The
// whole of standard error is compared.
TEST_F(CliTest, TheInputChecksSpeakWithTheWindowsWords) {
    struct Case { const char* option; const char* value; const char* message; };
    const Case cases[] = {
        {"--name", "", "Please Enter Your Name\n"},
        {"--city", "", "Please Enter Your City name\n"},
        {"--date", "1901-02-29", "Please Enter Correct Date Or Month!\n"},
        {"--date", "1980-04-31", "Please Enter Correct Date Or Month !\n"},
    };
    // --save is given with each refused input. The file must still not exist afterwards, so the
    // checks run before anything is written.
    const fs::path file = dir / "never.zdr";
    for (const auto& c : cases) {
        auto args = With(WorkedRun(), c.option, c.value);
        args.insert(args.end(), {"--save", file.string()});
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.err, std::string("zodiara-cli: ") + c.message);
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_FALSE(fs::exists(file));
}

// Saves with daylight saving on, then opens the file. The JSON must match byte for byte, so every
// field survives the round trip.
TEST_F(CliTest, SavedFileOpensToTheSameChart) {
    auto args = WorkedRun();
    args.insert(args.end(), {"--dst", "--format", "json", "--save", (dir / "reading").string()});
    const Result saved = Run(args);
    ASSERT_EQ(saved.status, 0) << saved.err;
    ASSERT_TRUE(fs::exists(dir / "reading.zdr"));  // the extension is added

    const Result opened = Run({"--open", (dir / "reading.zdr").string(), "--format", "json"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, saved.out);
}

// Whatever is saved opens again: a name longer than the old 4,096-byte line limit saves and
// opens; one longer than any line a reading file holds is refused before anything is written.
TEST_F(CliTest, LongNamesSaveAndOpenOrAreRefusedByName) {
    // Lengths straddling the limits: 4097 is one past the old line limit, 32767 the longest name a
    // file holds, and 32768 one too many.
    const struct {
        std::size_t length;
        bool saved;
    } cases[] = {{4097, true}, {32767, true}, {32768, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const fs::path file = dir / ("long" + std::to_string(c.length) + ".zdr");
        auto args = With(WorkedRun(), "--name", std::string(c.length, 'A'));
        args.insert(args.end(), {"--format", "json", "--save", file.string()});
        const Result saved = Run(args);
        // Too long a name is a file problem (status 1), not a usage error. The message gives the
        // limit, and the file is never created.
        if (!c.saved) {
            EXPECT_EQ(saved.status, 1);
            EXPECT_EQ(saved.err, "zodiara-cli: Not saved to \"" + file.string() +
                                     "\": the Name is longer than a reading file holds (32767 characters).\n");
            EXPECT_FALSE(fs::exists(file));
            continue;
        }
        ASSERT_EQ(saved.status, 0) << saved.err;
        const Result opened = Run({"--open", file.string(), "--format", "json"});
        ASSERT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(opened.out, saved.out);
        // The opened name is the full run of 'A's, so nothing was cut at any line limit.
        EXPECT_EQ(nlohmann::json::parse(opened.out)["birth"]["Name"], std::string(c.length, 'A'));
    }
}

// Files with other line ends than CR LF open the same.
TEST_F(CliTest, FilesWithLfOrCrLineEndsOpenTheSame) {
    // Saves a reading file with CR LF line ends, then rewrites it with other line ends.
    auto args = WorkedRun();
    args.insert(args.end(), {"--format", "json", "--save", (dir / "crlf.zdr").string()});
    const Result saved = Run(args);
    ASSERT_EQ(saved.status, 0) << saved.err;
    const std::string crlf = ReadAll(dir / "crlf.zdr");
    for (const char* lineEnd : {"\n", "\r"}) {
        std::string bytes;
        // Each LF becomes the chosen line end and every CR is dropped. The "\r" case thus turns CR
        // LF into CR alone.
        for (const char c : crlf)
            if (c == '\n') bytes += lineEnd;
            else if (c != '\r') bytes += c;
        std::ofstream(dir / "other.zdr", std::ios::binary) << bytes;
        const Result opened = Run({"--open", (dir / "other.zdr").string(), "--format", "json"});
        EXPECT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(opened.out, saved.out);
    }
}

// A file that is no complete reading file is reported as a file problem, with its name.
TEST_F(CliTest, FileProblemsNameTheFileAndTheReason) {
    // A good file to cut from. fiveLines ends as the offset just past its fifth newline, because
    // each find starts one byte after the previous one.
    auto args = WorkedRun();
    args.insert(args.end(), {"--save", (dir / "good.zdr").string()});
    ASSERT_EQ(Run(args).status, 0);
    const std::string good = ReadAll(dir / "good.zdr");
    std::size_t fiveLines = 0;
    for (int i = 0; i < 5; ++i) fiveLines = good.find('\n', fiveLines) + 1;

    const fs::path fifo = dir / "pipe.zdr";
    // A named pipe made ahead of the loop. Because it already exists, the loop never opens it for
    // writing, which would block with no reader.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"empty.zdr", "", "Cannot read \"{}\": the file is empty"},
        {"cut.zdr", good.substr(0, fiveLines), "Cannot read \"{}\": the file ends after 5 of 17 lines"},
        {"long.zdr", std::string(40000, '\xB6') + "\r\n",
         "Cannot read \"{}\": line 1 is longer than 32767 bytes"},
        {"pipe.zdr", "", "Cannot open \"{}\": not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / c.name;
        // Writes only files that do not yet exist, which skips the pipe.
        if (!fs::exists(file)) std::ofstream(file, std::ios::binary) << c.bytes;
        const Result r = Run({"--open", file.string()});
        // Every file problem ends with status 1 and exactly one line naming the file.
        EXPECT_EQ(r.status, 1);
        std::string expected = c.reason;
        expected.replace(expected.find("{}"), 2, file.string());
        EXPECT_EQ(r.err, "zodiara-cli: " + expected + "\n");
        EXPECT_TRUE(r.out.empty());
    }
}

// The extension check is case-sensitive: ".ZDR" is refused with status 2 and the window's wording,
// before the file is read.
TEST_F(CliTest, FileFailures) {
    // Wrong extension, exactly as the window says it.
    std::ofstream(dir / "reading.ZDR") << "x";
    Result r = Run({"--open", (dir / "reading.ZDR").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zodiara-cli: Please Check The File.\n");

    // A file that cannot be read names itself.
    r = Run({"--open", (dir / "missing.zdr").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing.zdr"), std::string::npos);

    // A name the file cannot hold is not saved with characters silently dropped.
    auto args = With(WorkedRun(), "--name", "Zo\xC3\xAB");
    args.insert(args.end(), {"--save", (dir / "zoe.zdr").string(), "--format", "text"});
    r = Run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Name would lose \"\xC3\xAB\""), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "zoe.zdr"));

    // Options and a file do not mix.
    args = WorkedRun();
    args.insert(args.end(), {"--open", (dir / "reading.zdr").string()});
    EXPECT_EQ(Run(args).status, 2);
}


// ---- Zones, places and coordinates of real birth data ----

nlohmann::json JsonOf(const Result& r) { return nlohmann::json::parse(r.out); }

// The worked birth as JSON with the zone as the only parameter, for the zone and coordinate tests.
std::vector<std::string> Summer1980(const std::string& zone) {
    return {"--name", "Sample Person", "--date", "1980-07-15", "--time", "10:30", "--zone", zone,
            "--lat", "40:43N", "--lon", "74:0W", "--city", "New York", "--state", "New York",
            "--country", "USA", "--format", "json"};
}

// Offsets and IANA zones fill the record's zone fields as a listed zone of the same clock would:
// the daylight-saving offset is folded into the hours and IsDaylightSaving stays 0. New York in
// July gives -240 minutes, stored as hours 4. Kathmandu's +345 gives the texts "-5" and "-45" but
// unsigned ZoneHours 5 and ZoneMinutes 45.
TEST_F(CliTest, ZoneFormsFillTheRecordAsAListedZoneWould) {
    struct Case {
        const char* zone;
        const char* date;
        const char* hoursText;
        const char* minutesText;
        int hours, minutes, offset;
        const char* shown;
    };
    const Case cases[] = {
        {"America/New_York", "1980-07-15", "4", "0", 4, 0, -240, "America/New_York"},   // EDT
        {"America/New_York", "1980-01-15", "5", "0", 5, 0, -300, "America/New_York"},   // EST
        {"Asia/Kathmandu", "1990-07-15", "-5", "-45", 5, 45, 345, "Asia/Kathmandu"},
        {"America/St_Johns", "1980-01-15", "3", "30", 3, 30, -210, "America/St_Johns"},
        {"UTC+05:45", "1980-07-15", "-5", "-45", 5, 45, 345, "UTC+5:45"},
        {"+05:45", "1980-07-15", "-5", "-45", 5, 45, 345, "UTC+5:45"},
        {"-3", "1980-07-15", "3", "0", 3, 0, -180, "UTC-3:00"},
        {"UTC", "1980-07-15", "0", "0", 0, 0, 0, "UTC+0:00"},
    };
    // Each case replaces the date, since the offset of an IANA zone depends on it: New York is
    // -240 in July and -300 in January.
    for (const auto& c : cases) {
        const Result r = Run(With(Summer1980(c.zone), "--date", c.date));
        ASSERT_EQ(r.status, 0) << c.zone << ": " << r.err;
        const auto birth = JsonOf(r)["birth"];
        EXPECT_EQ(birth["ZoneHoursText"], c.hoursText) << c.zone;
        EXPECT_EQ(birth["ZoneMinutesText"], c.minutesText) << c.zone;
        EXPECT_EQ(birth["ZoneHours"], c.hours) << c.zone;
        EXPECT_EQ(birth["ZoneMinutes"], c.minutes) << c.zone;
        EXPECT_EQ(birth["utc_offset_minutes"], c.offset) << c.zone;
        EXPECT_EQ(birth["IsDaylightSaving"], 0) << c.zone;
        EXPECT_EQ(birth["dst"], false) << c.zone;
        // The zone is shown normalised: "+05:45" and "UTC+05:45" both become "UTC+5:45", and "UTC"
        // becomes "UTC+0:00". The list's index and name stay null.
        EXPECT_EQ(birth["zone"], c.shown) << c.zone;
        EXPECT_TRUE(birth["zone_index"].is_null()) << c.zone;
        EXPECT_TRUE(birth["zone_name"].is_null()) << c.zone;
    }
}

// New York's clock in the summer of 1980 is the list's Eastern Daylight Time (UTC-4) without
// --dst: the same chart and reading from both engines.
TEST_F(CliTest, AnIanaZoneGivesTheChartOfTheMatchingListedZone) {
    // The empty string stands for the default engine: *engine is then false and nothing is
    // appended.
    for (const char* engine : {"", "--precise"}) {
        std::vector<std::string> byIana = {"--name", "Sample Person", "--date", "1980-07-15", "--time", "10:30",
                                           "--zone", "America/New_York", "--place", "New York, USA",
                                           "--format", "json"};
        if (*engine) byIana.push_back(engine);
        const auto byList = With(byIana, "--zone", "Eastern Daylight Time,EDT,-4.0");
        const Result iana = Run(byIana), listed = Run(byList);
        ASSERT_EQ(iana.status, 0) << iana.err;
        ASSERT_EQ(listed.status, 0) << listed.err;
        auto a = JsonOf(iana), b = JsonOf(listed);
        EXPECT_EQ(a["bodies"], b["bodies"]) << engine;
        EXPECT_EQ(a["reading"], b["reading"]) << engine;
        // The three zone keys necessarily differ between the two runs. With them erased,
        // everything else in the birth must match, offset and daylight-saving flag included.
        for (const char* differs : {"zone_index", "zone_name", "zone"}) {
            a["birth"].erase(differs);
            b["birth"].erase(differs);
        }
        EXPECT_EQ(a["birth"], b["birth"]) << engine;
    }
}

// After a zone file's last listed change (2037) its closing rule keeps daylight saving:
// New York on 15 July 2040 keeps EDT, UTC-4 (`zdump -v -c 2040,2041 America/New_York`), so the
// chart is that of the listed Eastern Daylight Time, angles and houses included.
TEST_F(CliTest, AnIanaZoneKeepsDaylightSavingAfter2037) {
    for (const char* engine : {"", "--precise"}) {
        auto byIana = With(Summer1980("America/New_York"), "--date", "2040-07-15");
        if (*engine) byIana.push_back(engine);
        // The same run with the zone swapped for the listed EDT entry, so both engines compare
        // against the same clock.
        const Result iana = Run(byIana), listed = Run(With(byIana, "--zone", "Eastern Daylight Time,EDT,-4.0"));
        ASSERT_EQ(iana.status, 0) << iana.err;
        ASSERT_EQ(listed.status, 0) << listed.err;
        const auto a = JsonOf(iana), b = JsonOf(listed);
        EXPECT_EQ(a["birth"]["utc_offset_minutes"], -240);
        // 10:30 local at UTC-4 is 14:30 UT.
        EXPECT_EQ(a["birth"]["ut"], "2040-07-15T14:30:00Z");
        for (const char* key : {"bodies", "reading", "angles", "houses"}) EXPECT_EQ(a[key], b[key]) << key << engine;
    }
}

// Offsets with seconds reach Universal Time whole: Dublin Mean Time was UTC-0:25:21 (zdump:
// gmtoff=-1521), so 12:00 on 1 June 1910 is 12:25:21 UT, Julian day 2418823.5 + 44721/86400.
// The record's zone fields, which hold minutes, keep the offset rounded down (-26).
TEST_F(CliTest, AnOffsetWithSecondsGivesTheUniversalTimeToTheSecond) {
    for (const char* engine : {"", "--precise"}) {
        // Dublin at noon on 1 June 1910: the time is replaced through With after the date.
        auto args = With(With(Summer1980("Europe/Dublin"), "--date", "1910-06-01"), "--time", "12:00");
        if (*engine) args.push_back(engine);
        const Result r = Run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto birth = JsonOf(r)["birth"];
        // 12:00 local minus an offset of -25:21 gives 12:25:21 UT. Its Julian day adds 12×3600 +
        // 25×60 + 21 = 44721 seconds to midnight's 2418823.5.
        EXPECT_EQ(birth["ut"], "1910-06-01T12:25:21Z");
        EXPECT_NEAR(birth["jd_ut"].get<double>(), 2418823.5 + 44721.0 / 86400.0, 1e-9);
        // -1521 seconds is -25.35 minutes, rounded down to -26 in the record's minute fields. The
        // UT above still uses the full seconds.
        EXPECT_EQ(birth["utc_offset_minutes"], -26);
        // A clock of UTC-0:25, 21 seconds away, moves the Ascendant (about a degree in 4 minutes).
        const Result minute = Run(With(args, "--zone", "-0:25"));
        ASSERT_EQ(minute.status, 0) << minute.err;
        const auto near = JsonOf(minute);
        EXPECT_EQ(near["birth"]["ut"], "1910-06-01T12:25:00Z");
        EXPECT_NE(JsonOf(r)["angles"]["ascendant"], near["angles"]["ascendant"]) << engine;
    }
}

// The birth's Universal Time follows the keys that were there.
TEST_F(CliTest, TheBirthEndsWithItsUniversalTime) {
    // The listed EDT entry, so UT is 10:30 + 4 h = 14:30.
    const Result r = Run(Summer1980("Eastern Daylight Time,EDT,-4.0"));
    ASSERT_EQ(r.status, 0) << r.err;
    // ordered_json keeps the keys in document order, which a plain json object would sort.
    const auto birth = nlohmann::ordered_json::parse(r.out)["birth"];
    std::vector<std::string> keys;
    for (const auto& item : birth.items()) keys.push_back(item.key());
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[keys.size() - 3], "zone");
    EXPECT_EQ(keys[keys.size() - 2], "ut");
    EXPECT_EQ(keys.back(), "jd_ut");
    EXPECT_EQ(birth["ut"], "1980-07-15T14:30:00Z");
    // The Julian day of 15 July 1980 at 0h UT plus 14.5 hours as a fraction of a day.
    EXPECT_DOUBLE_EQ(birth["jd_ut"].get<double>(), 2444435.5 + 14.5 / 24.0);
}

// Numbers with one digit or with leading zeros, and lower-case directions, are the same birth.
TEST_F(CliTest, ShortAndPaddedNumbersGiveTheSameBirth) {
    // The canonical run uses zero-padded two-digit forms. The short forms must produce identical
    // bytes, record included.
    auto args = WorkedRun();
    args.insert(args.end(), {"--format", "json"});
    const Result canonical = Run(With(With(args, "--date", "1980-07-05"), "--time", "09:05"));
    ASSERT_EQ(canonical.status, 0) << canonical.err;
    auto shortForms = With(With(args, "--date", "1980-7-5"), "--time", "9:5");
    // Leading zeros on degrees and minutes, and lower-case directions, in both coordinates.
    shortForms = With(With(shortForms, "--lat", "040:043n"), "--lon", "074:00w");
    const Result r = Run(shortForms);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, canonical.out);
}

TEST_F(CliTest, RefusesZonesThatGiveNoClock) {
    struct Case {
        // Each change is option and value pairs applied with With, except "--dst", which stands
        // alone and is appended.
        std::vector<std::string> change;  // option, value pairs; "--dst" alone
        const char* mentions;
    };
    // Clocks that cannot be determined: a local time in the spring gap, --dst with a zone that
    // already knows its daylight saving, an unknown zone name, an offset beyond +14:00, and an
    // offset with one-digit minutes.
    const Case cases[] = {
        {{"--date", "1980-04-27", "--time", "02:30"},
         "1980-04-27 02:30 does not exist in America/New_York: clocks went from 02:00 to 03:00"},
        {{"--dst"}, "--dst cannot be given with the time zone"},
        {{"--zone", "+05:45", "--dst"}, "--dst cannot be given with the UTC offset"},
        {{"--zone", "Mars/Olympus_Mons"}, "nor a time zone such as America/New_York"},
        {{"--zone", "UTC+15"}, "outside UTC-12:00..UTC+14:00"},
        {{"--zone", "+5:7"}, "expected a UTC offset"},
    };
    for (const auto& c : cases) {
        auto args = Summer1980("America/New_York");
        // Walks the change list: a pair advances i by two (the loop's ++i plus the one inside),
        // and "--dst" by one.
        for (std::size_t i = 0; i < c.change.size(); ++i) {
            if (c.change[i] == "--dst") {
                args.push_back("--dst");
                continue;
            }
            args = With(args, c.change[i], c.change[i + 1]);
            ++i;
        }
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << c.mentions;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.mentions;
    }
}

// 01:30 on 26 October 1980 happens twice in New York. The first occurrence, still EDT at -240, is
// taken; standard error starts with a warning while the status stays 0.
TEST_F(CliTest, AnAmbiguousLocalTimeTakesItsFirstOccurrenceAndSaysSo) {
    const Result r = Run(With(With(Summer1980("America/New_York"), "--date", "1980-10-26"), "--time", "01:30"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(JsonOf(r)["birth"]["utc_offset_minutes"], -240);
    EXPECT_EQ(r.err.rfind("zodiara-cli: 1980-10-26 01:30 occurs twice in America/New_York", 0), 0u) << r.err;
}

TEST_F(CliTest, PlaceFromTheAtlas) {
    // A birth with no place options, so --place must supply the coordinates and zone.
    const std::vector<std::string> base = {"--name", "P", "--date", "1980-07-15", "--time", "10:30",
                                           "--format", "json"};
    // The atlas's names are English unless LANGUAGE asks for another language, whatever the
    // locale of the machine.
    const std::string english = "LANGUAGE=";
    // One match fills the coordinates, the zone and the place's texts.
    Result r = Run(With(base, "--place", "New York, USA"), nullptr, english);
    ASSERT_EQ(r.status, 0) << r.err;
    auto birth = JsonOf(r)["birth"];
    EXPECT_EQ(birth["LatDeg"], 40);
    EXPECT_EQ(birth["LatMin"], 43);
    EXPECT_EQ(birth["IsNorth"], -1);
    EXPECT_EQ(birth["LonDeg"], 74);
    EXPECT_EQ(birth["IsEast"], 0);
    EXPECT_EQ(birth["zone"], "America/New_York");
    EXPECT_EQ(birth["City"], "New York");
    EXPECT_EQ(birth["State"], "New York");

    // What is given wins over what the atlas says.
    r = Run(With(With(With(base, "--place", "New York, USA"), "--lat", "10N"), "--city", "Manhattan"), nullptr,
            english);
    ASSERT_EQ(r.status, 0) << r.err;
    birth = JsonOf(r)["birth"];
    EXPECT_EQ(birth["LatDeg"], 10);
    EXPECT_EQ(birth["City"], "Manhattan");
    EXPECT_EQ(birth["LonDeg"], 74);

    // Several matches: refused with the candidates.
    r = Run(With(base, "--place", "Springfield, USA"), nullptr, english);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("matches"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\n  Springfield, Illinois, United States of America (39.8"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\n  Springfield, Massachusetts,"), std::string::npos) << r.err;

    // None.
    r = Run(With(base, "--place", "Xqzzyville, USA"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--place: no place called \"Xqzzyville, USA\""), std::string::npos) << r.err;

    // In German.
    r = Run(With(base, "--place", "New York, USA"), nullptr, "LANGUAGE=de");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(JsonOf(r)["birth"]["City"], "New York City");
}

// Every part of --place must match: a state or country that matches no place of that name is
// refused with the nearest candidates, never answered with another town.
TEST_F(CliTest, PlaceWhosePartsMustAllMatch) {
    const std::vector<std::string> base = {"--name", "P", "--date", "1980-07-15", "--time", "10:30",
                                           "--format", "json"};
    // One place to look up under a LANGUAGE. A null city means the lookup must be refused, and
    // candidate is then the start of the first candidate listed.
    struct Case {
        const char* language;  // LANGUAGE
        const char* place;
        const char* city;      // the place found, or null: refused
        const char* state;
        const char* candidate; // with a refusal: the first candidate listed
    };
    const Case cases[] = {
        {"", "Paris, Texas", "Paris", "Texas", nullptr},
        {"", "Paris, TX, USA", "Paris", "Texas", nullptr},
        {"", "Springfield, Illinois", "Springfield", "Illinois", nullptr},
        {"", "Paris, France", "Paris", "Île-de-France Region", nullptr},
        {"ja", "Paris, France", "パリ", "Île-de-France Region", nullptr},
        {"", "Paris, Kentucky, USA", nullptr, nullptr, "Paris, Texas, United States of America (33.66"},
        {"", "Toledo, Ohio, Spain", nullptr, nullptr, "Toledo, Ohio, United States of America"},
        {"", "Birmingham, Alabama, UK", nullptr, nullptr, "Birmingham, England, United Kingdom"},
        {"", "New York, Narnia", nullptr, nullptr, "New York, New York, United States of America"},
        {"ja", "Paris, Kentucky", nullptr, nullptr, "パリ, "},
    };
    // Each case runs with LANGUAGE set, empty for English.
    for (const auto& c : cases) {
        const Result r = Run(With(base, "--place", c.place), nullptr, std::string("LANGUAGE=") + c.language);
        if (c.city) {
            ASSERT_EQ(r.status, 0) << c.place << ": " << r.err;
            const auto birth = JsonOf(r)["birth"];
            EXPECT_EQ(birth["City"], c.city) << c.place;
            EXPECT_EQ(birth["State"], c.state) << c.place;
            continue;
        }
        EXPECT_EQ(r.status, 2) << c.place;
        EXPECT_TRUE(r.out.empty()) << c.place;
        // The refusal quotes the whole --place text and lists the nearest candidates, each on its
        // own indented line. The test matches the first one.
        const std::string refusal =
            std::string("--place: no place called \"") + c.place + "\" in the atlas; the nearest candidates:\n  ";
        EXPECT_NE(r.err.find(refusal + c.candidate), std::string::npos) << r.err;
    }
}

// Decimal degrees are rounded to the nearest minute. 40.7128 gives 0.7128 × 60 = 42.77, so 43.
// 10.99999 gives 59.9994, which rounds to 60 and carries, giving 11°00′. A minus sign or a S/W
// letter sets the direction flag.
TEST_F(CliTest, DecimalCoordinatesToTheNearestMinute) {
    struct Case {
        const char* lat;
        const char* lon;
        int latDeg, latMin, isNorth, lonDeg, lonMin, isEast;
    };
    const Case cases[] = {
        {"40.7128", "-74.006", 40, 43, -1, 74, 0, 0},  {"40.7128N", "74.006W", 40, 43, -1, 74, 0, 0},
        {"-33.87", "151.21", 33, 52, 0, 151, 13, -1},  {"33.87s", "151.21e", 33, 52, 0, 151, 13, -1},
        {"10.99999", "0.5", 11, 0, -1, 0, 30, -1},     {"40:43N", "74.006W", 40, 43, -1, 74, 0, 0},
    };
    for (const auto& c : cases) {
        // List index 27 as the zone. The coordinates are the only change.
        const Result r = Run(With(With(Summer1980("27"), "--lat", c.lat), "--lon", c.lon));
        ASSERT_EQ(r.status, 0) << c.lat << ' ' << c.lon << ": " << r.err;
        const auto birth = JsonOf(r)["birth"];
        EXPECT_EQ(birth["LatDeg"], c.latDeg) << c.lat;
        EXPECT_EQ(birth["LatMin"], c.latMin) << c.lat;
        EXPECT_EQ(birth["IsNorth"], c.isNorth) << c.lat;
        EXPECT_EQ(birth["LonDeg"], c.lonDeg) << c.lon;
        EXPECT_EQ(birth["LonMin"], c.lonMin) << c.lon;
        EXPECT_EQ(birth["IsEast"], c.isEast) << c.lon;
        // The JSON latitude is rebuilt from the rounded degrees and minutes, not the decimal
        // given: 40.7128 reads back as 40 + 43/60.
        const double latitude = (c.latDeg + c.latMin / 60.0) * (c.isNorth ? 1 : -1);
        EXPECT_NEAR(birth["latitude"].get<double>(), latitude, 1e-12) << c.lat;
    }
    // Refusals: latitude beyond 90, text after the direction letter, longitude beyond 180, and a
    // minus sign together with a direction. Each message starts with the tool's name and the
    // option.
    for (const auto& [option, value] : {std::pair{"--lat", "91"}, {"--lat", "40.7N5"}, {"--lon", "-181"},
                                        {"--lon", "-74W"}}) {
        const Result r = Run(With(Summer1980("27"), option, value));
        EXPECT_EQ(r.status, 2) << option << ' ' << value;
        EXPECT_EQ(r.err.rfind(std::string("zodiara-cli: ") + option + ": ", 0), 0u) << r.err;
    }
}

// ---- Batches ----

constexpr char kBatch[] =
    "name,date,time,zone,dst,lat,lon,city,state,country\n"
    "Sample Person,1980-07-15,10:30,27,,40:43N,74:0W,New York,New York,USA\n"
    "Bad Month,1980-13-15,10:30,27,,40:43N,74:0W,New York,New York,USA\n"
    "Third,1990-01-01,00:00,Europe/Paris,no,48.85,2.35,Paris,Paris,France\n";

// A batch read from standard input ("-"). One refused row still lets the others be written, and
// the exit status becomes 2.
TEST_F(CliTest, BatchAsJsonLines) {
    const std::string input = kBatch;
    const Result r = Run({"--batch", "-"}, &input);
    EXPECT_EQ(r.status, 2);  // one row refused
    std::vector<nlohmann::json> lines;
    std::size_t from = 0;
    // Splits the output at each LF. A final piece with no line end would be skipped, so every row
    // must end with one.
    for (std::size_t end; (end = r.out.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(nlohmann::json::parse(r.out.substr(from, end - from)));
    ASSERT_EQ(lines.size(), 3u) << r.out;

    // The first row is the --format json object of the same birth, without the reading.
    // The judgement's keys only with --judgement: the same then as the single chart's.
    auto single = JsonOf(Run(With(WorkedRun(), "--format", "json")));
    auto singleBodies = single["bodies"];
    for (auto& body : singleBodies) {
        body.erase("speed");
        body.erase("accidental");
    }
    EXPECT_EQ(lines[0]["schema"], 2);
    EXPECT_EQ(lines[0]["birth"], single["birth"]);
    EXPECT_EQ(lines[0]["bodies"], singleBodies);
    for (const char* key : {"nodes", "lots", "syzygy", "planetary_day", "planetary_hour", "almuten", "accidental_note"})
        EXPECT_FALSE(lines[0].contains(key)) << key;
    // With --judgement, the first row's bodies and judgement keys must equal the single chart's
    // exactly.
    const Result judged = Run({"--batch", "-", "--judgement"}, &input);
    const auto judgedFirst = nlohmann::json::parse(judged.out.substr(0, judged.out.find('\n')));
    EXPECT_EQ(judgedFirst["bodies"], single["bodies"]);
    for (const char* key : {"nodes", "lots", "syzygy", "planetary_day", "planetary_hour", "almuten", "accidental_note"})
        EXPECT_EQ(judgedFirst[key], single[key]) << key;
    EXPECT_FALSE(lines[0].contains("reading"));
    for (const char* key : {"angles", "houses", "sect", "receptions", "aspects"})
        EXPECT_EQ(lines[0][key], single[key]) << key;
    // Mars at 3 Libra: detriment -5 plus peregrine -5.
    EXPECT_EQ(lines[0]["bodies"][4]["essential"]["score"], -10);  // Mars at 3 Libra: detriment and peregrine
    EXPECT_TRUE(lines[0]["bodies"][9]["essential"].is_null());   // Pluto has no essential dignities

    // A refused row is only its number and the message. Rows count data lines from 1, so the
    // header is not counted.
    EXPECT_EQ(lines[1], (nlohmann::json{{"row", 2}, {"error", "date: the month must lie between 1 and 12"}}));
    EXPECT_EQ(lines[2]["birth"]["zone"], "Europe/Paris");
    // Paris in January 1990 is UTC+1, so 60 minutes.
    EXPECT_EQ(lines[2]["birth"]["utc_offset_minutes"], 60);
    // Standard error carries one line per refused row, prefixed with its row number.
    EXPECT_EQ(r.err, "zodiara-cli: row 2: date: the month must lie between 1 and 12\n");

    // With the reading, the same runs as the single birth's.
    const Result withReading = Run({"--batch", "-", "--with-reading"}, &input);
    const auto first = nlohmann::json::parse(withReading.out.substr(0, withReading.out.find('\n')));
    EXPECT_EQ(first["reading"], single["reading"]);
}

// The same batch as CSV read from a file: a header, then one line per row. A refused row keeps its
// place and its width.
TEST_F(CliTest, BatchAsCsv) {
    const fs::path file = dir / "births.csv";
    std::ofstream(file) << kBatch;
    const Result r = Run({"--batch", file.string(), "--format", "csv"});
    EXPECT_EQ(r.status, 2);
    std::vector<std::string> rows;
    std::size_t from = 0;
    for (std::size_t end; (end = r.out.find('\n', from)) != std::string::npos; from = end + 1)
        rows.push_back(r.out.substr(from, end - from));
    // A header plus three rows, the refused one included.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].rfind("row,name,date,time,zone,dst,lat,lon,city,state,country,place,ut,"
                            "sun_position,sun_sign,sun_longitude,sun_dignity,sun_house,sun_score,sun_precise_sign,"
                            "moon_position,",
                            0),
              0u);
    EXPECT_NE(rows[0].find(",pluto_house,pluto_score,pluto_precise_sign,ascendant,midheaven,sect,house_system,"
                           "house_fallback,error"),
              std::string::npos);
    // Counts commas as a measure of columns. That holds only because none of these cells is a
    // quoted field containing a comma.
    const auto commas = [](const std::string& row) { return std::count(row.begin(), row.end(), ','); };
    // 13 leading columns (row, the ten input cells, place, ut), ten bodies of seven, five chart
    // columns and error. That is 89 columns, so 88 commas, on every line.
    for (const auto& row : rows) EXPECT_EQ(commas(row), 12 + 1 + 10 * 7 + 5) << row;
    // Input cells are echoed as given (zone "27", empty dst, "40:43N"), and place is empty. UT is
    // 15:30 because the listed zone is EST at -5 without daylight saving.
    EXPECT_EQ(rows[1].rfind("1,Sample Person,1980-07-15,10:30,27,,40:43N,74:0W,New York,New York,USA,,"
                            "1980-07-15T15:30:00Z,23 Can 33,Can,113.",
                            0),
              0u)
        << rows[1];
    // The error column is last, so an empty error leaves the row ending with a comma.
    EXPECT_EQ(rows[1].back(), ',');  // no error
    EXPECT_EQ(rows[2].rfind("2,Bad Month,1980-13-15,", 0), 0u);
    EXPECT_NE(rows[2].find(",date: the month must lie between 1 and 12"), std::string::npos);
}

TEST_F(CliTest, BatchExitStatuses) {
    // The smallest batch: name, date, time and a place whose quoted field holds a comma.
    const std::string good = "name,date,time,place\nP,1980-07-15,10:30,\"New York, USA\"\n";
    EXPECT_EQ(Run({"--batch", "-"}, &good).status, 0);
    const std::string noDate = "name,time\nP,10:30\n";
    // A missing required column refuses the batch as a whole, with status 2.
    const Result refused = Run({"--batch", "-"}, &noDate);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("no \"date\" column"), std::string::npos);
    const Result missing = Run({"--batch", (dir / "missing.csv").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.csv"), std::string::npos);
    // A full output device makes the batch fail with status 1.
    EXPECT_EQ(Run({"--batch", "-"}, &good, "", "/dev/full").status, 1);
    // A batch takes no single birth's options.
    EXPECT_EQ(Run({"--batch", "-", "--name", "x"}, &good).status, 2);
    // --jobs: the number of threads of a batch, and of a batch only.
    EXPECT_EQ(Run({"--batch", "-", "--jobs", "3"}, &good).status, 0);
    EXPECT_EQ(Run({"--batch", "-", "--jobs", "0"}, &good).status, 2);
    const Result single = Run(With(WorkedRun(), "--jobs", "2"));
    EXPECT_EQ(single.status, 2);
    EXPECT_EQ(single.err, "zodiara-cli: --jobs is for --batch\n");
}

// ---- A command line that behaves ----

TEST_F(CliTest, RefusesWhatCannotBeDoneWithTheReason) {
    // Each case's expected message is the whole of standard error after the tool's name. A
    // header-only CSV goes to every run, though only batches read it.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;  // the whole of standard error, without the tool's name
    };
    const std::string good = "name,date,time,zone,lat,lon\n";
    // Minutes are checked against 0..59 before the degree range, so "999:999N" reports its
    // minutes. Exactly 90 and 180 are limits, and one minute beyond is refused.
    const Case cases[] = {
        {With(WorkedRun(), "--lat", "0:999N"), 2, "--lat: the minutes of \"0:999N\" must lie between 0 and 59"},
        {With(WorkedRun(), "--lat", "999:999N"), 2, "--lat: the minutes of \"999:999N\" must lie between 0 and 59"},
        {With(WorkedRun(), "--lon", "74:60W"), 2, "--lon: the minutes of \"74:60W\" must lie between 0 and 59"},
        {With(WorkedRun(), "--lat", "90:1S"), 2, "--lat: the latitude \"90:1S\" is outside -90..90 degrees"},
        {With(WorkedRun(), "--lon", "999:0E"), 2, "--lon: the longitude \"999:0E\" is outside -180..180 degrees"},
        {With(WorkedRun(), "--lon", "180:1W"), 2, "--lon: the longitude \"180:1W\" is outside -180..180 degrees"},
        {{"--batch", "-", "--svg", (dir / "w.svg").string()}, 2, "--svg cannot be combined with --batch"},
        {With(WorkedRun(), "--save", "-"), 2,
         "--save: a reading file is not written to standard output; give a file name"},
        {{"--batch", "-", "--jobs", "abc"}, 2, "--jobs: expected a whole number of threads from 1 to 1024, not \"abc\""},
        {{"--batch", "-", "--jobs", "1025"}, 2,
         "--jobs: expected a whole number of threads from 1 to 1024, not \"1025\""},
        {{"--name", "A", "--lon"}, 2, "--lon: a value must follow it"},
        {{"--open", dir.string()}, 1, "Cannot open \"" + dir.string() + "\": Is a directory"},
        {{"--open", "/dev/null"}, 1, "Cannot open \"/dev/null\": not a regular file"},
        {With(WorkedRun(), "--zone", "\x1b]0;pwned\x07"), 2,
         "--zone: \"\\x1B]0;pwned\\x07\" is neither a list index 0..70, a zone name of the list (see --zones), a "
         "UTC offset such as UTC+05:45 nor a time zone such as America/New_York"},
    };
    for (const auto& c : cases) {
        const Result r = Run(c.args, &good);
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_EQ(r.err, "zodiara-cli: " + c.message + "\n");
        EXPECT_TRUE(r.out.empty()) << c.message;
    }
    // The refused "--save -" must not have created "-.zdr" in the working directory.
    EXPECT_FALSE(fs::exists("-.zdr"));
    // The limits themselves are coordinates.
    EXPECT_EQ(Run(With(With(WorkedRun(), "--lat", "90:0N"), "--lon", "180:0W")).status, 0);
    EXPECT_EQ(Run(With(With(WorkedRun(), "--lat", "89:59S"), "--lon", "179:59E")).status, 0);
}

TEST_F(CliTest, HelpAndVersionThatCannotBeWrittenFail) {
    // The window program's path may be empty where it is not built, and is then skipped.
    for (const char* program : {ZODIARA_CLI_PATH, ZODIARA_WINDOW_PATH}) {
        if (std::string_view(program).empty()) continue;  // the window is not built here
        for (const char* option : {"--help", "--version"}) {
            const std::string command = Quote(program) + " " + option;
            // Help and version succeed when their output can be written, and fail with status 1
            // when it cannot, on /dev/full.
            EXPECT_EQ(WEXITSTATUS(std::system((command + " >/dev/null 2>&1").c_str())), 0) << command;
            EXPECT_EQ(WEXITSTATUS(std::system((command + " >/dev/full 2>/dev/null").c_str())), 1) << command;
        }
    }
}

TEST_F(CliTest, StandardInputIsReadNoFurtherThanAReadingFileCanBe) {
    // /dev/zero is an endless line with no line end. The tool must stop at the 32767-byte line
    // limit and fail, not read forever.
    const std::string command = Quote(ZODIARA_CLI_PATH) + " --open - </dev/zero 2>" + Quote((dir / "err").string());
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
    EXPECT_EQ(ReadAll(dir / "err"), "zodiara-cli: Cannot read standard input: line 1 is longer than 32767 bytes\n");
}

TEST_F(CliTest, TheReadmesExampleIsTheRealOutput) {
    // The example's command line, then its output up to the closing fence.
    const std::string readme = ReadAll(ZODIARA_README);
    // The README's example command. Its output begins two lines further on, because the command
    // spans two lines.
    const std::string command = "$ zodiara-cli --name \"Sample Person\"";
    const auto start = readme.find(command);
    ASSERT_NE(start, std::string::npos);
    // The inner find locates the end of the command's first line, and the outer one the end of its
    // second line.
    const auto outputStart = readme.find("\n", readme.find("\n", start) + 1) + 1;  // after two command lines
    const std::string shown = readme.substr(outputStart, readme.find("```", outputStart) - outputStart);
    // Guards against matching an empty or wrong block.
    ASSERT_GT(shown.size(), 1000u);
    auto args = WorkedRun();
    // The README's command uses list index 27 and --dst.
    args = With(args, "--zone", "27");
    args.insert(args.end(), {"--dst"});
    const Result r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // Only the shown part is compared, as a prefix of the real output.
    EXPECT_EQ(r.out.substr(0, shown.size()), shown);
}

TEST_F(CliTest, TheReadmesBatchExampleIsTheRealOutput) {
    // The example's input file as `cat` shows it, then the batch's command and its output up
    // to the closing fence.
    const std::string readme = ReadAll(ZODIARA_README);
    // The input file is the text between the cat line and the batch command. The output runs from
    // after the command to the closing fence.
    const std::string cat = "$ cat births.csv\n", command = "$ zodiara-cli --batch births.csv --format csv\n";
    const auto inputStart = readme.find(cat);
    ASSERT_NE(inputStart, std::string::npos);
    const auto commandStart = readme.find(command, inputStart);
    ASSERT_NE(commandStart, std::string::npos);
    const std::string input = readme.substr(inputStart + cat.size(), commandStart - inputStart - cat.size());
    const auto outputStart = commandStart + command.size();
    const std::string shown = readme.substr(outputStart, readme.find("```", outputStart) - outputStart);
    ASSERT_GT(shown.size(), 1000u);
    const fs::path file = dir / "births.csv";
    std::ofstream(file) << input;
    const Result r = Run({"--batch", file.string(), "--format", "csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The README's batch output is compared whole and exactly, and its example has no refused rows
    // (status 0).
    EXPECT_EQ(r.out, shown);
}


TEST_F(CliTest, AFailedWriteIsAFailure) {
    // Writing the text chart to /dev/full is a failure with status 1 and a message on standard
    // error.
    const Result r = Run(With(WorkedRun(), "--format", "text"), nullptr, "", "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("zodiara-cli: standard output could not be written", 0), 0u) << r.err;
    // Listing the zones fails the same way.
    EXPECT_EQ(Run({"--zones"}, nullptr, "", "/dev/full").status, 1);
}

TEST_F(CliTest, ColourSwitches) {
    // A colour choice under an environment. An empty colour means no --color option, and coloured
    // says whether any escape byte is expected.
    struct Case {
        const char* environment;
        const char* colour;  // --color, or empty
        bool coloured;
    };
    // A pipe is not a terminal, so there is no colour by default. "always" wins over both NO_COLOR
    // and TERM=dumb.
    const Case cases[] = {
        {"", "", false},  // not a terminal
        {"", "always", true},
        {"NO_COLOR=1", "always", true},
        {"TERM=dumb", "always", true},
        {"", "never", false},
    };
    for (const auto& c : cases) {
        auto args = WorkedRun();
        // WorkedRun gives no --format, so the default format decides, with --color steering it.
        if (*c.colour) args.insert(args.end(), {"--color", c.colour});
        const Result r = Run(args, nullptr, c.environment);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.find('\x1b') != std::string::npos, c.coloured) << c.environment << ' ' << c.colour;
    }
    EXPECT_EQ(Run(With(WorkedRun(), "--color", "sometimes")).status, 2);
}

TEST_F(CliTest, EveryMessageNamesTheTool) {
    // Different kinds of failure: an unknown option, a bad zone, a bad coordinate, missing
    // options, a missing file, and a format a single chart refuses. Each must start its message
    // with the tool's name.
    const std::vector<std::vector<std::string>> runs = {
        {"--bogus"},
        With(WorkedRun(), "--zone", "Nowhere/Else"),
        With(WorkedRun(), "--lat", "x"),
        {"--name", "A"},
        {"--open", (dir / "missing.zdr").string()},
        With(WorkedRun(), "--format", "csv"),
    };
    for (const auto& args : runs) {
        const Result r = Run(args);
        EXPECT_NE(r.status, 0);
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.rfind("zodiara-cli: ", 0), 0u) << r.err;
    }
}

TEST_F(CliTest, SaveRefusesWhatIsNotAFileName) {
    // A directory whose name ends in the extension, so that appending nothing could not make it a
    // file.
    fs::create_directories(dir / "folder.zdr");
    // The empty name, the directory itself, the .zdr directory, and a path ending in "/" are all
    // refused as usage errors.
    for (const std::string& target : {std::string(), dir.string(), (dir / "folder.zdr").string(), dir.string() + "/"}) {
        const Result r = Run(With(WorkedRun(), "--save", target));
        EXPECT_EQ(r.status, 2) << target;
        EXPECT_TRUE(r.out.empty()) << target;
        EXPECT_EQ(r.err.rfind("zodiara-cli: --save: ", 0), 0u) << r.err;
    }
    // Neither ".zdr" inside the directory nor the sibling "<dir>.zdr" may appear, which adding the
    // extension to an empty name or to the directory would produce.
    EXPECT_FALSE(fs::exists(dir / ".zdr"));
    EXPECT_FALSE(fs::exists(fs::path(dir.string() + ".zdr")));

    // A clock the list does not hold cannot go into a reading file.
    const Result r = Run(With(With(WorkedRun(), "--zone", "America/New_York"), "--save", (dir / "x.zdr").string()));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("a reading file can only hold a zone of the list"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "x.zdr"));
}

// A place of the atlas is saved with the list entry in force at the birth, as the window's
// "Use this place" chooses it; the file gives the same chart back. A place whose clock no
// entry has (Kathmandu, UTC+5:45) is refused and nothing is written.
TEST_F(CliTest, SavesAPlaceOfTheAtlasWithItsListEntry) {
    const std::string english = "LANGUAGE=";
    const std::vector<std::string> base = {"--name", "P", "--date", "1980-07-15", "--time", "10:30", "--format", "json"};
    const fs::path file = dir / "ny.zdr";
    // The atlas gives America/New_York, and saving picks the list entry in force at the birth.
    const Result saved = Run(With(With(base, "--place", "New York, USA"), "--save", file.string()), nullptr, english);
    ASSERT_EQ(saved.status, 0) << saved.err;
    const Result opened = Run({"--open", file.string(), "--format", "json"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    const auto a = JsonOf(saved), b = JsonOf(opened);
    // July 1980 in New York is EDT, which is list entry 24 with dst off, not EST (27) with dst on.
    EXPECT_EQ(b["birth"]["zone_index"], 24);  // Eastern Daylight Time
    EXPECT_EQ(b["birth"]["dst"], false);
    // The bodies, reading, angles, houses and UT must match, while the zone fields differ between
    // the saved and opened runs.
    for (const char* key : {"bodies", "reading", "angles", "houses"}) EXPECT_EQ(a[key], b[key]) << key;
    EXPECT_EQ(a["birth"]["ut"], b["birth"]["ut"]);

    const fs::path nepal = dir / "np.zdr";
    // Kathmandu in 2000 is UTC+5:45, a clock no list entry holds, so the save is refused and no
    // file appears.
    const Result refused =
        Run(With(With(With(base, "--date", "2000-01-01"), "--place", "Kathmandu, Nepal"), "--save", nepal.string()),
            nullptr, english);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("a reading file can only hold a zone of the list"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(nepal));
}

TEST_F(CliTest, OpenReadsStandardInput) {
    auto args = WorkedRun();
    args.insert(args.end(), {"--dst", "--format", "json", "--save", (dir / "r.zdr").string()});
    const Result saved = Run(args);
    ASSERT_EQ(saved.status, 0) << saved.err;
    const std::string content = ReadAll(dir / "r.zdr");
    // "-" reads the saved bytes from standard input, and the output must match the run that saved
    // them.
    const Result opened = Run({"--open", "-", "--format", "json"}, &content);
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, saved.out);
    EXPECT_EQ(JsonOf(opened)["birth"]["dst"], true);
    // utc_offset_minutes is the zone's own -300, with daylight saving held only in the dst flag.
    EXPECT_EQ(JsonOf(opened)["birth"]["utc_offset_minutes"], -300);  // the zone's own offset; dst says the rest
}

// The worked birth's houses, dignities and receptions, checked by hand from its longitudes:
// whole-sign houses from the Ascendant in Libra, a day chart (the Sun in the 10th house).
// The angles agree with a separate computation from Meeus, Astronomical Algorithms (sidereal
// time 12.4, low-precision nutation of chapter 22, true obliquity 23.43972°) for 1980-07-15
// 15:30 UT at 40°43'N 74°0'W: Ascendant 181.694457°, Midheaven 91.958744°.
TEST_F(CliTest, WorkedBirthDetailsAsJson) {
    auto args = WorkedRun();
    args.insert(args.end(), {"--format", "json"});
    const Result r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Ordered, so the key order itself is checked.
    const auto json = nlohmann::ordered_json::parse(r.out);

    // The keys that were there come first and in their order; the new ones follow.
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"schema", "engine", "birth", "bodies", "reading", "angles", "houses",
                                              "sect", "receptions", "aspects", "ephemeris", "nodes", "lots", "syzygy",
                                              "planetary_day", "planetary_hour", "almuten", "accidental_note"}));
    keys.clear();
    for (const auto& item : json["bodies"][0].items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "position", "sign", "longitude", "dignity", "house",
                                              "essential", "speed", "accidental"}));

    // The tolerance of 1e-5 also admits the separate computation's 181.694457 and 91.958744.
    EXPECT_NEAR(json["angles"]["ascendant"].get<double>(), 181.694462, 1e-5);
    EXPECT_NEAR(json["angles"]["midheaven"].get<double>(), 91.958750, 1e-5);
    EXPECT_EQ(json["houses"]["system"], "whole-sign");
    EXPECT_FALSE(json["houses"].contains("fallback"));
    ASSERT_EQ(json["houses"]["cusps"].size(), 12u);
    // Whole-sign houses from an Ascendant in Libra start at 180° and step 30°, wrapping: h = 6
    // gives 360, folded to 0. Multiples of 30 are exact, so equality is safe.
    for (int h = 0; h < 12; ++h) EXPECT_EQ(json["houses"]["cusps"][h].get<double>(), std::fmod(180.0 + 30.0 * h, 360.0));
    EXPECT_EQ(json["sect"], "day");

    // Each body's house from its sign, counting Libra as 1. Cancer is 10, Virgo 12, Gemini 9,
    // Scorpio 2 and Sagittarius 3.
    const int houses[] = {10, 12, 10, 9, 1, 12, 12, 2, 3, 1};
    for (int i = 0; i < 10; ++i) {
        const auto& body = json["bodies"][i];
        EXPECT_EQ(body["house"], houses[i]) << body["name"];
        EXPECT_FALSE(body.contains("precise_sign")) << body["name"];
        // Indices 7 to 9, Uranus to Pluto, have no essential dignities.
        EXPECT_EQ(body["essential"].is_null(), i >= 7) << body["name"];
    }
    // Mercury holds term and face, which score +3 and make it not peregrine. Its triplicity is
    // null.
    const nlohmann::ordered_json mercury = {{"domicile", false}, {"exaltation", false}, {"triplicity", nullptr},
                                            {"term", true},      {"face", true},        {"detriment", false},
                                            {"fall", false},     {"peregrine", false},  {"score", 3}};
    EXPECT_EQ(json["bodies"][2]["essential"], mercury);
    // Mars and Jupiter each score detriment -5 plus peregrine -5, giving -10.
    for (const int i : {4, 5}) {  // Mars in Libra, Jupiter in Virgo
        const auto& e = json["bodies"][i]["essential"];
        EXPECT_EQ(e["score"], -10) << i;
        EXPECT_TRUE(e["detriment"].get<bool>() && e["peregrine"].get<bool>()) << i;
        EXPECT_FALSE(e["term"].get<bool>() || e["face"].get<bool>() || e["fall"].get<bool>()) << i;
    }
    // The Moon is named as the earth triplicity's ruler by night. In this day chart that scores
    // nothing, leaving the peregrine -5.
    EXPECT_EQ(json["bodies"][1]["essential"]["triplicity"], "night");  // the Moon in an earth sign, by day
    EXPECT_EQ(json["bodies"][1]["essential"]["score"], -5);

    EXPECT_EQ(json["receptions"], nlohmann::ordered_json::parse(R"([
        {"bodies": ["Moon", "Mercury"], "kind": "domicile"},
        {"bodies": ["Mercury", "Jupiter"], "kind": "exaltation"}])"));

    // Every aspect's orb follows from the printed longitudes; pairs in body order.
    const std::map<std::string, double> angleOf = {
        {"conjunction", 0}, {"sextile", 60}, {"square", 90}, {"trine", 120}, {"opposition", 180}};
    // Body index by name, for the ordering check, and longitude by name, for recomputing each orb.
    std::map<std::string, int> order;
    std::map<std::string, double> longitude;
    for (int i = 0; i < 10; ++i) {
        order[json["bodies"][i]["name"]] = i;
        longitude[json["bodies"][i]["name"]] = json["bodies"][i]["longitude"];
    }
    ASSERT_EQ(json["aspects"].size(), 13u);
    std::pair<int, int> previous{-1, -1};
    // Pairs must come in strictly rising lexicographic order of body indices, first body before
    // second, so no pair appears twice.
    for (const auto& aspect : json["aspects"]) {
        const std::string a = aspect["bodies"][0], b = aspect["bodies"][1];
        const std::pair<int, int> pair{order.at(a), order.at(b)};
        EXPECT_LT(pair.first, pair.second);
        EXPECT_LT(previous, pair);
        previous = pair;
        // The separation is folded into 0..180. The orb is its distance from the aspect's exact
        // angle: Sun 113.55 and Saturn 172.85 are 59.30 apart, so about 0.69 from a sextile.
        double separation = std::fabs(longitude[a] - longitude[b]);
        if (separation > 180) separation = 360 - separation;
        EXPECT_NEAR(aspect["orb"].get<double>(), std::fabs(separation - angleOf.at(aspect["kind"])), 1e-9) << a << b;
    }
    // The orb is printed with the full precision of a double.
    EXPECT_EQ(json["aspects"][1], nlohmann::ordered_json::parse(
                                      R"({"bodies": ["Sun", "Saturn"], "kind": "sextile", "orb": 0.694291965603739})"));
}

TEST_F(CliTest, WorkedBirthDetailsAsText) {
    auto args = WorkedRun();
    args.insert(args.end(), {"--format", "text"});
    const Result r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string& out = r.out;

    // The degree column is right-aligned, with ℞ after the minutes of a retrograde body. The outer
    // bodies stop after their house.
    const std::string table =
        "Essential dignities\n"
        "Body     Sign         Degree House  Dom Exa Trip   Term Face Det Fall Per  Score\n"
        "Sun      Cancer      23°33′     10  .   .   .      .    .    .   .    x       -5\n"
        "Moon     Virgo        2°42′     12  .   .   night  .    .    .   .    x       -5\n"
        "Mercury  Cancer      17°32′℞    10  .   .   .      x    x    .   .    .       +3\n"
        "Venus    Gemini      17°43′      9  .   .   .      .    .    .   .    x       -5\n"
        "Mars     Libra        3°02′      1  .   .   .      .    .    x   .    x      -10\n"
        "Jupiter  Virgo        8°48′     12  .   .   .      .    .    x   .    x      -10\n"
        "Saturn   Virgo       22°51′     12  .   .   .      .    .    .   .    x       -5\n"
        "Uranus   Scorpio     21°52′℞     2\n"
        "Neptune  Sagittarius 20°44′℞     3\n"
        "Pluto    Libra       19°19′      1\n";
    const std::size_t at = out.find(table);
    ASSERT_NE(at, std::string::npos) << out;
    // After the positions, before the reading; angles, houses, sect, receptions, aspects in turn.
    EXPECT_EQ(out.rfind("Pluto    19 Lib 19  Fall\n\n", at), at - 26);
    std::size_t from = at;
    // Each part must be found after the previous one, which fixes their order. from ends at the
    // reading's heading.
    for (const char* part : {"Ascendant  1°41′ Libra\nMidheaven  1°57′ Cancer\nHouses     Whole sign\n",
                             "Sect       day", "Mutual receptions\n  Moon     Mercury  by domicile\n"
                                               "  Mercury  Jupiter  by exaltation\n",
                             "Aspects\n  Sun      conjunction Mercury  orb 6°00′\n", "\n\nRulership Sign\n"}) {
        const std::size_t found = out.find(part, from);
        ASSERT_NE(found, std::string::npos) << part;
        from = found;
    }
    // Readable in 80 columns (° and ′ are one column each).
    std::istringstream lines(out.substr(at, from - at));
    for (std::string line; std::getline(lines, line);) {
        // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so each code point counts
        // as one column.
        const auto columns = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_LE(columns, 80) << line;
    }
}

// The same birth at 23:30, a night chart: the Moon in Virgo rules the earth triplicity by
// night and scores for the sect ("night*"). Every mark stands under its column's heading,
// with a space before the next column.
TEST_F(CliTest, NightChartTableKeepsItsColumns) {
    // 23:30 puts the Sun below the horizon, making this a night chart.
    const Result r = Run(With(With(WorkedRun(), "--time", "23:30"), "--format", "text"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t at = r.out.find("Body     Sign");
    ASSERT_NE(at, std::string::npos) << r.out;
    std::istringstream lines(r.out.substr(at));
    std::string heading;
    // The heading line, whose byte offsets give the column starts.
    std::getline(lines, heading);
    EXPECT_NE(r.out.find("Sect       night"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Moon     Virgo"), std::string::npos) << r.out;
    // Column offsets in code points (the degree column holds ° and ′).
    const auto toCodePoints = [](const std::string& line) {
        std::u32string out;
        for (std::size_t i = 0; i < line.size(); ++i)
            if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) out += static_cast<char32_t>(line[i]);
        return out;
    };
    std::vector<std::size_t> starts;
    for (const char* column : {"Dom", "Exa", "Trip", "Term", "Face", "Det", "Fall", "Per"}) {
        // The heading is ASCII, so its byte offsets equal code-point offsets in the rows.
        const std::size_t start = heading.find(column);  // all before the first ° in the line
        ASSERT_NE(start, std::string::npos) << column;
        starts.push_back(start);
    }
    bool scoredAtNight = false;
    // Stops at the table's end: an empty line or the legend starting "x: holds".
    for (std::string line; std::getline(lines, line) && !line.empty() && line.find("x: holds") != 0;) {
        if (line.find("precise:") != std::string::npos) continue;
        const std::u32string row = toCodePoints(line);
        // Rows that end before the first dignity column (the outer bodies) have no marks to check.
        if (row.size() <= starts.front()) continue;  // Uranus, Neptune, Pluto
        scoredAtNight = scoredAtNight || line.find("night*") != std::string::npos;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            ASSERT_LT(starts[i], row.size()) << line;
            // A mark must start exactly at its column's start, with a space before it.
            EXPECT_NE(row[starts[i]], U' ') << "column " << i << ": " << line;
            EXPECT_EQ(row[starts[i] - 1], U' ') << "column " << i << ": " << line;
        }
    }
    EXPECT_TRUE(scoredAtNight) << r.out;
}

// A house system without a solution at the place falls back to Porphyry and says so; a name
// the option does not know is refused.
TEST_F(CliTest, HouseSystems) {
    // At 70°N, Placidus has no solution at this place.
    auto polar = With(WorkedRun(), "--lat", "70:0N");
    polar.insert(polar.end(), {"--houses", "placidus"});
    Result r = Run(With(polar, "--format", "json"));
    ASSERT_EQ(r.status, 0) << r.err;
    auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["houses"]["system"], "placidus");
    // The requested system is kept in the output, and the system actually used is named as the
    // fallback.
    EXPECT_EQ(json["houses"]["fallback"], "porphyry");
    r = Run(With(polar, "--format", "text"));
    EXPECT_NE(r.out.find("Houses     Placidus\n           Placidus has no solution at this latitude; Porphyry houses "
                         "are shown\n"),
              std::string::npos)
        << r.out;

    r = Run(With(With(WorkedRun(), "--houses", "koch"), "--format", "json"));
    json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["houses"]["system"], "koch");
    EXPECT_FALSE(json["houses"].contains("fallback"));
    // 210 is what whole-sign houses would give for the second cusp here, so Koch must really be
    // computed.
    EXPECT_NE(json["houses"]["cusps"][1].get<double>(), 210.0);

    // Names are case-sensitive and must be complete, and an empty value is refused too.
    for (const char* bad : {"Placidus", "whole", ""}) {
        r = Run(With(WorkedRun(), "--houses", bad));
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.err.find("--houses"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Madrid, 15 July 1980 10:30 CET, 3°42'W: the defined Moon stands at 0°40' Virgo, the precise
// one at 29°39' Leo (the Swiss Ephemeris, apparent position of date).
TEST_F(CliTest, ThePreciseSignWhereTheEnginesDisagree) {
    // The worked birth moved to Madrid's coordinates under the listed CET entry.
    const auto madrid = With(With(With(WorkedRun(), "--zone", "Central European Time,CET,+1.0"), "--lat", "40:25N"),
                             "--lon", "3:42W");
    Result r = Run(With(madrid, "--format", "json"));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    // Only the Moon, whose two engines give different signs, carries precise_sign.
    for (const auto& body : json["bodies"]) {
        if (body["name"] == "Moon") {
            EXPECT_EQ(body["sign"], "Vir");
            EXPECT_EQ(body["precise_sign"], "Leo");
        } else {
            EXPECT_FALSE(body.contains("precise_sign")) << body["name"];
        }
    }
    r = Run(With(madrid, "--format", "text"));
    // The text shows the precise sign on an indented line straight after the body's row.
    EXPECT_NE(r.out.find("\nMoon     Virgo        0°39′      1  .   .   night  .    .    .   .    x       -5\n"
                         "         precise: Leo\nMercury "),
              std::string::npos)
        << r.out;
    // With the precise engine nothing is in doubt.
    auto precise = With(madrid, "--format", "json");
    precise.push_back("--precise");
    r = Run(precise);
    // Under the precise engine the key does not appear anywhere.
    EXPECT_EQ(r.out.find("precise_sign"), std::string::npos);
}

// A reading file may hold a place that has no houses: the chart and the reading are shown as
// always, standard error says why the rest is missing, and the JSON has its keys as null.
TEST_F(CliTest, APlaceWithoutHouses) {
    zodiara::ChartState state;
    zodiara::RecordingSink sink;
    // The worked birth computed in process. The test expects its result to convert to false here.
    ASSERT_FALSE(zodiara::RunCalculation(zodiara::testing::WorkedBirthForm(), state, sink, zodiara::Engine::Defined));
    // A latitude no place has. Writing the file directly skips the tool's own coordinate checks.
    state.birth.LatDeg = 1234;
    const fs::path file = dir / "far.zdr";
    // Encoded with list index 27, so the file holds a zone it can represent.
    std::ofstream(file, std::ios::binary) << zodiara::EncodeReadingFile(state.birth, 27).bytes;

    Result r = Run({"--open", file.string(), "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("no houses"), std::string::npos) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    // The line is taken as it stands, out of range or not.
    EXPECT_EQ(json["birth"]["LatDeg"], 1234);  // a coordinate line is taken whole
    // Everything that needs houses is null, while the bodies and the reading are still produced.
    for (const char* key : {"angles", "houses", "sect", "receptions", "aspects"}) EXPECT_TRUE(json[key].is_null()) << key;
    for (const auto& body : json["bodies"]) {
        EXPECT_TRUE(body["house"].is_null());
        EXPECT_TRUE(body["essential"].is_null());
        EXPECT_FALSE(body.contains("precise_sign"));
    }
    r = Run({"--open", file.string(), "--format", "text"});
    EXPECT_EQ(r.status, 0);
    // The text leaves out the dignities table and still shows the reading.
    EXPECT_EQ(r.out.find("Essential dignities"), std::string::npos);
    EXPECT_NE(r.out.find("Rulership Sign"), std::string::npos);

    // No wheel without houses: a failure, and no file.
    r = Run({"--open", file.string(), "--format", "text", "--svg", (dir / "far.svg").string()});
    // The wheel needs houses, so asking for one fails with status 1 and no file.
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(dir / "far.svg"));
}

// At the North Pole there are no angles or houses, and every output says so; the dignities,
// receptions and aspects stand as anywhere else. No wheel without an Ascendant to draw it on.
TEST_F(CliTest, AtThePoleEverythingButTheHouses) {
    const auto pole = With(WorkedRun(), "--lat", "90:0N");
    Result r = Run(With(pole, "--format", "json"));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_TRUE(json["angles"].is_null());
    EXPECT_TRUE(json["houses"].is_null());
    // The sect is still found without houses.
    EXPECT_EQ(json["sect"], "day");
    // The same 13 aspects and two receptions as in New York, since these depend on longitudes
    // alone.
    EXPECT_EQ(json["aspects"].size(), 13u);
    EXPECT_EQ(json["receptions"].size(), 2u);
    for (const auto& body : json["bodies"]) {
        EXPECT_TRUE(body["house"].is_null()) << body["name"];
        if (body["name"] == "Mercury") {
            EXPECT_EQ(body["essential"]["score"], 3);
        }
    }

    r = Run(With(pole, "--format", "text"));
    ASSERT_EQ(r.status, 0) << r.err;
    // The house column shows "-", while Mercury's term and face marks stay.
    EXPECT_NE(r.out.find("Mercury  Cancer      17°32′℞     -  .   .   .      x    x"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Ascendant  -\nMidheaven  -\nHouses     none at the poles"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Aspects\n  Sun      conjunction Mercury  orb 6°00′\n"), std::string::npos) << r.out;

    // No Ascendant, so no wheel: status 1, a reason, and no file.
    r = Run(With(pole, "--svg", (dir / "pole.svg").string()));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no houses"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "pole.svg"));
}

TEST_F(CliTest, WheelAsSvg) {
    auto args = WorkedRun();
    args.insert(args.end(), {"--format", "json", "--svg", (dir / "wheel.svg").string()});
    Result r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);  // the chart still goes to standard output

    // The wheel file is parsed as XML to read its bodies and house lines.
    const std::string svg = ReadAll(dir / "wheel.svg");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(svg.c_str()));
    const pugi::xml_node root = doc.child("svg");
    std::vector<std::string> bodies;
    // Groups with data-body appear in body order. Each carries the JSON longitude exactly
    // (equality on doubles) and a title naming its house.
    for (const pugi::xpath_node node : root.select_nodes("//g[@data-body]")) {
        const pugi::xml_node g = node.node();
        const auto& body = json["bodies"][bodies.size()];
        bodies.push_back(g.attribute("data-body").value());
        EXPECT_EQ(bodies.back(), body["name"].get<std::string>());
        EXPECT_EQ(g.attribute("data-longitude").as_double(), body["longitude"].get<double>()) << bodies.back();
        EXPECT_NE(std::string(g.child_value("title")).find(", house " + std::to_string(body["house"].get<int>())),
                  std::string::npos)
            << g.child_value("title");
    }
    EXPECT_EQ(bodies.size(), 10u);
    std::vector<int> houses;
    // The twelve house lines in order 1 to 12.
    for (const pugi::xpath_node node : root.select_nodes("//line[@data-house]"))
        houses.push_back(node.node().attribute("data-house").as_int());
    EXPECT_EQ(houses, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    // "-": the wheel alone on standard output, the same document.
    r = Run(With(WorkedRun(), "--svg", "-"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, svg);
    // ... which cannot also take the chart's format.
    r = Run(With(With(WorkedRun(), "--svg", "-"), "--format", "text"));
    // Standard output cannot take both the wheel and a chart format, so the pair is refused with
    // status 2.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");

    // A file that cannot be written: a failure naming it, the previous file untouched.
    fs::create_directories(dir / "locked");
    std::ofstream(dir / "locked" / "wheel.svg") << "previous";
    // Read and execute only, so the tool cannot create or replace files in this directory.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    r = Run(With(WorkedRun(), "--svg", (dir / "locked" / "wheel.svg").string()));
    // Write permission is restored before any assertion, so TearDown can remove the directory.
    fs::permissions(dir / "locked", fs::perms::owner_all);
    // Root ignores the permission bits, so the checks apply only to other users.
    if (::geteuid() != 0) {  // root writes anyway
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("wheel.svg"), std::string::npos) << r.err;
        // The previous file is untouched after the failed write.
        EXPECT_EQ(ReadAll(dir / "locked" / "wheel.svg"), "previous");
    }
    // A missing parent directory is also a failure naming the file.
    r = Run(With(WorkedRun(), "--svg", (dir / "missing" / "wheel.svg").string()));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("wheel.svg"), std::string::npos) << r.err;
}

}  // namespace

// ---- The traditional judgement ----

// The worked birth at 10:30 EDT with precise positions: every value below was worked by hand
// from the chart's positions and speeds (see tests/core/judgement_test.cpp for the working:
// the node from Meeus eq. 47.7, the new Moon of 12 July 1980, sunrise in New York on a
// Tuesday, the almuten with the Egyptian terms).
TEST_F(CliTest, TheWorkedBirthsJudgementWithPrecisePositions) {
    // The listed EDT entry with precise positions, so the judgement's values come from the precise
    // engine.
    auto args = With(WorkedRun(), "--zone", "Eastern Daylight Time,EDT,-4.0");
    args.push_back("--precise");
    const Result r = Run(With(args, "--format", "json"));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    struct Expected {
        int body;
        std::vector<std::string> conditions;
        int score, strength;
    };
    // For each of the seven traditional bodies: its conditions in order, the accidental score, and
    // the strength. Strength is the essential score plus the accidental one: Sun -5 + 2 = -3,
    // Mercury +3 - 10 = -7.
    const Expected expected[] = {
        {0, {"house 11", "slow"}, 2, -3},
        {1, {"house 1", "slow", "increasing in light", "free from combustion", "Regulus"}, 16, 11},
        {2, {"house 11", "retrograde", "slow", "oriental", "combust"}, -10, -7},
        {3, {"house 10", "direct", "slow", "oriental", "free from combustion"}, 10, 5},
        {4, {"house 2", "direct", "swift", "occidental", "free from combustion"}, 12, 2},
        {5, {"house 1", "direct", "swift", "occidental", "free from combustion"}, 14, 4},
        {6, {"house 1", "direct", "swift", "occidental", "free from combustion"}, 14, 9},
    };
    for (const Expected& e : expected) {
        const auto& body = json["bodies"][e.body];
        SCOPED_TRACE(body["name"].get<std::string>());
        EXPECT_EQ(body["accidental"]["conditions"].get<std::vector<std::string>>(), e.conditions);
        EXPECT_EQ(body["accidental"]["score"], e.score);
        EXPECT_EQ(body["accidental"]["strength"], e.strength);
    }
    // Uranus, Neptune and Pluto have no accidental dignities.
    for (int outer = 7; outer < 10; ++outer) EXPECT_TRUE(json["bodies"][outer]["accidental"].is_null());
    // A negative speed in degrees per day marks Mercury retrograde.
    EXPECT_NEAR(json["bodies"][2]["speed"].get<double>(), -0.5337, 1e-3);
    EXPECT_NEAR(json["nodes"]["north"].get<double>(), 141.48743, 1e-5);
    // The south node is the north node plus 180°.
    EXPECT_NEAR(json["nodes"]["south"].get<double>(), 321.48743, 1e-5);
    EXPECT_NEAR(json["lots"]["fortune"].get<double>(), 208.7352, 1e-3);
    EXPECT_NEAR(json["lots"]["spirit"].get<double>(), 130.7886, 1e-3);
    EXPECT_EQ(json["syzygy"]["kind"], "new");
    EXPECT_EQ(json["syzygy"]["local_time"], "1980-07-12 02:45");
    EXPECT_NEAR(json["syzygy"]["longitude"].get<double>(), 110.06, 0.01);
    EXPECT_EQ(json["planetary_day"], "Mars");
    EXPECT_EQ(json["planetary_hour"], nlohmann::json::parse(R"({"ruler": "Mercury", "number": 4})"));
    EXPECT_EQ(json["almuten"], nlohmann::json::parse(R"({"points": {"Sun": 1, "Moon": 12, "Mercury": 20, "Venus": 18,
        "Mars": 2, "Jupiter": 15, "Saturn": 7}, "bodies": ["Mercury"]})"));
    EXPECT_TRUE(json["accidental_note"].is_null());

    // The text adds the accidental score and strength after the essential score, and wraps the
    // condition list onto indented lines.
    const Result text = Run(With(args, "--format", "text"));
    for (const char* part :
         {"Mercury  Cancer      17°17′℞    11  .   .   .      x    x    .   .    .       +3   -10  -7\n"
          "         accidental: house 11 +4, retrograde -5, slow -2, oriental -2,\n"
          "           combust -5\n",
          "  Fortune      28°44′ Libra, house 2\n", "  Syzygy       new Moon 1980-07-12 02:45, 20°03′ Cancer\n",
          "  Planetary    day of Mars, hour 4 of Mercury\n",
          "  Almuten      Mercury\n    points: Sun 1, Moon 12, Mercury 20, Venus 18, Mars 2, Jupiter 15, Saturn 7\n"})
        EXPECT_NE(text.out.find(part), std::string::npos) << part << text.out;
}

// The defined engine: the speeds and the rest, but no accidental dignities, and every output
// says why; at a pole neither Lots nor planetary hour, and the text says so.
TEST_F(CliTest, WithoutPreciseOrHousesTheOutputsSayWhy) {
    // The defined engine gives speeds but leaves each accidental null, with a note saying why.
    const Result r = Run(With(WorkedRun(), "--format", "json"));
    const auto json = nlohmann::json::parse(r.out);
    for (const auto& body : json["bodies"]) EXPECT_TRUE(body["accidental"].is_null()) << body["name"];
    EXPECT_LT(json["bodies"][2]["speed"].get<double>(), 0.0);  // Mercury retrograde by the defined engine too
    EXPECT_EQ(json["accidental_note"],
              "Accidental dignities need precise positions (File > Precise Positions, or --precise)");
    const Result text = Run(With(WorkedRun(), "--format", "text"));
    // The text wraps the same note over two lines, and its table has no accidental columns.
    EXPECT_NE(text.out.find("  Accidental dignities need precise positions (File > Precise Positions,\n"
                            "    or --precise).\n"),
              std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("Acc  Str"), std::string::npos);

    // At the pole, with precise positions.
    auto pole = With(WorkedRun(), "--lat", "90:0N");
    pole.push_back("--precise");
    const auto polar = nlohmann::json::parse(Run(With(pole, "--format", "json")).out);
    for (const char* key : {"lots", "planetary_day", "planetary_hour", "almuten"})
        EXPECT_TRUE(polar[key].is_null()) << key;
    EXPECT_EQ(polar["accidental_note"], "Accidental dignities need houses, which the poles do not have");
    // The syzygy is still given. Its local time is an hour before the EDT run's because the worked
    // birth's listed zone is EST.
    EXPECT_EQ(polar["syzygy"]["local_time"], "1980-07-12 01:45");  // the worked birth's clock: EST
    const Result polarText = Run(With(pole, "--format", "text"));
    // With no sunrise or sunset there, the text explains the missing planetary hour.
    EXPECT_NE(polarText.out.find("  Planetary    none: the Sun does not rise or set there that day\n"),
              std::string::npos)
        << polarText.out;
}

// A batch has the judgement only with --judgement: the CSV gains each body's speed,
// accidental score and strength and the chart's columns, refused rows keep the width.
TEST_F(CliTest, BatchWithTheJudgement) {
    const std::string input = kBatch;
    const Result plain = Run({"--batch", "-", "--format", "csv"}, &input);
    // Without --judgement, no speed column appears anywhere in the output.
    EXPECT_EQ(plain.out.find("speed"), std::string::npos);
    const Result r = Run({"--batch", "-", "--format", "csv", "--judgement", "--precise"}, &input);
    EXPECT_EQ(r.status, 2);
    std::vector<std::string> rows;
    std::size_t from = 0;
    for (std::size_t end; (end = r.out.find('\n', from)) != std::string::npos; from = end + 1)
        rows.push_back(r.out.substr(from, end - from));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].rfind("row,name,date,time,zone,dst,lat,lon,city,state,country,place,ut,sun_position,sun_sign,"
                            "sun_longitude,sun_dignity,sun_house,sun_score,sun_speed,sun_accidental,sun_strength,"
                            "sun_precise_sign,moon_position,",
                            0),
              0u)
        << rows[0];
    EXPECT_NE(rows[0].find(",pluto_precise_sign,ascendant,midheaven,sect,house_system,house_fallback,north_node,"
                           "south_node,fortune,spirit,syzygy,syzygy_longitude,syzygy_local_time,planetary_day,"
                           "planetary_hour_ruler,planetary_hour,almuten,error"),
              std::string::npos)
        << rows[0];
    // row, 11 input cells and ut; ten bodies of ten columns; five of the chart, eleven of the
    // judgement; error: 129 commas.
    const auto commas = [](const std::string& row) { return std::count(row.begin(), row.end(), ','); };
    // 1 + 11 + 1 commas for row, input cells and ut, 100 for ten bodies of ten columns, 5 for the
    // chart and 11 for the judgement, error included. That is 129 commas on every line, refused
    // row too.
    for (const auto& row : rows) EXPECT_EQ(commas(row), 1 + 11 + 1 + 10 * 10 + 5 + 11) << row;
    // The worked birth at 10:30 EST with daylight saving off: the Sun in the 10th, +5 -2.
    EXPECT_NE(rows[1].find(",3,-2,"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find(",new,"), std::string::npos) << rows[1];

    // A single chart given --judgement with an empty argument after it is refused.
    EXPECT_EQ(Run(With(WorkedRun(), "--judgement", "")).status, 2);
}

// --now: the clock and the system's zone (TZ here); the date, time and zone options are
// refused with it, and so is a TZ that names no zone.
TEST_F(CliTest, AChartOfThisMoment) {
    const std::vector<std::string> place = {"--now", "--lat", "27:42N", "--lon", "85:19E", "--city", "Kathmandu",
                                            "--state", "Bagmati", "--country", "Nepal", "--format", "json"};
    // Clock readings before and after the run bracket the minute the tool used.
    const std::time_t before = std::time(nullptr);
    // TZ gives the system's zone, which --now uses.
    const Result r = Run(place, nullptr, "TZ=Asia/Kathmandu");
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto birth = nlohmann::json::parse(r.out)["birth"];
    EXPECT_EQ(birth["zone"], "Asia/Kathmandu");
    EXPECT_EQ(birth["utc_offset_minutes"], 345);
    EXPECT_EQ(birth["Name"], "Chart of This Moment");
    // Kathmandu's clock, UTC+5:45 all year since 1986, at some minute between the two readings.
    const auto local = [](std::time_t t) {
        t += 345 * 60;
        std::tm tm{};
        gmtime_r(&t, &tm);
        return std::vector<int>{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
    };
    const std::vector<int> got = {birth["Year"], birth["Month"], birth["Day"], birth["Hour"], birth["Minute"]};
    // Either bracket may match, so a minute that turns over during the run still passes.
    EXPECT_TRUE(got == local(before) || got == local(after)) << r.out;

    for (const char* option : {"--date", "--time", "--zone"}) {
        // The place lacks these options, so With appends each one.
        const Result refused = Run(With(place, option, "1"));
        EXPECT_EQ(refused.status, 2) << option;
        EXPECT_NE(refused.err.find(std::string(option) + " cannot be combined with --now"), std::string::npos)
            << refused.err;
    }
    // A TZ that names no zone is refused, with its name in the message.
    const Result unknown = Run(place, nullptr, "TZ=Nowhere/Land");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("Nowhere/Land"), std::string::npos) << unknown.err;
    const std::string input = kBatch;
    // A batch takes no --now.
    EXPECT_EQ(Run({"--batch", "-", "--now"}, &input).status, 2);
}
