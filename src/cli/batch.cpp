#include "batch.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "csv/csv_reader.h"
#include "csv/csv_writer.h"
#include "output.h"
#include "reading/dignity.h"
#include "reading/dignity_reading.h"
#include "run/chart_details.h"

namespace zodiara::cli {
namespace {

enum Column { kName, kDate, kTime, kZone, kDst, kLat, kLon, kCity, kState, kCountry, kPlace, kColumnCount };
constexpr std::array<const char*, kColumnCount> kColumnNames = {
    "name", "date", "time", "zone", "dst", "lat", "lon", "city", "state", "country", "place"};

using Columns = std::array<std::optional<std::size_t>, kColumnCount>;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

Result<bool> DstOf(const std::string& cell) {
    for (const char* yes : {"1", "true", "yes", "y"})
        if (EqualsIgnoringCase(cell, yes)) return true;
    for (const char* no : {"", "0", "false", "no", "n"})
        if (EqualsIgnoringCase(cell, no)) return false;
    return Error{fmt::format("dst: expected true or false, not \"{}\"", cell)};
}

Result<BirthOptions> OptionsOf(const std::vector<std::string>& fields, const Columns& columns) {
    const auto cell = [&](Column c) -> std::optional<std::string> {
        if (!columns[c]) return std::nullopt;
        const std::string& value = fields[*columns[c]];
        if (value.empty()) return std::nullopt;
        return value;
    };
    BirthOptions o;
    o.name = cell(kName).value_or("");
    o.date = cell(kDate).value_or("");
    o.time = cell(kTime).value_or("");
    o.zone = cell(kZone);
    o.lat = cell(kLat);
    o.lon = cell(kLon);
    o.city = cell(kCity);
    o.state = cell(kState);
    o.country = cell(kCountry);
    o.place = cell(kPlace);
    const Result<bool> dst = DstOf(cell(kDst).value_or(""));
    if (!dst) return dst.error();
    o.dst = *dst;
    return o;
}

std::string Number(double value) { return fmt::format("{}", value); }

// One birth as a CSV record, in the columns of BatchCsvHeader.
std::vector<std::string> CsvRecord(std::size_t row, const ChartState& state, const ChartDetails& details) {
    std::vector<std::string> fields;
    fields.reserve(3 + kBodyCount * 6);
    fields.push_back(std::to_string(row));
    fields.push_back(state.birth.Name);
    for (const Body body : kBodies) {
        const std::string& position = state.result.BodyPositions[body];
        fields.push_back(position);
        fields.emplace_back(SignOfPosition(position));
        fields.push_back(Number(state.Longitude(body)));
        fields.push_back(std::string(DignityName(state.reading.BodyDignity[body])));
        fields.push_back(std::to_string(details.house[body]));
        const auto& dignities = details.dignities[body].dignities;
        fields.push_back(dignities ? std::to_string(dignities->score) : std::string());
    }
    fields.emplace_back();
    return fields;
}

std::vector<std::string> CsvErrorRecord(std::size_t row, const std::string& name, const std::string& error) {
    std::vector<std::string> fields(3 + kBodyCount * 6);
    fields.front() = std::to_string(row);
    fields[1] = name;
    fields.back() = error;
    return fields;
}

std::string JsonError(std::size_t row, const std::string& error) {
    return fmt::format("{{\"row\":{},\"error\":{}}}\n", row, JsonString(error));
}

// Rows done, the rate, and the time left when the input's size is known.
class Progress {
public:
    Progress(std::ostream& err, bool enabled, std::istream& in, std::uintmax_t bytes)
        : err_(err), in_(in), enabled_(enabled), bytes_(bytes), start_(Clock::now()), last_(start_) {}

