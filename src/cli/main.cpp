// zodiara-cli: the chart and the dignities reading of one birth, or of every birth of a CSV
// file, on the same core as the window.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "batch.h"
#include "birth_options.h"
#include "colour.h"
#include "details_options.h"
#include "details_output.h"
#include "core.h"
#include "output.h"
#include "provenance.h"
#include "safe_text.h"
#include "storage/atomic_file.h"
#include "storage/reading_file.h"
#include "version.h"
#include "wheel_output.h"

namespace {

using namespace zodiara;

// Exit statuses: 0 when everything worked, 1 when a file or stream could not be read or written, 2
// when the options or the birth data are refused.
constexpr int kExitOk = 0;
constexpr int kExitFileFailure = 1;
constexpr int kExitRefused = 2;
constexpr const char* kPrefix = "zodiara-cli: ";

// Messages may quote what was typed or read: control characters in them are shown escaped.
int Say(const std::string& message, int status) {
    // Every message goes to standard error behind the program prefix; the status is passed
    // through, so a caller can write return Say(...).
    std::cerr << kPrefix << cli::Printable(message) << '\n';
    return status;
}
int Refuse(const std::string& message) { return Say(message, kExitRefused); }

// The reason of the last failed system call, for a message.
std::string Reason() { return errno != 0 ? std::string(": ") + std::strerror(errno) : std::string(); }

int PrintZones() {
    // Output is flushed before the stream is tested, so a failed write is reported here and not
    // lost at exit.
    for (int i = 0; i < kZoneCount; ++i) std::cout << i << '\t' << ZoneName(i) << '\n';
    std::cout.flush();
    if (!std::cout) return Say("standard output could not be written" + Reason(), kExitFileFailure);
    return kExitOk;
}

// The form as a fresh window shows it, with a reading file's values put into its controls;
// "-" reads the file from standard input.
std::optional<int> FormFromFile(const std::string& path, FormValues& form) {
    // Unlike the window, a file that is empty or cut off is reported as such, with its name.
    Result<ReadingLines> lines = Error{};
    if (path == "-") {
        // No more than a reading file can hold, as from a file: what follows is not read.
        constexpr std::size_t kMostBytes = kReadingFileLines * (kMaxReadingLineBytes + 2);
        std::string content(kMostBytes, '\0');
        std::cin.read(content.data(), static_cast<std::streamsize>(content.size()));
        // Only bad() counts as a failure; reaching the end early sets eof and fail, which is the
        // normal case for a short file.
        if (std::cin.bad()) return Say("standard input could not be read" + Reason(), kExitFileFailure);
        // gcount gives the bytes actually read, so the buffer shrinks to the content and none of
        // the zero padding remains.
        content.resize(static_cast<std::size_t>(std::cin.gcount()));
        lines = CompleteReadingLines(content, "standard input");
    } else {
        // A folder or a device is named with the reason, whatever its name ends in.
        std::error_code ignored;
        // A path that cannot be examined counts as nonexistent and falls through to the extension
        // check and the reader, which reports it.
        const auto status = std::filesystem::status(path, ignored);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            return Say(ReadCompleteReadingFile(path).error().message, kExitFileFailure);
        // The extension is checked after the folder test, so a folder named "x.zdr" still gets the
        // folder reason.
        if (!HasReadingFileExtension(path)) return Refuse(std::string(kCheckFileMessage));
        lines = ReadCompleteReadingFile(path);
    }
    if (!lines) return Say(lines.error().message, kExitFileFailure);
    ApplyReadingLines(*lines, form);
    // No value means the form was filled and the run goes on; a value is the exit status to
    // return.
    return std::nullopt;
}

// A name typed without an extension gets ".zdr", as in the window's save dialog. An empty
// name, a folder or another extension is refused with the reason.
Result<std::string> SavePathOf(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return Error{"--save: the file name is empty"};
    if (path == "-") return Error{"--save: a reading file is not written to standard output; give a file name"};
    std::error_code ignored;
    // A trailing slash is refused even when no such folder exists yet.
    if (path.back() == '/' || fs::is_directory(path, ignored))
        return Error{fmt::format("--save: \"{}\" is a folder, not a file name", path)};
    // "chart" becomes "chart.zdr"; a name with another extension keeps it and fails the next
    // check, so "chart.txt" is refused.
    std::string saveTo = WithReadingFileExtension(path);
    if (!HasReadingFileExtension(saveTo))
        return Error{fmt::format("--save: a reading file ends in .zdr, not \"{}\"", path)};
    // Checked again after the extension is added: "chart" may be free while "chart.zdr" is a
    // folder.
    if (fs::is_directory(saveTo, ignored))
        return Error{fmt::format("--save: \"{}\" is a folder, not a file name", saveTo)};
    return saveTo;
}

int Save(const std::string& path, const ChartState& state, int zoneIndex) {
    const EncodedReading encoded = EncodeReadingFile(state.birth, zoneIndex);
    if (!encoded.lost.empty()) {
        std::string lost;
        for (const auto& field : encoded.lost)
            lost += fmt::format("{}{} would lose \"{}\"", lost.empty() ? "" : "; ", field.field, field.characters);
        return Say(fmt::format("Not saved to \"{}\": a reading file cannot hold every character ({}).", path, lost),
                   kExitFileFailure);
    }
    if (!encoded.tooLong.empty()) {
        // Only the first field that is too long is named.
        return Say(fmt::format("Not saved to \"{}\": the {} is longer than a reading file holds ({} characters).",
                               path, encoded.tooLong.front(), kMaxReadingLineBytes),
                   kExitFileFailure);
    }
    // An atomic write means a failed save leaves any earlier file at that path as it was.
    if (const Status written = WriteFileAtomically(path, encoded.bytes); !written)
        return Say(written.error().message, kExitFileFailure);
    return kExitOk;
}

int RunBatchFrom(const std::string& path, const std::string& format, bool withReading, Engine engine,
                 HouseSystem houses, unsigned jobs) {
    cli::BatchOptions options;
    options.houses = houses;
    options.jobs = jobs;
    // Any format but "csv", including none given, means JSON Lines.
    options.format = format == "csv" ? cli::BatchFormat::Csv : cli::BatchFormat::JsonLines;
    options.withReading = withReading;
    options.engine = engine;
    // Progress goes to standard error only when it is a terminal, so redirected logs stay free of
    // it.
    options.progress = isatty(STDERR_FILENO) != 0;
    std::ifstream file;
    std::istream* in = &std::cin;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file) return Say(fmt::format("the batch \"{}\" could not be opened{}", path, Reason()), kExitFileFailure);
        std::error_code ignored;
        // The size is known only for a named file whose size can be read; standard input leaves
        // inputBytes unset.
        const auto size = std::filesystem::file_size(path, ignored);
        if (!ignored) options.inputBytes = size;
        in = &file;
    }
    return cli::RunBatch(*in, std::cout, std::cerr, options, cli::SharedAtlas);
}

