/*
 * Feeds the game input before each frame and judges the run after it. beforeUpdate either hands
 * the frame to the bot or plays the next step of chaos_, which queueChaos refills when it runs dry
 * during a burst. afterUpdate then lets watchArrivals set measureAt_, and measure waits for that
 * time and clears it; while it is set no new burst begins. start has to come first, since error
 * reports are judged against the count it takes. Once endRun has filled exit_, the judging stops.
 */
#include "tools/Monkey.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/scenes/SelScene.hpp"
#include "app/scenes/StartScene.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/UniformDraw.hpp"
#include "engine/input/AppEvents.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/render/TextureCache.hpp"

namespace {

// Screens a phone, a tablet or a window dragged by its corner may have, in pixels.
constexpr stage::Size SCREENS[] = {{1136, 640}, {960, 640},  {1024, 768},  {2436, 1125}, {800, 480},
                                   {640, 640},  {500, 1000}, {1920, 1080}, {320, 240}};

}  // namespace

// The bot gets the seed itself and random_ an altered one, so the two start from different seeds
// while one number still settles both.
Monkey::Monkey(std::uint64_t seed, double seconds)
    : bot_(seed), random_(seed ^ 0x6d6f6e6b6579ULL), seconds_(seconds) {}

// Reports made before this point are not held against the run. The bot has at least the first five
// seconds to itself.
void Monkey::start() {
    reportsAtStart_ = stage::errorReportCount();
    modeLeft_ = 5;
}

void Monkey::beforeUpdate(int frame, float dt) {
    frame_ = frame;
    played_ += dt;
    auto& director = stage::Director::instance();
    // The runner's drawing fits the frame to its surface; a resize in force is put back each frame.
    if (frameSize_) {
        director.setFrameSize(frameSize_->width, frameSize_->height);
        if ((resizeLeft_ -= dt) <= 0) frameSize_.reset();
    }
    // The first test keeps it to one Foreground per Background: it goes out on the frame where the
    // countdown reaches zero, and later frames stop at that test.
    if (backgroundLeft_ > 0 && (backgroundLeft_ -= dt) <= 0)
        stage::AppEvents::instance().dispatch(stage::AppEvent::Foreground);

    modeLeft_ -= dt;
    if (mode_ == Mode::Chaos) {
        // A queued gesture is played out even after the burst's time is up, since dropping it
        // halfway could leave a finger down.
        if (!chaos_.empty()) {
            runChaosStep();
            return;
        }
        if (modeLeft_ > 0) {
            queueChaos();
            return;
        }
        mode_ = Mode::Bot;
        modeLeft_ = between(4, 20);
    }
    // The last visit of a rotation is the bot's alone, so each rotation is counted in one state.
    bool calm = arrivals_ % ROTATION == ROTATION - 1 || measureAt_;
    // modeLeft_ may be well below zero by now, as the burst waits for the bot to be free and the
    // game to be in the foreground. With seven arrivals to a rotation, no burst starts from the
    // sixth arrival until the seventh has been counted.
    if (modeLeft_ <= 0 && !bot_.isBusy() && !calm && backgroundLeft_ <= 0) {
        mode_ = Mode::Chaos;
        modeLeft_ = between(1, 4);
        return;
    }
    bot_.beforeUpdate(frame, dt);
}

// For 4 to 20, a draw of 250 gives 4 + 16 * 250 / 1000 = 8.
double Monkey::between(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(stage::uniformDraw(random_, 0, 1000)) / 1000;
}

void Monkey::queueChaos() {
    auto& director = stage::Director::instance();
    stage::Size visible = director.getVisibleSize();
    auto coin = [this](int n) { return static_cast<int>(stage::uniformDraw(random_, 0, n - 1)); };
    auto anywhere = [&] {
        return stage::Vec2(static_cast<float>(between(0, visible.width)),
                           static_cast<float>(between(0, visible.height)));
    };
    using Step = Autoplay::Step;
    // Of 100 picks, 40 are taps, 20 drags, 12 long presses, 8 tap bursts, 8 back keys, 6
    // background switches and 6 resizes. The last three act at once instead of through the queue;
    // chaos_ is empty here, so they don't cut into a queued gesture.
    int pick = coin(100);
    if (pick < 40) {
        auto gesture = autoplay::tap(anywhere());
        chaos_.insert(chaos_.end(), gesture.begin(), gesture.end());
    } else if (pick < 60) {
        auto gesture = autoplay::drag(anywhere(), anywhere(), 2 + coin(40));
        chaos_.insert(chaos_.end(), gesture.begin(), gesture.end());
    } else if (pick < 72) {
        stage::Vec2 at = anywhere();
        chaos_.push_back({Step::Kind::Down, at});
        // The finger stays down for 40 to 159 frames.
        chaos_.push_back({Step::Kind::Wait, at, {}, 40 + coin(120)});
        chaos_.push_back({Step::Kind::Up, at});
    } else if (pick < 80) {
        // A burst of quick taps at one place, as small hands do.
        stage::Vec2 at = anywhere();
        for (int i = 0, n = 2 + coin(4); i < n; ++i) {
            chaos_.push_back({Step::Kind::Down, at});
            chaos_.push_back({Step::Kind::Up, at});
        }
    } else if (pick < 88) {
        // Not on the title, where the back key quits the game and so ends the run.
        if (dynamic_cast<StartScene*>(director.getRunningScene())) return;
        director.dispatchKey("back");
        if (coin(3) == 0) director.dispatchKey("back");  // and once more at once
    } else if (pick < 94) {
        if (backgroundLeft_ <= 0) {
            stage::AppEvents::instance().dispatch(stage::AppEvent::Background);
            backgroundLeft_ = between(0.1, 3);
        }
    } else {
        frameSize_ = SCREENS[coin(static_cast<int>(std::size(SCREENS)))];
        resizeLeft_ = between(0.5, 8);
    }
    // Rest 1 to 20 frames before the next pick. The early return on the title skips this, so a
    // burst there picks again on the next frame.
    chaos_.push_back({Step::Kind::Wait, {}, {}, 1 + coin(20)});
}

