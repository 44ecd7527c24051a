#pragma once
// The input checks made before every calculation, in their fixed order.

#include <optional>
#include <string>

#include "chart/form_values.h"

namespace zodiara {

enum class MessageKind { Error, Information };

// The form field that gets the focus after a failed check.
enum class FormField { None, Name, LatDeg, LatMin, LonDeg, LonMin, City, State, Country };

// The option button a failed check selects.
enum class OptionToSelect { None, South, East };

struct ValidationFailure {
    int step = 0;                // 1..12
    std::string message;         // shown exactly as it stands
    MessageKind kind = MessageKind::Error;
    FormField focus = FormField::None;
    OptionToSelect select = OptionToSelect::None;

    bool operator==(const ValidationFailure&) const = default;
};

// The first failing check, or nothing when the form may be used.
std::optional<ValidationFailure> ValidateInput(const FormValues& form);

}  // namespace zodiara
