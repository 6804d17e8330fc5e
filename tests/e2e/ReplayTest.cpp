// Replayed input: a recorded run plays again exactly, and each file of replays/ (the input of a
// child's play that once left the game stuck) reaches the moment the child was kept from.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "app/FrameDriver.hpp"
#include "app/InputScript.hpp"
#include "app/LaunchOptions.hpp"
#include "app/Runner.hpp"
#include "app/effects/HandTip.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/Prick.hpp"
#include "app/treatments/Vaccine.hpp"
#include "engine/core/Director.hpp"
#include "support/TempFolder.hpp"
#include "tools/Autoplay.hpp"

namespace {

// Watches every frame of a run for the moment a replay must reach.
class Watch : public FrameDriver {
  public:
    explicit Watch(std::function<bool(double)> reached) : reached_(std::move(reached)) {}
    void beforeUpdate(int, float) override {}
    // The time handed to the check is the sum of the frame steps so far, so the first call already
    // sees one full step rather than 0.
    void afterUpdate(int, float dt) override {
        runTime_ += dt;
        // The check is called on every frame, even once it has held: last follows its newest
        // answer while ever stays true from the first success on.
        seen_->last = reached_(runTime_);
        seen_->ever |= seen_->last;
    }
    // Held through a shared pointer because the watch itself is moved into the run's drivers; the
    // test reads the result from its own share after the run is over.
    struct Seen {
        bool ever = false, last = false;  // at some frame; at the run's last frame
    };
    std::shared_ptr<Seen> seen() const { return seen_; }

