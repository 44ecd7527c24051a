#pragma once
// Copies the entry form into BirthData, field by field in the defined order. A field whose
// value does not convert (not a number, outside 16 bits, zone index outside the tables)
// keeps the value it had; the other fields are still captured.

#include "chart/chart_state.h"
#include "chart/form_values.h"

namespace zodiara {

void CaptureForm(const FormValues& form, ChartState& state);

}  // namespace zodiara
