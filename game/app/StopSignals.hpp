// StopSignals: an interrupted run (Ctrl-C, SIGINT; a kill, SIGTERM) ends like a finished one,
// saving what it saves and shutting down in order, but reports it the usual way: the process exits
// with 128 + the signal's number, so scripts and CI can tell an interrupted run from one that ran
// to its end. The first signal asks the frame loop to stop; a second one, should the shut-down
// hang, ends the process at once (the default action).
#pragma once

namespace StopSignals {

// Catches SIGINT and SIGTERM from now on (SDL, started later, is told to leave them alone).
void watch();
// The signal that asked the run to stop, or 0.
int received();
// The exit code of a run stopped by that signal (128 + its number).
inline int exitCodeFor(int signal) {
    return 128 + signal;
}
// Forgets a signal received (tests).
void reset();

}  // namespace StopSignals
