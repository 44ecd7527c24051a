#pragma once
// Replacing a file as a whole: the new content is complete on disk before it takes the old
// file's place, so that a failed save never destroys the previous file.

#include <string>
#include <string_view>

#include "result.h"

namespace zodiara {

// Writes bytes to a temporary file beside path and renames it over path once everything is
// written and flushed. On failure the error names the file and the reason, and the previous
// file at path is untouched.
Status WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zodiara
