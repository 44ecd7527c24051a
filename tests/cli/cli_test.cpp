// zodiara-cli run as a separate program, the way scripts use it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("zodiara-cli-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    Result Run(const std::vector<std::string>& args) {
        std::string command = Quote(ZODIARA_CLI_PATH);
        for (const auto& a : args) command += " " + Quote(a);
        const fs::path errPath = dir / "stderr.txt";
        command += " 2>" + Quote(errPath.string());
        Result r;
        FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
        const int raw = ::pclose(pipe);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.err = ReadAll(errPath);
        return r;
    }

    static std::vector<std::string> WorkedRun() {
        return {"--name", "Sample Person", "--date", "1980-07-15", "--time", "10:30", "--zone",
                "Eastern Standard Time,EST,-5.0", "--lat", "40:43N", "--lon", "74:0W", "--city", "New York",
                "--state", "New York", "--country", "USA"};
    }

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

    fs::path dir;
};

TEST_F(CliTest, WorkedRunAsJson) {
    auto args = WorkedRun();
    args.insert(args.end(), {"--format", "json"});
    const Result r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);

    EXPECT_EQ(json["engine"], "defined");
    EXPECT_EQ(json["birth"]["Name"], "Sample Person");
    EXPECT_EQ(json["birth"]["ZoneHoursText"], "5");
    EXPECT_EQ(json["birth"]["IsEast"], 0);
    EXPECT_EQ(json["birth"]["IsNorth"], -1);

    struct Body { const char* name; const char* position; const char* sign; const char* dignity; };
    const Body expected[] = {
        {"Sun", "23 Can 33", "Can", "Peregrine"},     {"Moon", "02 Vir 42", "Vir", "Peregrine"},
        {"Mercury", "17 Can 32", "Can", "Peregrine"}, {"Venus", "17 Gem 43", "Gem", "Peregrine"},
        {"Mars", "03 Lib 02", "Lib", "Detriment"},    {"Jupiter", "08 Vir 48", "Vir", "Peregrine"},
        {"Saturn", "22 Vir 51", "Vir", "Peregrine"},  {"Uranus", "21 Sco 52", "Sco", "Exaltation"},
        {"Neptune", "20 Sag 44", "Sag", "Peregrine"}, {"Pluto", "19 Lib 19", "Lib", "Fall"},
    };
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

    const auto& runs = json["reading"];
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0], (nlohmann::json{{"text", "Rulership Sign\r\n"}, {"bold", true}, {"colour", 15}}));
    bool marsHeadline = false;
    for (const auto& run : runs)
        if (run["text"].get<std::string>().rfind("Mars is in Libra Detriment", 0) == 0) {
            marsHeadline = true;
            EXPECT_EQ(run["colour"], 14);
            EXPECT_EQ(run["bold"], false);
        }
    EXPECT_TRUE(marsHeadline);
}

TEST_F(CliTest, TextAndAnsiFormats) {
    auto args = WorkedRun();
    args.insert(args.end(), {"--format", "text"});
    const Result text = Run(args);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Sun      23 Can 33  Peregrine\n"), std::string::npos);
    EXPECT_NE(text.out.find("Pluto    19 Lib 19  Fall\n"), std::string::npos);
    EXPECT_NE(text.out.find("Uranus is in Scorpio Exaltation"), std::string::npos);
    EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.out.find('\r'), std::string::npos);

    args.back() = "ansi";
    const Result ansi = Run(args);
    ASSERT_EQ(ansi.status, 0);
    EXPECT_NE(ansi.out.find("\x1b[1m\x1b[97mRulership Sign"), std::string::npos);
    EXPECT_NE(ansi.out.find("\x1b[93mMars is in Libra Detriment"), std::string::npos);

    // Not a terminal: plain text by default.
    args.resize(args.size() - 2);
    EXPECT_EQ(Run(args).out, text.out);
}

TEST_F(CliTest, ZoneByIndexEqualsZoneByName) {
    auto byIndex = With(WorkedRun(), "--zone", "27");
    byIndex.insert(byIndex.end(), {"--format", "json"});
    auto byName = WorkedRun();
    byName.insert(byName.end(), {"--format", "json"});
    EXPECT_EQ(Run(byIndex).out, Run(byName).out);
}

