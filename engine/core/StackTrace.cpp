#include "engine/core/StackTrace.hpp"

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace stage {
namespace {

std::string demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

// Source paths are absolute in the debug information; the project's own are shown from its top
// folder on, which is enough to find the line and says nothing about the machine that built it.
std::string shortPath(const std::string& path) {
#ifdef PELU_SOURCE_ROOT
    const std::string root = PELU_SOURCE_ROOT;
    if (path.rfind(root, 0) == 0) return path.substr(root.size());
#endif
    // A compiler cache with a base folder records paths relative to the build folder, which sits
    // inside the project: what follows the leading "../" is the path from the top folder.
    std::size_t start = 0;
    while (path.compare(start, 3, "../") == 0)
        start += 3;
    return start > 0 ? path.substr(start) : path;
}

// The process's modules as libdw sees them, reported once and kept: a report made while a frame
// loop is failing must not pay for reading the program's tables again.
class Symbolizer {
  public:
    Symbolizer() {
        static const Dwfl_Callbacks callbacks = {dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo,
                                                 nullptr, nullptr};
        dwfl_ = dwfl_begin(&callbacks);
        if (dwfl_ && !report()) {
            dwfl_end(dwfl_);
            dwfl_ = nullptr;
        }
    }
    // Reads the process's module list again (a library loaded since the last report).
    bool report() {
        dwfl_report_begin(dwfl_);
        return dwfl_linux_proc_report(dwfl_, getpid()) == 0 && dwfl_report_end(dwfl_, nullptr, nullptr) == 0;
    }
    ~Symbolizer() {
        if (dwfl_) dwfl_end(dwfl_);
    }
    Symbolizer(const Symbolizer&) = delete;
    Symbolizer& operator=(const Symbolizer&) = delete;

    std::string describe(void* frame) {
        auto address = static_cast<Dwarf_Addr>(reinterpret_cast<std::uintptr_t>(frame));
        // Every frame is a return address, which points after the call: the call is one byte before.
        Dwarf_Addr lookup = address > 0 ? address - 1 : address;
        Dwfl_Module* module = dwfl_ ? dwfl_addrmodule(dwfl_, lookup) : nullptr;
        if (!module && dwfl_ && report()) module = dwfl_addrmodule(dwfl_, lookup);
        if (!module) return hex(address);
        Dwarf_Addr base = 0;
        const char* moduleName =
            dwfl_module_info(module, nullptr, &base, nullptr, nullptr, nullptr, nullptr, nullptr);
        std::string text;
        if (const char* symbol = dwfl_module_addrname(module, lookup)) {
            text = demangled(symbol);
        } else {
            std::string name = moduleName ? moduleName : "?";
            text = name.substr(name.find_last_of('/') + 1) + hex(address - base, "+");
        }
        if (Dwfl_Line* line = dwfl_module_getsrc(module, lookup)) {
            int number = 0;
            if (const char* file = dwfl_lineinfo(line, nullptr, &number, nullptr, nullptr, nullptr);
                file && number > 0)
                text += " at " + shortPath(file) + ":" + std::to_string(number);
        }
        return text;
    }

  private:
    static std::string hex(Dwarf_Addr value, const char* prefix = "") {
        char text[32];
        std::snprintf(text, sizeof text, "%s0x%llx", prefix, static_cast<unsigned long long>(value));
        return text;
    }

    Dwfl* dwfl_ = nullptr;
};

}  // namespace

StackTrace StackTrace::capture() {
    void* frames[49];
    const int count = backtrace(frames, 49);
    StackTrace trace;
    if (count > 1) trace.frames_.assign(frames + 1, frames + count);
    return trace;
}

std::vector<std::string> StackTrace::describe() const {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    static Symbolizer symbolizer;
    std::vector<std::string> lines;
    lines.reserve(frames_.size());
    for (void* frame : frames_)
        lines.push_back(symbolizer.describe(frame));
    return lines;
}

}  // namespace stage
