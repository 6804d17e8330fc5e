// The error guard: every entry from the frame loop (touch, key, timer, action callback, movement and
// frame events, load completions) runs inside runGuarded(). A programming error is an exception; the
// guard prints one report and the loop goes on with the next event. The guard is the only catch that
// swallows one. The engine's other catches are of two kinds: the saved-state stores turn a failure
// of the disk into a result (a damaged file set aside for a fresh one; play kept in memory while the
// file cannot be reached, ResilientKeyValueStore) and parseJson turns a syntax error into the file's
// error message; the SQLite store, the armature builder and the audio loader clean up and rethrow
// (the loader hands a decoder's exception to the UI thread to be rethrown there, behind the guard).
//
// Report format, written to stderr (or to the reporter set for tests):
//   ----------------------------------------      (40 dashes)
//   <prefix><message>
//   <blank line>
//   <stack trace, from the failing function outward>
//   ----------------------------------------
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StackTrace.hpp"

namespace stage {

// An error raised by engine or game code. It records the call stack where it was constructed, so
// the report can show the trace from the failing function outward: one line per frame with the
// function's name, and its file and line where the build has them. The addresses are turned into
// names only when the trace is first asked for, so an error that is caught costs little.
class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message);
    const std::vector<std::string>& stackTrace() const;

  private:
    StackTrace stack_;
    mutable std::vector<std::string> trace_;
    mutable bool described_ = false;
};

// The fixed prefix of the message line in an error report.
inline constexpr std::string_view ERROR_PREFIX = "ERROR: ";

// Runs fn; an exception escaping it is reported and swallowed. Returns false when fn failed.
bool runGuarded(const std::function<void()>& fn);

// Builds the report text for an exception (what the guard prints).
std::string formatErrorReport(const std::exception& error);

// Where reports go. The default writes to stderr. Pass nullptr to restore the default.
void setErrorReporter(std::function<void(const std::string& report)> reporter);

// Counts the reports made since start-up (tests use it to see that an event failed).
int errorReportCount();

}  // namespace stage

// Throws stage::Error(message) when cond is false. Used for the game's "x is nil" style assertions.
#define STAGE_ASSERT(cond, message)                 \
    do {                                            \
        if (!(cond)) throw ::stage::Error(message); \
    } while (0)