// Plays one step a frame, so the game gets a frame between a Down and its Up.
void Monkey::runChaosStep() {
    auto& touches = stage::Director::instance().touchDispatcher();
    Autoplay::Step& step = chaos_.front();
    switch (step.kind) {
        case Autoplay::Step::Kind::Down:
            touches.touchBegan(step.point);
            break;
        case Autoplay::Step::Kind::Move:
            touches.touchMoved(step.point);
            break;
        case Autoplay::Step::Kind::Up:
            touches.touchEnded(step.point);
            break;
        case Autoplay::Step::Kind::Wait:
            // A Wait stays at the front until its count is reached: with a limit of 3 it returns
            // twice and is popped on the third frame.
            if (++waited_ < step.limit) return;
            break;
        case Autoplay::Step::Kind::BackKey:
            stage::Director::instance().dispatchKey("back");
            break;
    }
    waited_ = 0;
    chaos_.pop_front();
}

void Monkey::afterUpdate(int frame, float) {
    // Headless frames are drawn on demand: draw one in DRAW_EVERY so drawing is played too.
    if (frame % DRAW_EVERY == 0) stage::Director::instance().drawNow();
    if (exit_) return;
    if (stage::errorReportCount() > reportsAtStart_) {
        endRun(1, "an error report was made");
        return;
    }
    // Arrivals come first because they schedule the count. measure may fail the run, and the
    // second look at exit_ keeps the time limit from turning that failure into a 0.
    watchArrivals();
    measure();
    if (!exit_ && played_ >= seconds_) endRun(0, "time is up");
}

void Monkey::watchArrivals() {
    SelScene* lobby = SelScene::running();
    if (!lobby || !lobby->illnessAnimal) return;
    // A freed patient locks to null, which differs from whoever is there now, so a newcomer at a
    // reused address still counts as an arrival.
    auto seen = patient_.lock();
    if (seen == lobby->illnessAnimal) return;
    patient_ = lobby->illnessAnimal;
    if (++arrivals_ % ROTATION == 0) measureAt_ = played_ + MEASURE_DELAY;
}

// Each early return leaves measureAt_ set, so the count is tried again next frame and new bursts
// stay off until it is made.
void Monkey::measure() {
    if (!measureAt_ || played_ < *measureAt_) return;
    auto* scene = stage::Director::instance().getRunningScene();
    SelScene* lobby = SelScene::running();
    if (!lobby || scene != lobby) return;  // off to the title, or a scene change under way
    // Settled: no picture is on its way, and the coming treatment's are all in (and left out).
    if (stage::TextureCache::instance().getPendingAsyncCount() > 0 || !lobby->getCurePictures().isLoaded())
        return;
    measureAt_.reset();
    PlayCounts counts = PlayCounts::now(lobby, &lobby->getCurePictures());
    std::string last = lobby->getCure() ? lobby->getCure()->getName() : "none";
    std::printf("monkey: rotation %d at %.0f s: %s (last game %s)\n", ++rotations_, played_,
                counts.text().c_str(), last.c_str());
    std::fflush(stdout);
    auto& same = byLastGame_[last];
    same.push_back(counts);
    std::string why;
    if (showsGrowth(same, why)) endRun(1, why + ", with " + last + " the last game");
}

bool Monkey::showsGrowth(const std::vector<PlayCounts>& rotations, std::string& why) {
    if (rotations.size() < 2) return false;
    const PlayCounts& last = rotations.back();
    struct Field {
        const char* name;
        std::size_t PlayCounts::*count;
    };
    for (Field f : {Field{"nodes", &PlayCounts::nodes}, Field{"textures", &PlayCounts::textures},
                    Field{"sounds", &PlayCounts::sounds}, Field{"actions", &PlayCounts::actions}}) {
        std::size_t base = rotations[0].*f.count;
        // From 200 the slack is 20, so 220 passes and 221 fails. From 15 the floor of 4 applies,
        // so 19 passes and 20 fails.
        std::size_t slack = std::max<std::size_t>(4, base / 10);
        // Four rises need five rotations: 200, 201, 202, 203, 204 is within the slack yet counts
        // as growth, and one equal or lower step clears it. With fewer rotations risen starts
        // false and the loop body never runs, so a wrapped size() - 4 is never used as an index.
        bool risen = rotations.size() >= 5;
        for (std::size_t r = rotations.size() - 4; risen && r < rotations.size(); ++r)
            risen = rotations[r].*f.count > rotations[r - 1].*f.count;
        if (last.*f.count > base + slack || risen) {
            why = std::string(f.name) + " grew: " + std::to_string(last.*f.count) + " after " +
                  std::to_string(base) + " at first";
            return true;
        }
    }
    return false;
}

void Monkey::endRun(int code, const std::string& why) {
    exit_ = code;
    std::printf("monkey: %s after %.0f s of play, %d arrivals, %d rotations: %s\n", code ? "FAILED" : "done",
                played_, arrivals_, rotations_, why.c_str());
    std::fflush(stdout);
    // A run that ends in the background still gets the Foreground that pairs with its Background.
    if (backgroundLeft_ > 0) stage::AppEvents::instance().dispatch(stage::AppEvent::Foreground);
}
