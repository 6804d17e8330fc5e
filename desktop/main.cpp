// The desktop entry of Pelu's Clinic: parse the command line, then run the game, with the
// autoplay bot at the controls when --autoplay is given.
#include <cstdio>
#include <memory>

#include "app/LaunchOptions.hpp"
#include "app/Runner.hpp"
#include "tools/Autoplay.hpp"

int main(int argc, char** argv) {
    auto parsed = LaunchOptions::parse(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const LaunchOptions& options = *parsed.options;
    FrameDrivers drivers;
    if (options.autoplay) drivers.push_back(std::make_unique<Autoplay>(options.seed.value_or(1)));
    return runGame(options, std::move(drivers));
}
