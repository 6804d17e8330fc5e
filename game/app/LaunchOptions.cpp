/*
 * Turns the command line into a LaunchOptions with CLI11, and checks the places a run will write
 * to. Plain options are bound straight to the fields of the struct being filled; those that need a
 * further check, or must tell "not given" from a value, go through locals and are copied once the
 * parse has succeeded. Each failure returns early with a message and exit code 2, so the options
 * are set only when everything passed.
 */
#include "app/LaunchOptions.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/platform/Device.hpp"

namespace {

// "WxH" with each side 16 to 8192 pixels and at most 8192 x 4608 in all: the screen and the
// pictures made at its size (the white fill picture, transition captures) must fit in memory.
bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x': "1136x640" gives 1136 and 640, while "800x600x2" leaves "600x2" as
    // the height, which is refused.
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    // The whole part must be a number: an empty part, a leading space or trailing text fails, and
    // a value too large for int comes back as an error.
    auto number = [](std::string_view part, int& out) {
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && end == part.data() + part.size() && out >= 16 && out <= 8192;
    };
    std::string_view all(text);
    // The area is worked out only after both sides are known to be in range. Width may already be
    // written when the height fails, so the caller must drop the result on false.
    return number(all.substr(0, x), width) && number(all.substr(x + 1), height) &&
           static_cast<long long>(width) * height <= 8192LL * 4608;
}

}  // namespace

const char* gameVersion() {
    return PELU_VERSION;
}

std::string LaunchOptions::prepareOutputs() const {
    namespace fs = std::filesystem;
    if (!screenshots.empty()) {
        std::error_code ec;
        // A folder that already exists is no error, so a second run can use the same one; the
        // error code form reports failure without throwing.
        fs::create_directories(screenshots, ec);
        if (ec || !fs::is_directory(screenshots, ec))
            return "pelu-clinic: --screenshots: cannot make the folder \"" + screenshots + "\" (" +
                   (ec ? ec.message() : std::string("a file is in the way")) + ")\n";
    }
    if (!hostLog.empty()) {
        // Opened for appending, so a file that is there is not cut short before the game starts.
        std::ofstream probe(hostLog, std::ios::out | std::ios::app);
        if (!probe) return "pelu-clinic: --host-log: cannot write \"" + hostLog + "\"\n";
    }
    if (!recordInput.empty()) {
        // Also opened for appending, so an earlier recording keeps its content at this point;
        // where there was no file, the probe leaves an empty one.
        std::ofstream probe(recordInput, std::ios::out | std::ios::app);
        if (!probe) return "pelu-clinic: --record-input: cannot write \"" + recordInput + "\"\n";
    }
    return "";
}

