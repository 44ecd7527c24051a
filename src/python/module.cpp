// The compiled part of the Python package zodiara: one chart and a batch of births, each
// written as the command line writes it (JSON), for the package's Python side to read.

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "batch.h"
#include "birth_options.h"
#include "details_output.h"
#include "output.h"
#include "chart/validation.h"
#include "run/judgement.h"
#include "run/run.h"
#include "provenance.h"

namespace py = pybind11;

namespace {

using namespace zodiara;

HouseSystem HouseSystemNamed(const std::string& name) {
    if (const auto system = HouseSystemFromName(name)) return *system;
    std::string names;
    for (const HouseSystem system : kHouseSystems) names += (names.empty() ? "" : ", ") + std::string(HouseSystemName(system));
    throw py::value_error("houses: expected one of " + names + ", not \"" + name + "\"");
}

Engine EngineOf(bool precise) { return precise ? Engine::Precise : Engine::Defined; }

// One birth as `zodiara-cli --format json` writes it, with the notes the command line puts
// on standard error (a local time that occurred twice, a place without houses). The fields
// are named like the batch's columns, and so are they in the messages. `name` is absent when
// not given (options.name is then empty).
std::tuple<std::string, std::vector<std::string>> ChartJson(const cli::BirthOptions& options,
                                                            const std::optional<std::string>& name,
                                                            const std::string& houses, bool precise) {
    const HouseSystem system = HouseSystemNamed(houses);
    Result<cli::BirthRequest> request = cli::ToBirthRequest(options, cli::SharedAtlas, "");
    if (!request) throw py::value_error(request.error().message);
    std::vector<std::string> notes;
    if (!request->clock.note.empty()) notes.push_back(request->clock.note);

    // The name, the city, the state and the country only label the chart. The command line
    // requires them; here one that is left out (None, not "") is left empty in the record.
    // The form's checks want them, so they check a copy with a stand-in.
    const FormValues& form = request->form;
    FormValues checked = form;
    const std::pair<bool, std::string FormValues::*> labels[] = {{name.has_value(), &FormValues::name},
                                                                 {options.city.has_value(), &FormValues::city},
                                                                 {options.state.has_value(), &FormValues::state},
                                                                 {options.country.has_value(), &FormValues::country}};
    for (const auto& [given, text] : labels)
        if (!given && (form.*text).empty()) checked.*text = "-";
    if (const auto failure = ValidateInput(checked)) throw py::value_error(failure->message);

    py::gil_scoped_release unlocked;
    ChartState state;
    RecordingSink sink;
    const Engine engine = EngineOf(precise);
    RunChartSteps(form, request->clock, state, sink, engine);
    Result<ChartDetails> details = ComputeChartDetails(state, system, engine);
    if (!details) {
        notes.push_back(cli::NoDetailsMessage(details.error()));
    } else {
        JudgeChart(state, *details, engine);
        if (!*details->judgement) notes.push_back("No traditional judgement: " + details->judgement->error().message);
    }
    const cli::ChartOutput chart{state, sink.runs(), precise ? "precise" : "defined", request->clock, &details, true};
    return {cli::FormatJson(chart), std::move(notes)};
}

// A batch over CSV text: its JSON Lines, what it wrote on standard error, and its exit status.
std::tuple<py::bytes, std::string, int> BatchJsonLines(const std::string& csv, const std::string& houses,
                                                       bool precise, bool withReading, unsigned jobs) {
    cli::BatchOptions options;
    options.houses = HouseSystemNamed(houses);
    options.engine = EngineOf(precise);
    options.withReading = withReading;
    options.jobs = jobs;
    std::istringstream in(csv);
    std::ostringstream out, err;
    int status = 0;
    {
        py::gil_scoped_release unlocked;
        status = cli::RunBatch(in, out, err, options, cli::SharedAtlas);
    }
    return {py::bytes(std::move(out).str()), std::move(err).str(), status};
}

}  // namespace

PYBIND11_MODULE(_zodiara, module) {
    module.doc() = "The compiled part of zodiara: charts written as zodiara-cli writes them.";
    module.def(
        "chart_json",
        [](const std::optional<std::string>& name, const std::string& date, const std::string& time, std::optional<std::string> zone,
           bool dst, std::optional<std::string> lat, std::optional<std::string> lon, std::optional<std::string> city,
           std::optional<std::string> state, std::optional<std::string> country, std::optional<std::string> place,
           const std::string& houses, bool precise) {
            const cli::BirthOptions birth{name.value_or(""), date, time, zone, lat, lon, city, state, country, place, dst};
            return ChartJson(birth, name, houses, precise);
        },
        py::arg("name"), py::arg("date"), py::arg("time"), py::arg("zone"), py::arg("dst"), py::arg("lat"),
        py::arg("lon"), py::arg("city"), py::arg("state"), py::arg("country"), py::arg("place"), py::arg("houses"),
        py::arg("precise"));
    module.def("batch_json_lines", &BatchJsonLines, py::arg("csv"), py::arg("houses"), py::arg("precise"),
               py::arg("with_reading"), py::arg("jobs"));
    module.def("check_houses", [](const std::string& houses) { HouseSystemNamed(houses); }, py::arg("houses"));
    module.def("version_info", [] {
        const cli::Provenance& p = cli::ThisBuild();
        py::dict info;
        info["version"] = p.program;
        info["engines"] = p.engines;
        info["swiss_ephemeris"] = p.swissEphemeris;
        info["ephemeris_source"] = p.ephemerisSource;
        info["tzdata"] = p.tzdata;
        return info;
    });
    module.attr("batch_all_done") = cli::kBatchAllDone;
    module.attr("batch_some_refused") = cli::kBatchSomeRefused;
    module.attr("batch_read_or_write_failed") = cli::kBatchReadOrWriteFailed;
}
