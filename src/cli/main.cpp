// zodiara-cli: the chart and the dignities reading of one birth, on the same core as the window.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "birth_options.h"
#include "details_options.h"
#include "details_output.h"
#include "core.h"
#include "output.h"
#include "storage/atomic_file.h"
#include "storage/reading_file.h"
#include "version.h"
#include "wheel_output.h"

namespace {

using namespace zodiara;

constexpr int kExitOk = 0;
constexpr int kExitFileFailure = 1;
constexpr int kExitRefused = 2;

int Refuse(const std::string& message) {
    std::cerr << message << '\n';
    return kExitRefused;
}

int PrintZones() {
    for (int i = 0; i < kZoneCount; ++i) std::cout << i << '\t' << ZoneName(i) << '\n';
    return kExitOk;
}

// The form as a fresh window shows it, with a reading file's values put into its controls.
std::optional<int> FormFromFile(const std::string& path, FormValues& form) {
    if (!HasReadingFileExtension(path)) return Refuse(std::string(kCheckFileMessage));
    const Result<std::string> content = ReadReadingFile(path);
    if (!content) {
        std::cerr << content.error().message << '\n';
        return kExitFileFailure;
    }
    if (const Status applied = ApplyReadingFile(*content, form); !applied) return Refuse(applied.error().message);
    return std::nullopt;
}

// A name typed without an extension gets ".zdr", as in the window's save dialog.
std::optional<std::string> SavePathOf(const std::string& path) {
    std::string saveTo = WithReadingFileExtension(path);
    if (!HasReadingFileExtension(saveTo)) return std::nullopt;
    return saveTo;
}

int Save(const std::string& path, const ChartState& state, int zoneIndex) {
    const EncodedReading encoded = EncodeReadingFile(state.birth, zoneIndex);
    if (!encoded.lost.empty()) {
        std::string lost;
        for (const auto& field : encoded.lost)
            lost += fmt::format("{}{} would lose \"{}\"", lost.empty() ? "" : "; ", field.field, field.characters);
        std::cerr << fmt::format("Not saved to \"{}\": a reading file cannot hold every character ({}).\n", path,
                                 lost);
        return kExitFileFailure;
    }
    if (const Status written = WriteFileAtomically(path, encoded.bytes); !written) {
        std::cerr << written.error().message << '\n';
        return kExitFileFailure;
    }
    return kExitOk;
}

// The wheel to a file or, for "-", to standard output.
int WriteWheelFile(const std::string& path, const Result<ChartDetails>& details) {
    if (!details) {
        std::cerr << "No wheel written: the chart has no houses.\n";
        return kExitFileFailure;
    }
    if (const Status written = cli::WriteWheel(path, *details); !written) {
        std::cerr << written.error().message << '\n';
        return kExitFileFailure;
    }
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Zodiara: the essential dignities of the Sun, the Moon and Mercury to Pluto in a birth chart.",
                 "zodiara-cli"};
    app.get_formatter()->column_width(34);

    cli::BirthOptions birth;
    std::string format, openPath, savePath;
    bool listZones = false;
    bool precise = false;

    app.add_option("--name", birth.name, "Name")->option_text("TEXT");
    app.add_option("--date", birth.date, "Date of birth, 1901-01-01 to 2050-12-31")->option_text("YYYY-MM-DD");
    app.add_option("--time", birth.time, "Local clock time of birth")->option_text("HH:MM");
    app.add_option("--zone", birth.zone, "Time zone: list index 0..70 or exact name (see --zones)")
        ->option_text("N|NAME");
    app.add_flag("--dst", birth.dst, "Daylight saving time was in force");
    app.add_option("--lat", birth.lat, "Latitude, for example 40:43N")->option_text("DEG:MIN{N|S}");
    app.add_option("--lon", birth.lon, "Longitude, for example 74:0W")->option_text("DEG:MIN{E|W}");
    app.add_option("--city", birth.city, "City")->option_text("TEXT");
    app.add_option("--state", birth.state, "State")->option_text("TEXT");
    app.add_option("--country", birth.country, "Country")->option_text("TEXT");
    app.add_option("--format", format, "Output: text, ansi (default on a terminal) or json")
        ->check(CLI::IsMember({"text", "ansi", "json"}))
        ->option_text("text|ansi|json");
    app.add_option("--open", openPath, "Take the birth data from a reading file")->option_text("FILE.zdr");
    app.add_option("--save", savePath, "Save the birth data to a reading file after the calculation")
        ->option_text("FILE.zdr");
    app.add_flag("--zones", listZones, "List the 71 time zones: index, tab, name");
    app.add_flag("--precise", precise, "True positions of date from the Swiss Ephemeris");
    cli::DetailsOptions detailsOptions;
    cli::AddDetailsOptions(app, detailsOptions);
    app.set_version_flag("--version", "zodiara-cli " ZODIARA_VERSION, "Print the version and exit");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help or --version
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitRefused;
    }

    if (listZones) return PrintZones();
    const bool svgToStdout = app.count("--svg") > 0 && detailsOptions.svgPath == "-";
    if (svgToStdout && app.count("--format") > 0)
        return Refuse("--svg - writes the wheel to standard output instead of the chart; it cannot be combined "
                      "with --format");

    FormValues form;
    const bool fromFile = app.count("--open") > 0;
    if (fromFile) {
        for (const char* option : {"--name", "--date", "--time", "--zone", "--dst", "--lat", "--lon", "--city",
                                   "--state", "--country"})
            if (app.count(option) > 0) return Refuse(fmt::format("{} cannot be combined with --open", option));
        if (const auto status = FormFromFile(openPath, form)) return *status;
    } else {
        for (const char* option :
             {"--name", "--date", "--time", "--zone", "--lat", "--lon", "--city", "--state", "--country"})
            if (app.count(option) == 0) return Refuse(fmt::format("{} is required (or use --open FILE.zdr)", option));
        if (const auto error = cli::ToFormValues(birth, form)) return Refuse(*error);
    }

    std::optional<std::string> saveTo;
    if (app.count("--save") > 0) {
        saveTo = SavePathOf(savePath);
        if (!saveTo) return Refuse(fmt::format("--save: a reading file ends in .zdr, not \"{}\"", savePath));
    }

    ChartState state;
    RecordingSink sink;
    const Engine engine = precise ? Engine::Precise : Engine::Defined;
    if (const auto failure = RunCalculation(form, state, sink, engine)) return Refuse(failure->message);

    const Result<ChartDetails> details = ComputeChartDetails(state, cli::HouseSystemOf(detailsOptions), engine);
    if (!details) std::cerr << cli::NoDetailsMessage(details.error()) << '\n';
    const cli::ChartOutput chart{state, sink.runs(), precise ? "precise" : "defined", &details};
    const cli::Format chosen = format == "json"   ? cli::Format::Json
                               : format == "text" ? cli::Format::Text
                               : format == "ansi" ? cli::Format::Ansi
                               : isatty(STDOUT_FILENO) ? cli::Format::Ansi
                                                       : cli::Format::Text;
    if (!svgToStdout) {
        std::cout << (chosen == cli::Format::Json ? cli::FormatJson(chart)
                                                  : cli::FormatText(chart, chosen == cli::Format::Ansi));
        std::cout.flush();
    }

    int status = kExitOk;
    if (app.count("--svg") > 0) status = WriteWheelFile(detailsOptions.svgPath, details);
    if (saveTo) {
        const int saved = Save(*saveTo, state, form.zoneIndex);
        if (status == kExitOk) status = saved;
    }
    return status;
}
