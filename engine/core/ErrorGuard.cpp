/*
 * Runs callbacks so that an exception ends only that callback: it is counted, turned into a report
 * and sent to the installed reporter or to stderr. An Error captures its stack when constructed
 * and supplies the trace lines; other exceptions are reported with their type name instead. The
 * reporter and the count are process-wide state, held in function-local statics so that they are
 * ready on first use.
 */
#include "engine/core/ErrorGuard.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace stage {
namespace {

std::function<void(const std::string&)>& reporter() {
    static std::function<void(const std::string&)> r;
    return r;
}

int& reportCount() {
    static int count = 0;
    return count;
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), stack_(StackTrace::capture()) {}

const std::vector<std::string>& Error::stackTrace() const {
    if (described_) return trace_;
    described_ = true;
    trace_ = stack_.describe();
    // The trace starts at the failing function: drop this constructor's frame and anything above
    // it (a sanitizer's backtrace interceptor adds one).
    std::size_t first = 1;
    // The last match among the first four frames wins: with the constructor at index 1, first
    // becomes 2 and two frames go. Without a match one frame is dropped, and an empty trace stays
    // empty.
    for (std::size_t i = 0; i < trace_.size() && i < 4; ++i)
        if (trace_[i].rfind("stage::Error::Error", 0) == 0) first = i + 1;
    trace_.erase(trace_.begin(),
                 trace_.begin() + static_cast<std::ptrdiff_t>(std::min(first, trace_.size())));
    return trace_;
}

std::string formatErrorReport(const std::exception& error) {
    const std::string dashes(40, '-');
    std::ostringstream out;
    out << dashes << '\n' << ERROR_PREFIX << error.what() << "\n\n";
    if (auto* traced = dynamic_cast<const Error*>(&error)) {
        int depth = 0;
        for (const auto& frame : traced->stackTrace())
            out << "  #" << depth++ << ' ' << frame << '\n';
    } else {
        out << "  (no stack trace: " << typeid(error).name() << ")\n";
    }
    out << dashes << '\n';
    return out.str();
}

bool runGuarded(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& error) {
        ++reportCount();
        std::string report = formatErrorReport(error);
        if (reporter())
            reporter()(report);
        else
            std::fputs(report.c_str(), stderr);
    } catch (...) {
        ++reportCount();
        // A thrown int or string has no what(), so a runtime_error is built to give
        // formatErrorReport a message to print.
        std::runtime_error unknown("unknown exception");
        std::string report = formatErrorReport(unknown);
        if (reporter())
            reporter()(report);
        else
            std::fputs(report.c_str(), stderr);
    }
    return false;
}

void setErrorReporter(std::function<void(const std::string& report)> r) {
    reporter() = std::move(r);
}

int errorReportCount() {
    return reportCount();
}

}  // namespace stage