LaunchOptions::Result LaunchOptions::parse(int argc, const char* const* argv) {
    LaunchOptions o;
    CLI::App cli{"Pelu's Clinic: an animal doctor game for children."};
    cli.name("pelu-clinic");
    std::string size, lang, platform;
    // The fields for these are optionals. The local holds the number and the option's own pointer
    // tells whether it was given, so "--seed 0" differs from no seed.
    std::uint64_t seed = 0;
    double seconds = 0;
    cli.add_flag("--headless", o.headless,
                 "No window: off-screen software rendering, dummy audio, 1/60 s frames");
    auto* autoplayFlag = cli.add_flag("--autoplay", o.autoplay,
                                      "The bot plays the whole game as a child would, until --cures cures");
    // Given without --autoplay, or outside the range, this is a parse error and ends with exit
    // code 2.
    cli.add_option("--cures", o.cures, "With --autoplay: end the run after this many cures (default 7)")
        ->check(CLI::Range(1, 1000000))
        ->needs(autoplayFlag);
    cli.add_flag("--draw-every-frame", o.drawEveryFrame,
                 "Headless: draw every frame (otherwise only frames whose pixels are wanted)");
    cli.add_flag("--frame-stats", o.frameStats,
                 "At exit, print frame times (update, loading, draw), the frames over 33 ms, the time to "
                 "the first drawn frame, the busiest frame's draw batches and the peak texture memory");
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random draws (reproducible runs)");
    cli.add_option("--lang", lang,
                   "Language code (en, fr, gr, sp, it, ru, cn, kr, jp, hu, pt, ar) or ISO code");
    // The names are matched exactly, capitals included; the language code above has no such check
    // here.
    cli.add_option("--platform", platform, "Play as test, android, ios, windows, mac or linux")
        ->check(CLI::IsMember({"test", "android", "ios", "windows", "mac", "linux"}));
    cli.add_option("--size", size, "Window or off-screen size in pixels, WxH (default 1136x640)");
    auto* secondsOpt = cli.add_option("--seconds", seconds, "Stop after this many seconds of game time")
                           ->check(CLI::PositiveNumber);
    cli.add_option("--screenshots", o.screenshots,
                   "Save a PNG of the screen every second, and named ones at the key moments of every visit, "
                   "into this folder");
    cli.add_option("--host-log", o.hostLog, "Write each host command as one line to this file");
    cli.add_option("--data-dir", o.dataDir, "Folder of the saved state");
    cli.add_flag("--mute", o.mute, "No sound");
    cli.add_option("--record-input", o.recordInput,
                   "Write every input of the run (the bot's too) to this file, for --replay-input");
    cli.add_option("--replay-input", o.replayInput,
                   "Play the input of this file (pelu-input 1) at its times; without a bot the run ends "
                   "10 s after its last event");
    cli.add_flag("--verbose", o.verbose, "Also print the host commands and debug lines");
    cli.set_version_flag("--version", std::string("pelu-clinic ") + gameVersion(),
                         "Print the version and exit");
    double monkey = 0;
    auto* monkeyOpt = cli.add_option("--monkey", monkey,
                                     "Monkey play for this many seconds of game time; exits 1 on an error "
                                     "report or on growth of the counts printed per patient rotation")
                          ->check(CLI::PositiveNumber);
    Result result;
    // CLI11 reports help and version requests as exceptions derived from ParseError, so they are
    // caught first; otherwise --help would end with exit code 2. For both, exitCode keeps its 0
    // and the options stay empty.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.message = cli.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.message = std::string("pelu-clinic ") + gameVersion() + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("pelu-clinic: ") + e.what() + "\nRun with --help for the options.\n";
        return result;
    }
    // Without --size the struct's default of 1136x640 stands. On failure the half-filled options
    // are left out of the result.
    if (!size.empty()) {
        if (!parseSize(size, o.width, o.height)) {
            result.exitCode = 2;
            result.message =
                "pelu-clinic: --size takes WIDTHxHEIGHT in pixels, 16 to 8192 a side and at most 8192x4608 "
                "in "
                "all, e.g. 1136x640\n";
            return result;
        }
    }
    if (*seedOpt) o.seed = seed;
    if (*secondsOpt) {
        // NaN passes a "positive" check, and a huge count would overflow the frame counter.
        if (!std::isfinite(seconds) || seconds <= 0 || seconds > MAX_SECONDS) {
            result.exitCode = 2;
            result.message = "pelu-clinic: --seconds takes a number of seconds above 0 and at most 1000000\n";
            return result;
        }
        // At the limit, 1000000 s at 60 frames a second make 60000000 frames, which an int holds.
        o.seconds = seconds;
    }
    if (*monkeyOpt) {
        // As for --seconds: NaN would never be reached, so the run would never end.
        if (!std::isfinite(monkey) || monkey <= 0 || monkey > MAX_SECONDS) {
            result.exitCode = 2;
            result.message = "pelu-clinic: --monkey takes a number of seconds above 0 and at most 1000000\n";
            return result;
        }
        o.monkey = monkey;
    }
    // A program can be started with an empty argument list, so argv[0] is read only when there is
    // one.
    o.argv0 = argc > 0 ? argv[0] : "";
    o.lang = lang;
    o.platform = platform;
    // Set last: a caller that finds options here knows that every check above passed.
    result.options = o;
    return result;
}