// The wheel to a file or, for "-", to standard output.
int WriteWheelFile(const std::string& path, const Result<ChartDetails>& details) {
    // A chart without details, or whose details have no houses, gets no wheel, and the status is
    // 1.
    if (!details || !details->houses) return Say("no wheel written: the chart has no houses", kExitFileFailure);
    if (const Status written = cli::WriteWheel(path, *details); !written)
        return Say(written.error().message, kExitFileFailure);
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    // Unties the C++ streams from C stdio; all output here goes through std::cout and std::cerr.
    std::ios::sync_with_stdio(false);
    CLI::App app{"Zodiara: the essential dignities of the Sun, the Moon and Mercury to Pluto in a birth chart.",
                 "zodiara-cli"};
    app.get_formatter()->column_width(34);

    cli::BirthOptions birth;
    std::string name, date, time, zone, lat, lon, city, state, country, place;
    // colour starts as "auto" and its option accepts only the three words, so
    // ColourChoiceOf(colour) below always yields a value.
    std::string format, openPath, savePath, batchPath, colour = "auto";
    bool listZones = false;
    bool precise = false;
    bool withReading = false;

    app.add_option("--name", name, "Name")->option_text("TEXT");
    app.add_option("--date", date, "Date of birth, 1901-01-01 to 2050-12-31")->option_text("YYYY-MM-DD");
    app.add_option("--time", time, "Local clock time of birth")->option_text("HH:MM");
    app.add_option("--zone", zone,
                   "Time zone: list index 0..70, exact list name (see --zones), UTC offset (UTC+05:45, +05:45, "
                   "-3) or IANA zone (America/New_York; its offset at the birth, daylight saving included)")
        ->option_text("ZONE");
    app.add_flag("--dst", birth.dst, "Daylight saving time was in force (with a listed zone only)");
    app.add_option("--lat", lat, "Latitude: 40:43N, 40.7128, 40.7128N or -33.87 (South negative)")
        ->option_text("LAT");
    app.add_option("--lon", lon, "Longitude: 74:0W, -74.006, 74.006W or 151.21 (West negative)")
        ->option_text("LON");
    app.add_option("--city", city, "City")->option_text("TEXT");
    app.add_option("--state", state, "State")->option_text("TEXT");
    app.add_option("--country", country, "Country")->option_text("TEXT");
    app.add_option("--place", place,
                   "Look the place up in the offline atlas (English names, or those LANGUAGE asks for): "
                   "\"City\", \"City, State\", \"City, Country\" or \"City, State, Country\", every part "
                   "matching; fills --lat, --lon, --zone, --city, --state and --country where not given")
        ->option_text("\"CITY[, STATE][, COUNTRY]\"");
    // format stays empty when the option is absent: colour then decides between text and ansi, and
    // a batch writes JSON Lines.
    app.add_option("--format", format,
                   "Output: text, ansi or json; a batch: json (JSON Lines, the default) or csv")
        ->check(CLI::IsMember({"text", "ansi", "json", "csv"}))
        ->option_text("text|ansi|json|csv");
    app.add_option("--color", colour,
                   "Colour when --format is not given: auto (a terminal, unless NO_COLOR is set or TERM=dumb), "
                   "always or never")
        ->check(CLI::IsMember({"auto", "always", "never"}))
        ->option_text("auto|always|never");
    app.add_option("--open", openPath, "Take the birth data from a reading file (- for standard input)")
        ->option_text("FILE.zdr");
    app.add_option("--save", savePath, "Save the birth data to a reading file after the calculation")
        ->option_text("FILE.zdr");
    app.add_option("--batch", batchPath,
                   "Every birth of a CSV file (- for standard input) whose header names the columns name, date, "
                   "time, zone, dst, lat, lon, city, state, country or place; one result per row, rows counted "
                   "from 1 after the header. Exit 0 when every row worked, 2 when any was refused, 1 on a read "
                   "or write failure")
        ->option_text("FILE.csv");
    app.add_flag("--with-reading", withReading, "In a batch's JSON Lines, each birth's reading too");
    std::string jobsText;
    // Taken as text and parsed below, so a bad value is refused with its own message instead of
    // CLI11's.
    app.add_option("--jobs,-j", jobsText, "Threads computing a batch's rows, 1 to 1024 (default: one per processor)")
        ->option_text("N");
    app.add_flag("--zones", listZones, "List the 71 time zones: index, tab, name");
    app.add_flag("--precise", precise, "True positions of date from the Swiss Ephemeris");
    cli::DetailsOptions detailsOptions;
    cli::AddDetailsOptions(app, detailsOptions);
    app.set_version_flag("--version", cli::VersionText,
                         "Print the version, the engines, the Swiss Ephemeris and the time-zone data, and exit");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help or --version
        // errno is cleared so that a failure reported below comes from writing the help or version
        // text, not from an earlier call.
        errno = 0;
        const int status = app.exit(e);
        std::cout.flush();
        if (!std::cout) return Say("standard output could not be written" + Reason(), kExitFileFailure);
        return status;
    } catch (const CLI::ArgumentMismatch& e) {
        // "--lon" at the end of the line, without its value.
        const std::string message = e.what();
        // Only the part before the first colon is kept, which holds the option's name, and the
        // reason is replaced.
        return Refuse(message.substr(0, message.find(':')) + ": a value must follow it");
    } catch (const CLI::ParseError& e) {
        return Refuse(e.what());
    }
    // 0 stays when --jobs is absent and is passed to the batch as such.
    unsigned jobs = 0;
    if (app.count("--jobs") > 0) {
        const auto parsed = std::from_chars(jobsText.data(), jobsText.data() + jobsText.size(), jobs);
        // The whole text must be digits: "8x" stops short of the end, "-1" and "+4" are rejected
        // by from_chars for an unsigned type, and "0" or "2000" are out of range.
        if (jobsText.empty() || parsed.ec != std::errc() || parsed.ptr != jobsText.data() + jobsText.size() ||
            jobs < 1 || jobs > 1024)
            return Refuse(fmt::format("--jobs: expected a whole number of threads from 1 to 1024, not \"{}\"",
                                      jobsText));
    }

    // --zones is honoured before every other option, even conflicting ones.
    if (listZones) return PrintZones();
    const Engine engine = precise ? Engine::Precise : Engine::Defined;
    // The options that describe one birth, used to refuse their combination with --batch or
    // --open.
    const char* const birthOptions[] = {"--name", "--date", "--time",    "--zone",  "--dst",  "--lat",
                                        "--lon",  "--city", "--state",   "--country", "--place"};
    const bool svgToStdout = app.count("--svg") > 0 && detailsOptions.svgPath == "-";
    // With the wheel on standard output no chart is printed, so any --format, even json, is
    // refused.
    if (svgToStdout && app.count("--format") > 0)
        return Refuse("--svg - writes the wheel to standard output instead of the chart; it cannot be combined "
                      "with --format");

    // A batch takes its births from the CSV file alone; every per-birth option, --open, --save and
    // --svg is refused before anything is read.
    if (app.count("--batch") > 0) {
        for (const char* option : birthOptions)
            if (app.count(option) > 0) return Refuse(fmt::format("{} cannot be combined with --batch", option));
        for (const char* option : {"--open", "--save", "--svg"})
            if (app.count(option) > 0) return Refuse(fmt::format("{} cannot be combined with --batch", option));
        if (format == "text" || format == "ansi")
            return Refuse("--batch writes --format json (JSON Lines) or csv, not " + format);
        if (withReading && format == "csv") return Refuse("--with-reading is for JSON Lines, not --format csv");
        return RunBatchFrom(batchPath, format, withReading, engine, cli::HouseSystemOf(detailsOptions), jobs);
    }
    // Once no batch is running, the batch-only options are refused.
    if (app.count("--jobs") > 0) return Refuse("--jobs is for --batch");
    if (format == "csv") return Refuse("--format csv is for --batch");
    if (withReading) return Refuse("--with-reading is for --batch (--format json always has the reading)");

    cli::BirthRequest request;
    const bool fromFile = app.count("--open") > 0;
    if (fromFile) {
        for (const char* option : birthOptions)
            if (app.count(option) > 0) return Refuse(fmt::format("{} cannot be combined with --open", option));
        if (const auto status = FormFromFile(openPath, request.form)) return *status;
        // A reading file's zone is always a list index, so the clock gets it directly.
        request.clock.zoneIndex = request.form.zoneIndex;
    } else {
        const bool withPlace = app.count("--place") > 0;
        // --name, --date and --time are always needed; --place stands in for the zone, coordinates
        // and place names.
        for (const char* option : {"--name", "--date", "--time"})
            if (app.count(option) == 0) return Refuse(fmt::format("{} is required (or use --open FILE.zdr)", option));
        if (!withPlace)
            for (const char* option : {"--zone", "--lat", "--lon", "--city", "--state", "--country"})
                if (app.count(option) == 0)
                    return Refuse(fmt::format("{} is required (or use --place or --open FILE.zdr)", option));
        // Options not on the command line become nullopt, not empty text, so an absent option can
        // be told apart from an empty one and --place can fill only what was not given.
        const auto given = [&](const char* option, const std::string& value) {
            return app.count(option) > 0 ? std::optional<std::string>(value) : std::nullopt;
        };
        birth.name = name;
        birth.date = date;
        birth.time = time;
        birth.zone = given("--zone", zone);
        birth.lat = given("--lat", lat);
        birth.lon = given("--lon", lon);
        birth.city = given("--city", city);
        birth.state = given("--state", state);
        birth.country = given("--country", country);
        birth.place = given("--place", place);
        Result<cli::BirthRequest> made = cli::ToBirthRequest(birth, cli::SharedAtlas);
        if (!made) return Refuse(made.error().message);
        request = std::move(*made);
    }

    std::optional<std::string> saveTo;
    // Checked before the chart is computed, so a save that cannot happen stops the run before any
    // output.
    if (app.count("--save") > 0) {
        // A clock of the atlas or an IANA zone is kept as the list entry then in force, as the
        // window's "Use this place" chooses it; the chart read back is the same.
        if (!request.clock.zoneIndex && request.clock.listEntry)
            request.form.zoneIndex = *request.clock.listEntry;
        else if (!request.clock.zoneIndex)
            return Refuse(fmt::format("--save: a reading file can only hold a zone of the list, not \"{}\"; use a "
                                      "listed zone with --zone N to save (see --zones)",
                                      request.clock.zone));
        Result<std::string> path = SavePathOf(savePath);
        if (!path) return Refuse(path.error().message);
        saveTo = std::move(*path);
    }
    // A clock note goes to standard error and does not change the exit status.
    if (!request.clock.note.empty()) Say(request.clock.note, kExitOk);

    ChartState chartState;
    RecordingSink sink;
    if (const auto failure = cli::RunBirth(request, chartState, sink, engine)) return Refuse(failure->message);

    const Result<ChartDetails> details =
        ComputeChartDetails(chartState, cli::HouseSystemOf(detailsOptions), engine);
    // Missing details are reported but the chart is still printed and the status is unchanged;
    // only --svg then fails.
    if (!details) Say(cli::NoDetailsMessage(details.error()), kExitOk);
    // The output holds the address of details, which lives until the end of main.
    const cli::ChartOutput chart{chartState, sink.runs(), precise ? "precise" : "defined", request.clock, &details};
    const bool ansiByDefault = cli::UseColour(*cli::ColourChoiceOf(colour), isatty(STDOUT_FILENO) != 0,
                                              std::getenv("NO_COLOR"), std::getenv("TERM"));
    // An explicit --format wins; otherwise the colour decision picks ansi or text.
    const cli::Format chosen = format == "json"   ? cli::Format::Json
                               : format == "text" ? cli::Format::Text
                               : format == "ansi" ? cli::Format::Ansi
                               : ansiByDefault    ? cli::Format::Ansi
                                                  : cli::Format::Text;
    int status = kExitOk;
    if (!svgToStdout) {
        // Cleared so that Reason reports the cause of this write and not a leftover errno.
        errno = 0;
        std::cout << (chosen == cli::Format::Json ? cli::FormatJson(chart)
                                                  : cli::FormatText(chart, chosen == cli::Format::Ansi));
        std::cout.flush();
        if (!std::cout) status = Say("standard output could not be written" + Reason(), kExitFileFailure);
    }
    if (app.count("--svg") > 0) {
        const int written = WriteWheelFile(detailsOptions.svgPath, details);
        // Each later step still runs after a failure, but the first failing status is the one
        // returned; a failed print and a failed save give 1 and the save is still tried.
        if (status == kExitOk) status = written;
    }
    if (saveTo) {
        const int saved = Save(*saveTo, chartState, request.form.zoneIndex);
        if (status == kExitOk) status = saved;
    }
    return status;
}