TEST_F(CliTest, ListsTheZones) {
    const Result r = Run({"--zones"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 71);
    EXPECT_EQ(r.out.rfind("0\tAlaska/Hawaii Daylight Time,AHDT,-9.0\n", 0), 0u);
    EXPECT_NE(r.out.find("\n11\tAzores Time, AT, -2.0\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n70\tYukon War Time,YWT,-8.0\n"), std::string::npos);
}

TEST_F(CliTest, RefusesWhatTheWindowCouldNotHold) {
    struct Case { const char* option; const char* value; const char* mentions; };
    const Case cases[] = {
        {"--date", "1900-12-31", "--date"}, {"--date", "2051-01-01", "--date"}, {"--date", "1980-13-01", "--date"},
        {"--date", "1980-07-32", "--date"}, {"--date", "15.7.1980", "--date"},  {"--time", "24:00", "--time"},
        {"--time", "10:60", "--time"},      {"--time", "1030", "--time"},       {"--zone", "71", "--zone"},
        {"--zone", "Eastern Standard Time", "--zone"}, {"--lat", "40:43", "--lat"}, {"--lat", "40:43E", "--lat"},
        {"--lat", "1000:0N", "--lat"},      {"--lat", "-40:43N", "--lat"},      {"--lon", "74.5:0W", "--lon"},
        {"--format", "xml", "--format"},
    };
    for (const auto& c : cases) {
        const Result r = Run(With(WorkedRun(), c.option, c.value));
        EXPECT_EQ(r.status, 2) << c.option << ' ' << c.value;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.option << ' ' << c.value;
    }
    auto missing = WorkedRun();
    missing.erase(missing.begin(), missing.begin() + 2);  // no --name
    const Result r = Run(missing);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--name"), std::string::npos);
}

TEST_F(CliTest, TheInputChecksSpeakWithTheWindowsWords) {
    struct Case { const char* option; const char* value; const char* message; };
    const Case cases[] = {
        {"--name", "", "Please Enter Your Name\n"},
        {"--city", "", "Please Enter Your City name\n"},
        {"--date", "1901-02-29", "Please Enter Correct Date Or Month!\n"},
        {"--date", "1980-04-31", "Please Enter Correct Date Or Month !\n"},
    };
    const fs::path file = dir / "never.zdr";
    for (const auto& c : cases) {
        auto args = With(WorkedRun(), c.option, c.value);
        args.insert(args.end(), {"--save", file.string()});
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.err, c.message);
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_FALSE(fs::exists(file));
}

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
        if (!c.saved) {
            EXPECT_EQ(saved.status, 1);
            EXPECT_EQ(saved.err, "Not saved to \"" + file.string() +
                                     "\": the Name is longer than a reading file holds (32767 characters).\n");
            EXPECT_FALSE(fs::exists(file));
            continue;
        }
        ASSERT_EQ(saved.status, 0) << saved.err;
        const Result opened = Run({"--open", file.string(), "--format", "json"});
        ASSERT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(opened.out, saved.out);
        EXPECT_EQ(nlohmann::json::parse(opened.out)["birth"]["Name"], std::string(c.length, 'A'));
    }
}

// Files with other line ends than CR LF open the same.
TEST_F(CliTest, FilesWithLfOrCrLineEndsOpenTheSame) {
    auto args = WorkedRun();
    args.insert(args.end(), {"--format", "json", "--save", (dir / "crlf.zdr").string()});
    const Result saved = Run(args);
    ASSERT_EQ(saved.status, 0) << saved.err;
    const std::string crlf = ReadAll(dir / "crlf.zdr");
    for (const char* lineEnd : {"\n", "\r"}) {
        std::string bytes;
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
    auto args = WorkedRun();
    args.insert(args.end(), {"--save", (dir / "good.zdr").string()});
    ASSERT_EQ(Run(args).status, 0);
    const std::string good = ReadAll(dir / "good.zdr");
    std::size_t fiveLines = 0;
    for (int i = 0; i < 5; ++i) fiveLines = good.find('\n', fiveLines) + 1;

    const fs::path fifo = dir / "pipe.zdr";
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
        if (!fs::exists(file)) std::ofstream(file, std::ios::binary) << c.bytes;
        const Result r = Run({"--open", file.string()});
        EXPECT_EQ(r.status, 1);
        std::string expected = c.reason;
        expected.replace(expected.find("{}"), 2, file.string());
        EXPECT_EQ(r.err, expected + "\n");
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(CliTest, FileFailures) {
    // Wrong extension, exactly as the window says it.
    std::ofstream(dir / "reading.ZDR") << "x";
    Result r = Run({"--open", (dir / "reading.ZDR").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "Please Check The File.\n");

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

}  // namespace
