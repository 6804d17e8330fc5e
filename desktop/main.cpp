// The desktop entry of Pelu's Clinic: parse the command line, then run the game, with the
// autoplay bot at the controls when --autoplay is given: it plays the whole game, varying its play
// by seed, until --cures patients are cured (or it reports the game stuck).
#include <cstdio>
#include <memory>
#include <string>

#include "app/LaunchOptions.hpp"
#include "app/Runner.hpp"
#include "tools/Autoplay.hpp"
#include "tools/CureGoal.hpp"
#include "tools/Monkey.hpp"

int main(int argc, char** argv) {
    auto parsed = LaunchOptions::parse(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const LaunchOptions& options = *parsed.options;
    if (std::string problem = options.prepareOutputs(); !problem.empty()) {
        std::fputs(problem.c_str(), stderr);
        return 2;
    }
    FrameDrivers drivers;
    if (options.monkey) {
        drivers.push_back(std::make_unique<Monkey>(options.seed.value_or(1), *options.monkey));
    } else if (options.autoplay) {
        auto bot = std::make_unique<Autoplay>(options.seed.value_or(1));
        bot->setVaried(true);
        drivers.push_back(std::move(bot));
        drivers.push_back(std::make_unique<CureGoal>(options.cures));
    }
    return runGame(options, std::move(drivers));
}
