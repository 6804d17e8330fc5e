// DesktopHostBridge: the host as the desktop build plays it. Every command becomes one log line,
// "command argument" (just "command" when the argument is empty), on stdout behind "host: " and,
// when a log file is given, plain in that file. The quit command the application names ends the
// game through the quit hook.
//
// Commands that carry secrets (the host keys) are named in the masked set: their argument is
// written as "********", never in the clear. Line breaks and other control characters in a command
// are escaped ("\n", "\x01"), so one command is always exactly one line.
#pragma once

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "engine/platform/HostBridge.hpp"

namespace stage {

class DesktopHostBridge final : public HostBridge {
  public:
    struct Options {
        // Empty: no log file. Otherwise the file is created (truncated) at construction.
        std::string logFile;
        // Commands whose argument is masked in every log line.
        std::set<std::string> maskedCommands;
        // Whether lines also go to stdout.
        bool echoToStdout = true;
        // The command that runs the quit hook; none when empty.
        std::string quitCommand;
    };

    // Throws stage::Error when the log file cannot be created.
    explicit DesktopHostBridge(Options options);

    void call(const std::string& command, const std::string& argument = "",
              Callback callback = nullptr) override;

    // Runs on the quit command, after the command was logged. The application sets it to end its frame loop.
    void setQuitHook(std::function<void()> hook) { quitHook_ = std::move(hook); }

    // The log line for a command, as written to the file (tests and the e2e checks use it).
    std::string logLine(const std::string& command, const std::string& argument) const;

    static constexpr const char* MASK = "********";

  private:
    Options options_;
    std::ofstream log_;
    std::function<void()> quitHook_;
};

}  // namespace stage
