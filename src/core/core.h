#pragma once
// The Zodiara core: the chart of a birth and its dignities reading, in plain C++ without Qt.
//
// Layers, each including only the layers below it:
//
//   run/       the calculation run: chart state, capture of the form, the birth's moment
//              from its clock (list entry, offset or IANA zone), the steps that read and
//              write the state, reading files and the entry form, the chart's details
//              (houses, essential dignities, receptions, aspects) and its wheel
//   wheel/     the chart wheel as drawing primitives and as SVG (uses engine/ and reading/)
//   engine/    positions: calendar and Universal Time, Moon, planets, precise positions,
//              position texts, the ten bodies (Body, Planet, PerBody), signs, houses and
//              angles, which signs the defined engine may get wrong
//   reading/   dignities, reading texts and tables, the reading written through a sink,
//              essential dignities, aspects (uses engine/ for the bodies and the chart result)
//   storage/   files: reading files, atomic writing, code page, text scrambling
//   chart/     the values everything shares: birth record, the moment at a place, form
//              values, the zone list, number texts, the checks of the form
//
// Beside the layers, depending on no other folder: places/ (the offline atlas, IANA time
// zones, decimal coordinates) and csv/ (reading and writing comma-separated values).
//
// engine/, reading/ and storage/ take values and return values; only run/ keeps state.
//
// Errors (result.h): a function that can fail for a reason worth telling returns
// Result<T> or Status, holding the value or an Error whose message is ready to show. A
// look-up or parse that simply has no answer returns std::optional; the checks of the form
// return the failed check (ValidationFailure) the same way. Nothing throws on purpose; the
// only handler is where the reading meets a caller's sink, which may throw.

#include "result.h"
#include "run/chart_state.h"
#include "run/reading_form.h"
#include "run/run.h"