    void update(std::size_t rows) {
        if (!enabled_ || (rows & 255) != 0) return;
        const auto now = Clock::now();
        const double elapsed = Seconds(now - start_);
        if (elapsed < 1.0 || Seconds(now - last_) < 0.25) return;
        last_ = now;
        const double rate = static_cast<double>(rows) / elapsed;
        std::string line = fmt::format("zodiara-cli: {} rows, {:.0f} rows/s", rows, rate);
        if (bytes_ > 0) {
            const auto at = in_.tellg();
            if (at > 0) {
                const double done = static_cast<double>(at) / static_cast<double>(bytes_);
                if (done > 0 && done <= 1) line += fmt::format(", about {:.0f} s left", elapsed / done - elapsed);
            }
        }
        err_ << '\r' << line << "\x1b[K" << std::flush;
        shown_ = true;
    }
    void finish() {
        if (shown_) err_ << "\r\x1b[K" << std::flush;
    }

private:
    using Clock = std::chrono::steady_clock;
    static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
    std::ostream& err_;
    std::istream& in_;
    bool enabled_;
    std::uintmax_t bytes_;
    Clock::time_point start_, last_;
    bool shown_ = false;
};

}  // namespace

std::vector<std::string> BatchCsvHeader() {
    std::vector<std::string> header = {"row", "name"};
    for (const Body body : kBodies) {
        std::string prefix(BodyName(body));
        prefix[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(prefix[0])));
        for (const char* what : {"_position", "_sign", "_longitude", "_dignity", "_house", "_score"})
            header.push_back(prefix + what);
    }
    header.emplace_back("error");
    return header;
}

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options,
             const AtlasSource& atlas) {
    const auto failedToWrite = [&] {
        err << "zodiara-cli: the results could not be written: " << std::strerror(errno) << '\n';
        return kBatchReadOrWriteFailed;
    };
    try {
        CsvReader reader(in);
        Columns columns;
        for (std::size_t c = 0; c < kColumnCount; ++c) columns[c] = reader.column(kColumnNames[c]);
        for (const Column required : {kName, kDate, kTime})
            if (!columns[required]) {
                err << fmt::format("zodiara-cli: the batch has no \"{}\" column (its header names the columns: "
                                   "name,date,time,zone,dst,lat,lon,city,state,country,place)\n",
                                   kColumnNames[required]);
                return kBatchSomeRefused;
            }
        for (std::size_t position = 0; position < reader.header().size(); ++position) {
            const std::string& name = reader.header()[position];
            bool known = false;
            for (const auto& column : columns) known = known || column == position;
            if (!known) err << fmt::format("zodiara-cli: the column \"{}\" is not used\n", name);
        }

        if (options.format == BatchFormat::Csv) WriteCsvRecord(out, BatchCsvHeader());
        Progress progress(err, options.progress, in, options.inputBytes);
        ChartState state;
        RecordingSink recording;
        NullSink discarding;
        ReadingSink& sink = options.withReading ? static_cast<ReadingSink&>(recording) : discarding;
        std::vector<std::string> fields;
        std::string line;  // one JSON line, its buffer kept from row to row
        std::size_t row = 0;
        bool refused = false;

        const auto refuse = [&](const std::string& name, const std::string& message) {
            refused = true;
            err << "zodiara-cli: row " << row << ": " << message << '\n';
            if (options.format == BatchFormat::Csv)
                WriteCsvRecord(out, CsvErrorRecord(row, name, message));
            else
                out << JsonError(row, message);
        };

        while (true) {
            if (!out) return failedToWrite();
            bool more = false;
            try {
                more = reader.next(fields);
            } catch (const CsvWidthError& e) {
                ++row;
                refuse("", e.what());
                continue;
            }
            if (!more) break;
            ++row;
            progress.update(row);

            const Result<BirthOptions> birth = OptionsOf(fields, columns);
            if (!birth) {
                refuse(columns[kName] ? fields[*columns[kName]] : "", birth.error().message);
                continue;
            }
            const Result<BirthRequest> request = ToBirthRequest(*birth, atlas, "");
            if (!request) {
                refuse(birth->name, request.error().message);
                continue;
            }
            if (!request->clock.note.empty()) err << "zodiara-cli: row " << row << ": " << request->clock.note << '\n';
            recording = RecordingSink();
            if (const auto failure = RunBirth(*request, state, sink, options.engine)) {
                refuse(birth->name, failure->message);
                continue;
            }
            const Result<ChartDetails> details = ComputeChartDetails(state, options.houses, options.engine);
            if (!details) {
                refuse(birth->name, details.error().message);
                continue;
            }
            if (options.format == BatchFormat::Csv) {
                WriteCsvRecord(out, CsvRecord(row, state, *details));
            } else {
                const ChartOutput chart{state, recording.runs(),
                                        options.engine == Engine::Precise ? "precise" : "defined",
                                        request->clock, &details};
                line.clear();
                AppendJsonLine(line, chart, options.withReading);
                out.write(line.data(), static_cast<std::streamsize>(line.size()));
            }
        }
        progress.finish();
        out.flush();
        if (!out) return failedToWrite();
        return refused ? kBatchSomeRefused : kBatchAllDone;
    } catch (const CsvError& e) {
        err << fmt::format("zodiara-cli: the batch is not CSV from line {}: {}\n", e.line, e.what());
        return kBatchSomeRefused;
    } catch (const std::ios_base::failure& e) {
        err << "zodiara-cli: the batch could not be read: " << e.what() << '\n';
        return kBatchReadOrWriteFailed;
    }
}

}  // namespace zodiara::cli
