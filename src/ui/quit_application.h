#pragma once
// Ending the program: the one way out, used by the exit screen and by a refused second copy.

namespace zodiara::ui {

// Closes every window that is still open, each through its own closing routine, then ends
// the application's event loop with code 0. A call made while windows are being closed by
// an earlier call (a window whose closing routine quits again) returns at once.
void QuitApplication();

// True while QuitApplication is closing the windows, so that a closing routine can tell an
// ending program from a user who closes one window.
bool QuitInProgress();

}  // namespace zodiara::ui
