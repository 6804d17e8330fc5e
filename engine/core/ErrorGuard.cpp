#include "engine/core/ErrorGuard.hpp"

#include <cxxabi.h>
#include <execinfo.h>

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

// Turns "binary(_ZN5stage4NodeC1Ev+0x12) [0x...]" into "stage::Node::Node()" where possible.
std::string demangleFrame(const char* symbol) {
    std::string text(symbol);
    auto open = text.find('(');
    auto plus = text.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return text;
    std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) return text;
    return std::string(name.get());
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message) {
    void* frames[48];
    int count = backtrace(frames, 48);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (!symbols) return;
    for (int i = 0; i < count; ++i)
        trace_.push_back(demangleFrame(symbols.get()[i]));
    // The trace starts at the failing function: drop this constructor's frame and anything above
    // it (a sanitizer's backtrace interceptor adds one).
    std::size_t first = 1;
    for (std::size_t i = 0; i < trace_.size() && i < 4; ++i)
        if (trace_[i].rfind("stage::Error::Error", 0) == 0) first = i + 1;
    trace_.erase(trace_.begin(),
                 trace_.begin() + static_cast<std::ptrdiff_t>(std::min(first, trace_.size())));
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
