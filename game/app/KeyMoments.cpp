#include "app/KeyMoments.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/ScreenshotSaver.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/DemoBase.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"

namespace {

// How long after each key point its picture is taken: long enough for what it shows to be there.
constexpr double TITLE_DELAY = 1.5;
constexpr double ARRIVAL_DELAY = 3;     // walking in
constexpr double VIGNETTE_DELAY = 1.5;  // faded in
constexpr double BUBBLE_DELAY = 1;
constexpr double TREATMENT_DELAY = 1.6;  // background in, patient faded in
constexpr double TOOL_DELAY = 0.3;       // in place and pulsing
constexpr double WIN_DELAY = 0.5;
constexpr double CELEBRATION_DELAY = 1.5;  // backdrop dark, confetti falling

// A node's own flag is not enough: a hidden parent hides it too, so the walk goes up to the root.
bool shown(const stage::Node& node) {
    for (const stage::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace

namespace {

// The treatment a shot was planned in is still the lobby's, and still shows its room.
bool stillRunning(const std::weak_ptr<const void>& planned) {
    auto held = planned.lock();
    SelScene* lobby = SelScene::running();
    if (!held || !lobby || static_cast<const void*>(lobby->cure.get()) != held.get()) return false;
    auto* game = dynamic_cast<DemoBase*>(lobby->getCure());
    return game && game->bg;
}

}  // namespace

bool KeyMoments::newToolsShown(DemoBase& game) {
    if (!shown(game)) return false;
    // Only what waits at its ready place and takes the finger is a tool handed to the child: not
    // an area that watches touches, nor a tool still sliding in with the room.
    bool fresh = false;
    for (const auto& tool : game.readyTools()) {
        if (!shown(*tool)) continue;
        bool known = std::any_of(toolsSeen_.begin(), toolsSeen_.end(),
                                 [&](const std::weak_ptr<stage::Node>& seen) { return seen.lock() == tool; });
        if (!known) {
            toolsSeen_.push_back(tool);
            fresh = true;
        }
    }
    return fresh;
}

KeyMoments::KeyMoments(ScreenshotSaver& saver, std::string folder)
    : saver_(saver), folder_(std::move(folder)) {}

void KeyMoments::plan(double at, const std::string& moment, bool ofTreatment) {
    char name[96];
    if (moment.rfind("title", 0) == 0)
        std::snprintf(name, sizeof name, "%s.png", moment.c_str());
    else
        std::snprintf(name, sizeof name, "visit%02d-patient%d-%s.png", visit_, patientIndex_, moment.c_str());
    due_.push_back({at, name, ofTreatment, ofTreatment ? game_ : std::weak_ptr<const void>()});
}

void KeyMoments::afterUpdate(int, float) {
    auto& director = stage::Director::instance();
    const double now = director.getTotalTime();
    stage::Scene* scene = director.getTargetScene();
    if (scene != scene_) {
        scene_ = scene;
        if (scene && scene->getName() == "StartScene")
            plan(now + TITLE_DELAY, "title-" + std::to_string(++titles_));
    }
    SelScene* lobby = SelScene::running();
    if (lobby && lobby == director.getRunningScene()) {
        if (lobby->illnessAnimal && patient_.lock() != lobby->illnessAnimal) {
            patient_ = lobby->illnessAnimal;
            ++visit_;
            patientIndex_ = lobby->illnessAnimal->index;
            tools_ = 0;
            bubblePlanned_ = false;
            plan(now + ARRIVAL_DELAY, "arrival");
        }
        if (lobby->animalTip && vignette_.lock() != lobby->animalTip) plan(now + VIGNETTE_DELAY, "vignette");
        vignette_ = lobby->animalTip;
        const bool bubble = lobby->peluTipFlag && !lobby->animalTip;
        // A replayed vignette brings the bubble back: its picture keeps the first showing, not
        // one taken after the treatment has begun.
        if (bubble && !bubble_ && !bubblePlanned_) {
            bubblePlanned_ = true;
            plan(now + BUBBLE_DELAY, "bubble");
        }
        bubble_ = bubble;
        auto* game = dynamic_cast<DemoBase*>(lobby->getCure());
        if (game && game->bg) {
            if (game_.lock() != lobby->cure) {
                game_ = lobby->cure;
                won_ = false;
                toolsSeen_.clear();
                plan(now + TREATMENT_DELAY, "treatment", true);
            }
            // A phase of the treatment: a tool (or a set of them) the child can now pick up.
            if (newToolsShown(*game)) plan(now + TOOL_DELAY, "tool" + std::to_string(++tools_), true);
            if (game->hasWon() && !won_) {
                won_ = true;
                plan(now + WIN_DELAY, "win", true);
            }
        }
        if (lobby->isCelebrating() && !celebrating_) plan(now + CELEBRATION_DELAY, "celebration");
        celebrating_ = lobby->isCelebrating();
    }
    for (auto it = due_.begin(); it != due_.end();) {
        if (it->at > now + 1e-9) {
            ++it;
            continue;
        }
        if (it->ofTreatment && !stillRunning(it->game)) {
            it = due_.erase(it);
            continue;
        }
        if (saver_.save((std::filesystem::path(folder_) / it->name).string())) saved_.push_back(it->name);
        it = due_.erase(it);
    }
}
