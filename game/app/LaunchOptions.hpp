// LaunchOptions: the command line of pelu-clinic, parsed. parse() never exits: it returns the
// options, or an exit code (0 after --help, 2 for a bad option) with the text to print.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/config/LobbyConfig.hpp"

struct LaunchOptions {
    bool headless = false;
    bool autoplay = false;
    std::optional<std::uint64_t> seed;
    std::string lang;
    std::string platform;
    int width = 1136, height = 640;
    std::optional<double> seconds;
    std::string screenshots;
    std::string hostLog;
    std::string dataDir;
    bool mute = false;
    // The host commands and debug lines on the console too; by default only what a parent must know.
    bool verbose = false;
    // Headless runs draw a frame only when its pixels are wanted, unless this is set.
    bool drawEveryFrame = false;
    // Print the frame-time statistics at exit.
    bool frameStats = false;
    // With autoplay: the run ends once this many patients are cured.
    int cures = lobby::PATIENT_COUNT;
    // Seconds of monkey play: random taps, drags, presses, keys, switches and resizes mixed with the
    // bot's moves, watching for error reports and growth.
    std::optional<double> monkey;
    std::string argv0;  // how the program was started (to find the game's files)

    // The longest --seconds a run may ask for (about 11.5 days of game time).
    static constexpr double MAX_SECONDS = 1e6;

    struct Result;
    static Result parse(int argc, const char* const* argv);

    // Makes the --screenshots folder and checks that the --host-log file can be written, before
    // anything starts. Returns the one-line message for the first that cannot (exit code 2), or
    // the empty text.
    std::string prepareOutputs() const;
};

struct LaunchOptions::Result {
    std::optional<LaunchOptions> options;
    int exitCode = 0;
    std::string message;  // help text, the version or the error
};

// The program's version, as the build names it.
const char* gameVersion();
