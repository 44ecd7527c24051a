#pragma once
// Replacing a file as a whole: the new content is complete on disk before it takes the old
// file's place, so that a failed save never destroys the previous file.

#include <functional>
#include <string>
#include <string_view>

#include "result.h"

namespace zodiara {

// A point inside a save where a test may look at the temporary file or make the save fail.
struct AtomicWriteProbe {
    // Called with the temporary file's path once the content is written and flushed, before
    // it gets its final owner and mode; a failure ends the save as any failed step does.
    std::function<Status(const std::string& temporaryPath)> afterWrite;
};

// Writes bytes to a hidden temporary file beside path (".<name>.XXXXXX", private to the user
// until it is complete) and renames it over path once everything is written and flushed; the
// new file keeps the old one's mode, owner and group (a new file gets the usual mode of a new
// file). A symbolic link, also one whose target does not exist yet, is followed: its target
// is replaced or created and the link stays. Where the folder cannot be written but the
// existing file can, the file is written in place instead. Anything but a regular file is
// refused. On failure the error names the file and the reason, no temporary file is left
// and the previous file at path is untouched (written in place, it may be incomplete after a
// crash in the middle of the write).
Status WriteFileAtomically(const std::string& path, std::string_view bytes, const AtomicWriteProbe& probe = {});

}  // namespace zodiara