  private:
    std::function<bool(double runTime)> reached_;
    double runTime_ = 0;
    std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};

// Null when there is no lobby, no treatment in it, or a treatment of another class. The checks ask
// anew on each frame, so they keep no pointer to a game that may have gone.
template <class Game>
Game* running() {
    SelScene* lobby = SelScene::running();
    return lobby ? dynamic_cast<Game*>(lobby->getCure()) : nullptr;
}

// Goes by the x of the node's position alone, strictly between 0 and the visible width; neither
// its height nor the node's size counts.
bool onScreen(const stage::Node& node) {
    const float right = stage::Director::instance().getVisibleSize().width;
    return node.isVisible() && node.getPositionX() > 0 && node.getPositionX() < right;
}

// A file that cannot be opened gives an empty text, not an error.
std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One replay and the condition it must meet. The same file may serve several cases, each with its
// own check.
struct Case {
    const char* file;  // in tests/e2e/replays
    std::uint64_t seed;
    const char* reached;
    // Called from the first frame on, so it must cope with a lobby or treatment that does not
    // exist yet.
    std::function<bool(double runTime)> check;
    bool atEnd = false;  // the check holds when the run ends (not only at some moment)
    double seconds = 0;  // the run's length, when not 10 s after the last event
};
// GoogleTest finds this by its name and argument type and prints the file's name for a failing
// case instead of the raw bytes of the struct.
[[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) {
    *os << c.file;
}

class EachReplay : public ::testing::TestWithParam<Case> {};

TEST_P(EachReplay, ThePlayOfTheFileReachesWhatTheChildWasKeptFrom) {
    const Case& c = GetParam();
    // A fresh folder for each case, so that no state saved by another run changes how the replay
    // unfolds.
    test::TempFolder data;
    LaunchOptions options;
    options.headless = true;
    options.mute = true;
    options.seed = c.seed;
    options.dataDir = data.path().string();
    if (c.seconds > 0) options.seconds = c.seconds;
    options.replayInput = std::string(PELU_SOURCE_DIR) + "/tests/e2e/replays/" + c.file;
    auto watch = std::make_unique<Watch>(c.check);
    // Taken before the watch is moved into the drivers below; after that the local pointer is
    // null.
    auto seen = watch->seen();
    FrameDrivers drivers;
    drivers.push_back(std::move(watch));
    EXPECT_EQ(runGame(options, std::move(drivers)), 0);
    EXPECT_TRUE(c.atEnd ? seen->last : seen->ever) << c.reached;
}

bool syringeCame(double) {
    auto* game = running<Vaccine>();
    return game && game->needle && !game->cutton->isVisible() && onScreen(*game->needle);
}

bool cottonAtRest(double) {
    auto* game = running<Vaccine>();
    return game && game->cutton && onScreen(*game->cutton);
}

// A hint hand shows under root.
bool hintUnder(const stage::Node& root) {
    // Depth first, stopping at the first visible hand. Root itself is not tested, and a hidden
    // hand's children are still searched.
    for (const auto& child : root.getChildren())
        if (auto* hint = dynamic_cast<const HandTip*>(child.get());
            (hint && hint->isVisible()) || hintUnder(*child))
            return true;
    return false;
}

bool tweezersHinted(double) {
    auto* game = running<Prick>();
    return game && hintUnder(*game);
}

// Just after the window comes back from 15 s minimised: the game's clock stood still meanwhile.
bool vignetteWaited(double runTime) {
    SelScene* lobby = SelScene::running();
    // At run time 31.6, less the 15 s away, the director's clock should show about 16.6, under the
    // limit of 17; had it kept running it would show about 31.6 and the check would fail.
    return runTime > 31.55 && runTime < 31.7 && lobby && lobby->animalTip &&
           lobby->layerTipAnimal->isVisible() && stage::Director::instance().getTotalTime() < 17;
}

// The waiting room's patient and panel button lie in the shown area; with bars above and below
// (shrunk) or none at all (grown back).
bool roomWhole(bool barred) {
    SelScene* lobby = SelScene::running();
    if (!lobby || !lobby->illnessAnimal || !lobby->illnessTipBtn) return false;
    const auto& director = stage::Director::instance();
    const float right = director.getVisibleSize().width;
    // Positions are relative to each node's parent, so they are turned into world coordinates
    // before being held against the screen's edges.
    auto inside = [right](const stage::Node& node) {
        const stage::Vec2 at = node.getParent()->convertToWorldSpace(node.getPosition());
        return at.x > 0 && at.x < right;
    };
    const bool bars = director.getBottomBar() > 0 || director.getLeftBar() > 0;
    // The visible width must be 1136 in both states: shrinking the window may add bars but must
    // not cut the room.
    return right == 1136 && inside(*lobby->illnessAnimal) && inside(*lobby->illnessTipBtn) && bars == barred;
}

// The resize replay appears twice: once for a moment between 17 and 18.9 s, while the window is
// shrunk, and once for its state at the end.
INSTANTIATE_TEST_SUITE_P(
    Replays, EachReplay,
    ::testing::Values(
        Case{"vaccine-tap-on-fading-cotton.txt", 2, "the syringe comes after the cotton's fade", syringeCame},
        Case{"vaccine-cotton-released-outside.txt", 2, "the cotton is back in sight", cottonAtRest, true},
        Case{"vaccine-cotton-minimised-mid-drag.txt", 2, "the cotton is back in sight", cottonAtRest, true},
        Case{"vaccine-wipe-with-a-desktop-mouse.txt", 2, "the wipe counts and the syringe comes",
             syringeCame},
        Case{"lobby-vignette-while-minimised.txt", 2, "the vignette is still on after 15 s minimised",
             vignetteWaited},
        Case{"lobby-resized-mid-vignette.txt", 2, "the shrunk window shows the whole room between bars",
             [](double runTime) { return runTime > 17 && runTime < 18.9 && roomWhole(true); }},
        Case{"lobby-resized-mid-vignette.txt", 2, "grown back, the room fills the window again",
             [](double) { return roomWhole(false); }, true},
        Case{"thorns-idle-child.txt", 1, "the hint hand points at the tweezers", tweezersHinted, false, 45}));

TEST(Replay, TheBotWaitsWhileTheGameIsInTheBackground) {
    test::TempFolder folder;
    const auto file = folder.path() / "away.txt";
    // The script holds no touches, only the trip to the background from 20 to 50 s; the run's 70 s
    // leave the bot 20 s to play afterwards.
    std::ofstream(file) << "pelu-input 1\nsize 1136 640\nat 20 background\nat 50 foreground\n";
    LaunchOptions options;
    options.headless = true;
    options.mute = true;
    options.seed = 2;
    options.seconds = 70;
    options.autoplay = true;
    options.dataDir = (folder.path() / "data").string();
    options.replayInput = file.string();
    options.recordInput = (folder.path() / "played.txt").string();
    FrameDrivers drivers;
    drivers.push_back(std::make_unique<Autoplay>(2));
    EXPECT_EQ(runGame(options, std::move(drivers)), 0);
    std::string error;
    auto played = InputScript::load(options.recordInput, error);
    ASSERT_TRUE(played) << error;
    int before = 0, away = 0, after = 0;
    for (const InputEvent& e : played->events) {
        if (e.kind != InputEvent::Kind::Down) continue;
        (e.at < 20 ? before : e.at <= 50 ? away : after)++;
    }
    EXPECT_GT(before, 0);
    EXPECT_EQ(away, 0) << "no touch while off the screen";
    EXPECT_GT(after, 0);
}

TEST(Replay, ARecordedRunPlaysAgainAsItWasRecorded) {
    test::TempFolder folder;
    // Both runs share seed and length but have their own data folder, so the second starts without
    // what the first saved.
    auto run = [&](const std::string& name, bool bot, const std::string& replay) {
        LaunchOptions options;
        options.headless = true;
        options.mute = true;
        options.seed = 4;
        options.seconds = 40;
        options.autoplay = bot;
        options.dataDir = (folder.path() / (name + "-data")).string();
        options.recordInput = (folder.path() / (name + ".txt")).string();
        options.hostLog = (folder.path() / (name + "-host.txt")).string();
        options.replayInput = replay;
        FrameDrivers drivers;
        // Without the bot, the replayed file is the only source of touches.
        if (bot) {
            auto autoplay = std::make_unique<Autoplay>(4);
            autoplay->setVaried(true);
            drivers.push_back(std::move(autoplay));
        }
        EXPECT_EQ(runGame(options, std::move(drivers)), 0);
        return std::make_pair(slurp(options.recordInput), slurp(options.hostLog));
    };
    // The order matters: the second run reads the recording that the first one writes.
    auto [played, playedHost] = run("played", true, "");
    auto [replayed, replayedHost] = run("replayed", false, (folder.path() / "played.txt").string());
    // Guards the comparison below, which two empty recordings would also pass.
    EXPECT_GT(played.size(), 500u) << played;
    EXPECT_EQ(replayed, played);
    EXPECT_EQ(replayedHost, playedHost);
}

}  // namespace
