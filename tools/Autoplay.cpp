/*
 * Turns what the scene graph shows into queued finger steps and plays them back one frame at a
 * time. While steps are pending, beforeUpdate() only performs them; once the queue is empty and
 * the thinking time has passed, it looks at the running scene and chooses one more move for the
 * title, the lobby or a treatment. A move method that returns true has settled this look, even if
 * it queued nothing, and false passes the choice on to the next, less specific one. Choices draw
 * from seeded generators, so the order of the draws is part of a run's behaviour.
 */
#include "tools/Autoplay.hpp"

#include <optional>

#include "app/config/CharacterConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/scenes/StartScene.hpp"
#include "app/treatments/DemoBase.hpp"
#include "app/treatments/TreatmentClasses.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/UniformDraw.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "tools/Plans.hpp"

using autoplay::ownCentre;
using autoplay::tap;

namespace {

constexpr float THINK_TIME = 1.5f;  // seconds a child looks before touching again

// Depth first, a parent before its children. A hidden node ends the walk there, so a touchable
// child under it is left out too. The order of the list matters: pick() returns an index into it.
void collectTouchable(const std::shared_ptr<stage::Node>& node,
                      std::vector<std::shared_ptr<stage::Node>>& out) {
    if (!node->isVisible()) return;
    if (node->isTouchEnabled() && node->hasTouchHandler()) out.push_back(node);
    for (const auto& child : node->getChildren())
        collectTouchable(child, out);
}

}  // namespace

// luck_ keeps just the low 32 bits of the seed, so seeds 1 and 2^32 + 1 give it the same sequence
// while random_ differs.
Autoplay::Autoplay(std::uint64_t seed) : random_(seed), luck_(static_cast<std::uint32_t>(seed)) {}

// At most one step is finished per call, so a press and its lift fall on different frames.
// Thinking time adds up only while the queue is empty, and so counts from the end of the last
// gesture.
void Autoplay::beforeUpdate(int, float dt) {
    auto& touches = stage::Director::instance().touchDispatcher();
    if (!pending_.empty()) {
        Step& step = pending_.front();
        switch (step.kind) {
            case Step::Kind::Down:
                touches.touchBegan(step.point);
                break;
            case Step::Kind::Move:
                touches.touchMoved(step.point);
                break;
            case Step::Kind::Up:
                touches.touchEnded(step.point);
                break;
            case Step::Kind::BackKey:
                stage::Director::instance().dispatchKey("back");
                break;
            case Step::Kind::Wait:
                // The step stays at the front until its limit or its condition is met: with limit
                // 3 and no condition, two calls return here and the third removes it.
                if (++waited_ < step.limit && !(step.until && step.until())) return;
                break;
        }
        waited_ = 0;
        pending_.pop_front();
        return;
    }
    idle_ += dt;
    if (idle_ < THINK_TIME) return;
    idle_ = 0;
    chooseNextMove();
}

void Autoplay::chooseNextMove() {
    stage::Scene* scene = stage::Director::instance().getRunningScene();
    // idle_ is already back to zero, so after a transition the bot looks again a full thinking
    // time later.
    if (!scene || scene->isTransition()) return;
    if (auto* title = dynamic_cast<StartScene*>(scene)) {
        if (playTitle(*title)) return;
    } else if (auto* lobby = dynamic_cast<SelScene*>(scene)) {
        if (playLobby(*lobby)) return;
    }
    touchSomething(*scene);
}

std::size_t Autoplay::pick(std::size_t count) {
    // Both ends are included, hence count - 1; count must be at least 1, which the callers ensure
    // by checking for an empty list first.
    return static_cast<std::size_t>(stage::uniformDraw(random_, 0, static_cast<std::int64_t>(count) - 1));
}

void Autoplay::touchSomething(stage::Node& root) {
    // Without a plan for the scene, do what a curious child does: touch something that answers
    // to touch, at a point where the dispatcher would offer it the touch.
    std::vector<std::shared_ptr<stage::Node>> touchable;
    collectTouchable(root.getSharedPtr(), touchable);
    if (touchable.empty()) return;
    queue(tap(ownCentre(*touchable[pick(touchable.size())])));
}

bool Autoplay::playTitle(StartScene& title) {
    if (!title.playControl) return false;
    if (title.playFlag && autoplay::isShown(*title.playControl) && title.playControl->isTouchEnabled())
        queue(tap(ownCentre(*title.playControl)));
    // True even when the control can't be tapped yet, so the bot waits for it instead of touching
    // something else.
    return true;
}

