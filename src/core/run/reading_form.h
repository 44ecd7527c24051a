#pragma once
// Reading files and the entry form: a file's values put into the form the way its controls
// take them, and the message shown for a file that is not a reading file.

#include <string_view>

#include "chart/form_values.h"
#include "result.h"
#include "storage/reading_file.h"

namespace zodiara {

inline constexpr std::string_view kCheckFileMessage = "Please Check The File.";

// Puts file values into the form the way the controls take them: texts as they are; month,
// day, year, hour, minute and zone only when the list has that entry (else the selection
// stays); a flag is false only for "False" (any case) or a number equal to zero.
void ApplyReadingLines(const ReadingLines& lines, FormValues& form);

// Decodes a reading file's content and applies it to the form; an error with
// kCheckFileMessage (the form untouched) when the content is not a reading file.
Status ApplyReadingFile(std::string_view content, FormValues& form);

}  // namespace zodiara
