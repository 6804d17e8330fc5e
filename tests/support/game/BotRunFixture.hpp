// BotRunFixture: a whole game played by the autoplay bot, frame by frame. Each frame logs the new
// host commands with their time and counts the lobby's celebrations as they start, so runs can check
// what the host was told and when. With PELU_SHOTS set to a folder, shot() saves screenshots there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/game/GameFixture.hpp"
#include "tools/Autoplay.hpp"

class SelScene;

namespace test {

class BotRunFixture : public GameFixture {
  protected:
    // Registers the treatments, runs the game's start-up and gives the bot its seed.
    void startRun(std::uint64_t gameSeed, std::uint64_t botSeed);

    // One frame of play: the bot moves its finger, the game steps, the host commands and the
    // celebrations are recorded.
    void play();
    template <class Pred>
    bool playUntil(Pred pred, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (pred()) return true;
            play();
        }
        return pred();
    }
    void playFor(double seconds);

    SelScene* lobby();
    bool inLobby();
    // The bot gets through the title into the waiting room.
    void enterLobby();
    // Host commands logged at or after t.
    std::vector<std::pair<std::string, double>> commandsSince(double t) const;
    // The host was told exactly "hideb" 3 s after the win and "showf" 6.5 s after that.
    void expectBannerCommandsAfterWin(double won) const;
    void shot(const std::string& name);

    std::unique_ptr<Autoplay> bot;
    std::vector<std::pair<std::string, double>> hostLog;
    std::size_t logged = 0;
    int celebrations = 0;
    bool wasCelebrating = false;
    std::string shotFolder;
};

}  // namespace test
