// The desktop entry of Pelu's Clinic: parse the command line, then run the game.
#include <cstdio>

#include "app/LaunchOptions.hpp"
#include "app/Runner.hpp"

int main(int argc, char** argv) {
    auto parsed = LaunchOptions::parse(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    return runGame(*parsed.options);
}