bool Autoplay::lobbyWhim(SelScene& lobby) {
    if (!varied_) return false;
    // Drawn once per patient, when the lobby's patient is no longer the remembered one. With
    // leaves_ off the last three draws are skipped, not just ignored, so the same seed continues
    // differently.
    if (lobby.illnessAnimal && whims_.patient.lock() != lobby.illnessAnimal) {
        auto chance = [this](int percent) { return stage::percentChance(random_, percent); };
        // One after another, in this order: a braced list runs its parts left to right.
        whims_ = {lobby.illnessAnimal,   chance(35),           chance(25),
                  leaves_ && chance(12), leaves_ && chance(8), leaves_ && chance(5)};
    }
    if (auto* game = dynamic_cast<DemoBase*>(lobby.getCure()); game && game->bg) {
        // Giving up a few looks into the treatment.
        if (whims_.backButton && !game->hasWon() && memory_.moves >= 3 && autoplay::isShown(*game->backBtn)) {
            whims_.backButton = false;
            queue(tap(ownCentre(*game->backBtn)));
            return true;
        }
        return false;
    }
    if (lobby.isCelebrating() || !lobby.getIllnessAnimal()) return false;
    const float cx = stage::Director::instance().getVisibleSize().width / 2;
    if (lobby.animalTip && lobby.layerTipAnimal->isTouchEnabled() && whims_.dismiss) {
        // A tap on the dimmed room, away from the vignette and the patient.
        whims_.dismiss = false;
        // On a 1136 point wide screen this is (148, 120).
        queue(tap({cx - 420, 120}));
        return true;
    }
    if (!lobby.peluTipFlag || lobby.animalTip) return false;
    if (whims_.replay && lobby.touchNode) {
        // The patient answers a second after its vignette went: wait for it.
        if (lobby.touchNode->isTouchEnabled()) {
            whims_.replay = false;
            queue(tap(ownCentre(*lobby.touchNode)));
        }
        // Holds the look without a tap; otherwise playLobby() could go on to the ailment picture
        // before the replay.
        return true;
    }
    if (whims_.jump && lobby.illnessTipBtn->isTouchEnabled() && !autoplay::isShown(*lobby.btn->bg)) {
        whims_.jump = false;
        queue(tap(ownCentre(*lobby.illnessTipBtn)));  // the panel opens; a patient is called below
        return true;
    }
    if (whims_.backKey) {
        whims_.backKey = false;
        queue({{Step::Kind::BackKey, {}}});
        return true;
    }
    return false;
}

// The whims come first, then a treatment under way, then the open panel, then the bubble. Each
// path returns true, so chooseNextMove() adds no random touch of its own here.
bool Autoplay::playLobby(SelScene& lobby) {
    if (lobbyWhim(lobby)) return true;
    TreatmentGame* cure = lobby.getCure();
    if (auto* game = dynamic_cast<DemoBase*>(cure); game && game->bg) {
        if (memory_.game != game) {
            // A new game starts with a fresh memory and one draw from luck_, which its plan then
            // sees on each look.
            memory_ = Memory{game};
            memory_.luck = luck_();
        }
        if (game->hasWon()) return true;  // the patient smiles; the celebration follows
        ++memory_.moves;
        const autoplay::Plan* plan = autoplay::findPlan(treatment::demoRow(game->aniIndex).game);
        std::optional<autoplay::Steps> steps = plan ? (*plan)(*game, memory_) : std::nullopt;
        // An empty list of steps still counts as the plan's answer and queues nothing; just a
        // missing plan or nullopt leads to a random touch.
        if (steps)
            queue(std::move(*steps));
        else
            touchSomething(*game);
        return true;
    }
    if (cure && lobby.getIllnessAnimal() && !lobby.getHomeBtn()->isVisible()) {
        touchSomething(*cure);  // a game the bot has no plan for
        return true;
    }
    if (lobby.isCelebrating() || !lobby.getIllnessAnimal()) return true;

    // The panel is open: call a patient whose treatment exists.
    if (lobby.btn->touchFlag && autoplay::isShown(*lobby.btn->bg) &&
        lobby.btn->bg->getDisplayedOpacity() == 255) {
        // Holds indices into CURE_CLASSES, which also number the panel's items. If only classes 2
        // and 5 are found, pick(2) gives 0 or 1, and 1 taps items[5].
        std::vector<std::size_t> known;
        for (std::size_t i = 0; i < lobby::CURE_CLASSES.size(); ++i)
            if (TreatmentClasses::find(lobby::CURE_CLASSES[i])) known.push_back(i);
        if (!known.empty()) {
            queue(tap(ownCentre(*lobby.btn->items[known[pick(known.size())]])));
        }
        return true;
    }
    for (std::size_t i = 0; i < lobby.peluTip->tipSprite.size(); ++i) {
        const auto& picture = lobby.peluTip->tipSprite[i];
        if (!autoplay::isShown(*picture) || !picture->isTouchEnabled()) continue;
        if (TreatmentClasses::find(lobby::CURE_CLASSES[i]))
            queue(tap(ownCentre(*picture)));
        else if (lobby.illnessTipBtn->isTouchEnabled())
            queue(tap(ownCentre(*lobby.illnessTipBtn)));  // no game for this one yet: open the panel
        // The first picture that is shown and touchable decides the look, even if neither it nor
        // the panel button was tapped.
        return true;
    }
    return true;  // the patient is still arriving
}
