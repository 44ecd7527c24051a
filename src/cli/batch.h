#pragma once
// Many births in one run: a CSV with a header row in, one result per row out, in input order.

#include <cstdint>
#include <istream>
#include <ostream>

#include "batch_status.h"
#include "birth_options.h"
#include "engine/houses.h"
#include "run/run.h"

namespace zodiara::cli {

enum class BatchFormat { JsonLines, Csv };

struct BatchOptions {
    BatchFormat format = BatchFormat::JsonLines;
    bool withReading = false;  // JSON Lines: each object with its "reading"
    Engine engine = Engine::Defined;
    HouseSystem houses = kDefaultHouseSystem;
    bool progress = false;           // a progress line on `err` once the run takes over a second
    std::uintmax_t inputBytes = 0;   // the input's size for the time left, 0 when unknown
    unsigned jobs = 0;               // threads computing rows; 0: one per processor
    bool judgement = false;          // each birth's traditional judgement too (run/judgement.h)
};


// Reads births from `in` (columns named like the long options: name, date, time, zone, dst,
// lat, lon, city, state, country, place; case and surrounding blanks do not matter, other
// columns are not used) and writes one result per row to `out`. A row that is refused, also
// one that cannot be read as CSV, gets {"row": N, "error": "..."} (CSV: a row with only its
// number, its input cells and the error) in its place and "zodiara-cli: row N: ..." on `err`, and the
// run goes on; rows are counted from 1 after the header, lines of the input named as
// "line N". Rows are computed on `jobs` threads, a chunk of rows at a time, and written in
// input order as soon as they are done when the input pauses; memory stays flat: a few chunks
// per thread are held at a time, and each record is bounded (see csv_reader.h).
// Returns kBatchAllDone, kBatchSomeRefused (also when the header cannot be used or the input
// is not text in lines: the run ends there, with a message), or kBatchReadOrWriteFailed.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options,
             const AtlasSource& atlas);

// The header of the CSV output: row; the input columns name, date, time, zone, dst, lat, lon,
// city, state, country and place, as the row gave them; ut; for each body <body>_position,
// _sign, _longitude, _dignity, _house, _score and _precise_sign (with the judgement also _speed,
// _accidental and _strength); ascendant, midheaven, sect, house_system and house_fallback (with
// the judgement then the chart's north_node .. almuten); then error.
std::vector<std::string> BatchCsvHeader(bool withJudgement = false);

// The columns of the CSV output as --help describes them, in lines of at most 80 characters.
std::string BatchCsvColumnsText();

}  // namespace zodiara::cli
