/*
 * Turns CSV rows into chunk output in two stages: RowReader::fill, on the reading thread, collects
 * up to kChunkRows rows, makes their cells valid UTF-8 and builds each birth request or records
 * why the row was refused. RowComputer::compute then walks the chunk in row order, appending each
 * row's notes and messages to chunk.err and its CSV or JSON line to chunk.out. A refusal at either
 * stage still writes an error record, so every row read yields one output line.
 */
#include "batch_rows.h"

#include <fmt/format.h>

#include <algorithm>

#include "batch_output.h"
#include "output.h"
#include "run/chart_details.h"
#include "safe_text.h"
#include "storage/code_page.h"

namespace zodiara::cli {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The text with each invalid UTF-8 sequence replaced by U+FFFD; nothing when it is valid.
std::optional<std::string> RepairedUtf8(std::string_view text) {
    // ASCII text is always valid UTF-8, so the character-by-character walk is skipped for it.
    if (IsAscii(text)) return std::nullopt;
    std::string repaired;
    bool changed = false;
    for (std::string_view rest = text; !rest.empty();) {
        const Utf8Character character = FirstUtf8Character(rest);
        const std::string_view bytes = rest.substr(0, character.length);
        // A decoded U+FFFD marks an invalid sequence unless its bytes are U+FFFD's own encoding,
        // which is kept as written, so text that already holds U+FFFD is not reported.
        if (character.codePoint == U'\uFFFD' && bytes != kReplacement) {
            repaired += kReplacement;
            changed = true;
        } else {
            repaired += bytes;
        }
        rest.remove_prefix(character.length);
    }
    if (!changed) return std::nullopt;
    return repaired;
}

// The cells made valid UTF-8, as the JSON and the CSV output both need them, with a note
// naming each column that was not.
void RepairCells(std::vector<std::string>& cells, const std::vector<std::string>& header, RowInput& input) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (std::optional<std::string> repaired = RepairedUtf8(cells[i])) {
            cells[i] = std::move(*repaired);
            // Cells beyond the header are named by their position counted from 1: the fourth cell
            // of a row with a three-column header is called "4".
            const std::string column = i < header.size() ? header[i] : std::to_string(i + 1);
            input.notes.push_back(fmt::format(
                "the \"{}\" cell is not valid UTF-8: its invalid bytes are replaced by U+FFFD", column));
        }
    }
}

}  // namespace

std::string RowMessage(std::size_t row, std::string_view message) {
    return fmt::format("zodiara-cli: row {}: {}\n", row, Printable(message, false));
}

bool RowReader::fill(Chunk& chunk) {
    while (chunk.rows.size() < kChunkRows) {
        // Rows already read are answered before the reading waits for more input.
        if (!chunk.rows.empty() && !reader_.readyWithoutWaiting()) {
            // cutShort tells the caller the chunk is partial because the input paused, not because
            // it ended; waiting is skipped only once the chunk holds a row, so an empty chunk
            // still blocks for one.
            chunk.cutShort = true;
            return true;
        }
        const Result<bool> got = reader_.next(fields_);
        // Only a successful read that found no row ends the chunk; a failed read still becomes a
        // refused row, and rows already in the chunk stay for the caller.
        if (got && !*got) return false;
        RowInput& input = chunk.rows.emplace_back();
        input.row = reader_.row();
        // The repair comes before both branches, so a name taken from the cells is valid UTF-8.
        RepairCells(fields_, reader_.header(), input);
        if (!got) {
            const auto& name = setup_.columns[kName];
            // The name cell is used only when the failed row is long enough to hold it.
            if (name && *name < fields_.size()) input.name = fields_[*name];
            input.refusal = got.error().message;
            continue;
        }
        read(input);
    }
    return true;
}

void RowReader::read(RowInput& input) {
    const BatchColumns& columns = setup_.columns;
    const Result<BirthOptions> birth = OptionsOfRow(fields_, columns);
    if (!birth) {
        input.name = columns[kName] ? fields_[*columns[kName]] : "";
        input.refusal = birth.error().message;
        return;
    }
    input.name = birth->name;
    // The empty prefix makes messages name a column as the header does, "date" rather than
    // "--date".
    Result<BirthRequest> request = ToBirthRequest(*birth, atlas_, "");
    if (!request) {
        input.refusal = request.error().message;
        return;
    }
    input.request = std::move(*request);
}

void RowComputer::compute(Chunk& chunk) {
    for (const RowInput& input : chunk.rows) {
        // A row's notes go to the error text before its own messages.
        for (const std::string& note : input.notes) chunk.err += RowMessage(input.row, note);
        if (!input.request) {
            refuse(chunk, input, input.refusal);
            continue;
        }
        compute(chunk, input, *input.request);
    }
}

void RowComputer::compute(Chunk& chunk, const RowInput& input, const BirthRequest& request) {
    const BatchOptions& options = setup_.options;
    if (!request.clock.note.empty()) chunk.err += RowMessage(input.row, request.clock.note);
    // Reset for every row, so a JSON line carries only this row's recorded runs; with reading off,
    // the runs go to the discarding sink instead.
    recording_ = RecordingSink();
    ReadingSink& sink = options.withReading ? static_cast<ReadingSink&>(recording_) : discarding_;

    // The city, the state and the country are not needed for the chart: a row without them is
    // computed (the form's other checks still hold) and its output leaves them empty.
    const FormValues& form = request.form;
    const bool placeNamed = !form.city.empty() && !form.state.empty() && !form.country.empty();
    std::optional<ValidationFailure> failure;
    if (placeNamed) {
        failure = RunBirth(request, state_, sink, options.engine);
    } else {
        // The copy leaves the row's request untouched; each empty place part gets "-" only for the
        // run.
        BirthRequest named = request;
        for (std::string* text : {&named.form.city, &named.form.state, &named.form.country})
            if (text->empty()) text->push_back('-');
        failure = RunBirth(named, state_, sink, options.engine);
        // Overwritten after the run, so the output shows the row's own empty values rather than
        // "-".
        state_.birth.City = form.city;
        state_.birth.State = form.state;
        state_.birth.Country = form.country;
    }
    if (failure) {
        refuse(chunk, input, failure->message);
        return;
    }
    // The details read state_ as RunBirth just left it, so this must follow a successful run.
    const Result<ChartDetails> details = ComputeChartDetails(state_, options.houses, options.engine);
    if (!details) {
        refuse(chunk, input, details.error().message);
        return;
    }
    if (options.format == BatchFormat::Csv) {
        chunk.out += CsvLine(BatchCsvRecord(input.row, state_, details));
    } else {
        const ChartOutput chart{state_, recording_.runs(), options.engine == Engine::Precise ? "precise" : "defined",
                                request.clock, &details};
        AppendJsonLine(chunk.out, chart, options.withReading);
    }
}

void RowComputer::refuse(Chunk& chunk, const RowInput& input, const std::string& message) {
    // The flag records that at least one row of the chunk was refused.
    chunk.refused = true;
    chunk.err += RowMessage(input.row, message);
    if (setup_.options.format == BatchFormat::Csv)
        chunk.out += CsvLine(BatchCsvErrorRecord(input.row, input.name, message));
    else
        chunk.out += BatchJsonErrorLine(input.row, message);
}

}  // namespace zodiara::cli
