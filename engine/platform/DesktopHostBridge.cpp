/*
 * Turns each host command into one escaped log line, answers it at once, then runs the quit hook
 * if the command asks for it. call() gets the line from logLine(), which masks listed arguments,
 * and sends it to stdout and the log file. The callback runs before call() returns, with an empty
 * string.
 */
#include "engine/platform/DesktopHostBridge.hpp"

#include <cstdio>
#include <iostream>

#include "engine/core/ErrorGuard.hpp"

namespace stage {

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Unsigned, so UTF-8 bytes from 0x80 up don't turn negative and get escaped as control
    // characters.
    for (unsigned char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\') {
            // Doubled, so a literal backslash followed by n can't be mistaken for an escaped line
            // break.
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

DesktopHostBridge::DesktopHostBridge(Options options) : options_(std::move(options)) {
    if (options_.logFile.empty()) return;
    log_.open(options_.logFile, std::ios::out | std::ios::trunc);
    if (!log_) throw Error("host log: cannot create \"" + options_.logFile + "\"");
}

std::string DesktopHostBridge::logLine(const std::string& command, const std::string& argument) const {
    bool masked = options_.maskedCommands.count(command) > 0;
    std::string line = escaped(command);
    // An empty argument is masked too, so the line doesn't show whether one was given.
    if (masked)
        line += std::string(" ") + MASK;
    else if (!argument.empty())
        line += " " + escaped(argument);
    return line;
}

void DesktopHostBridge::call(const std::string& command, const std::string& argument, Callback callback) {
    std::string line = logLine(command, argument);
    if (options_.echoToStdout) std::cout << "host: " << line << std::endl;
    if (log_.is_open()) {
        log_ << line << std::endl;  // flushed per line: the log must survive a crash
        if (!log_) {
            // A full disk or a file gone bad: said once, and the log stops rather than lose
            // lines silently between the ones that still fit.
            std::cerr << "host log: cannot write \"" << options_.logFile << "\"; the log stops here\n";
            // Makes is_open() false, so later calls skip the file and the message isn't repeated.
            log_.close();
        }
    }
    if (callback) callback("");
    if (!options_.quitCommand.empty() && command == options_.quitCommand && quitHook_) quitHook_();
}

}  // namespace stage
