#include "tools/Autoplay.hpp"

#include "app/config/CharacterConfig.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/scenes/StartScene.hpp"
#include "app/treatments/BumpHead.hpp"
#include "app/treatments/Eye.hpp"
#include "app/treatments/Mosquito.hpp"
#include "app/treatments/Prick.hpp"
#include "app/treatments/TreatmentClasses.hpp"
#include "app/treatments/Trip.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "tools/OintmentPlans.hpp"
#include "tools/TreatmentPlans.hpp"

namespace {

constexpr float THINK_TIME = 1.5f;  // seconds a child looks before touching again

void collectTouchable(const std::shared_ptr<stage::Node>& node,
                      std::vector<std::shared_ptr<stage::Node>>& out) {
    if (!node->isVisible()) return;
    if (node->isTouchEnabled() && node->hasTouchHandler()) out.push_back(node);
    for (const auto& child : node->getChildren())
        collectTouchable(child, out);
}

}  // namespace

Autoplay::Autoplay(std::uint64_t seed) : random_(seed), luck_(static_cast<std::uint32_t>(seed)) {}

std::vector<Autoplay::Step> Autoplay::tap(stage::Vec2 point) {
    return {{Step::Kind::Down, point},
            {Step::Kind::Wait, point},
            {Step::Kind::Wait, point},
            {Step::Kind::Up, point}};
}

std::vector<Autoplay::Step> Autoplay::drag(stage::Vec2 a, stage::Vec2 b, int frames) {
    std::vector<Step> steps{{Step::Kind::Down, a}};
    for (int i = 1; i <= frames; ++i)
        steps.push_back({Step::Kind::Move, a + (b - a) * (float(i) / float(frames))});
    steps.push_back({Step::Kind::Up, b});
    return steps;
}

stage::Vec2 Autoplay::screenCentre(const stage::Node& node) {
    stage::Rect box = node.getCascadeBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

stage::Vec2 Autoplay::ownCentre(const stage::Node& node) {
    stage::Size size = node.getNodeSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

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
            case Step::Kind::Wait:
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
    if (!scene || scene->isTransition()) return;
    if (auto* title = dynamic_cast<StartScene*>(scene)) {
        if (playTitle(*title)) return;
    } else if (auto* lobby = dynamic_cast<SelScene*>(scene)) {
        if (playLobby(*lobby)) return;
    }
    touchSomething(*scene);
}

void Autoplay::touchSomething(stage::Node& root) {
    // Without a plan for the scene, do what a curious child does: touch something that answers
    // to touch, at a point where the dispatcher would offer it the touch.
    std::vector<std::shared_ptr<stage::Node>> touchable;
    collectTouchable(root.getSharedPtr(), touchable);
    if (touchable.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, touchable.size() - 1);
    queue(tap(ownCentre(*touchable[pick(random_)])));
}

bool Autoplay::playTitle(StartScene& title) {
    if (!title.playControl) return false;
    if (title.playFlag && autoplay::isShown(*title.playControl) && title.playControl->isTouchEnabled())
        queue(tap(ownCentre(*title.playControl)));
    return true;
}

bool Autoplay::playLobby(SelScene& lobby) {
    TreatmentGame* cure = lobby.getCure();
    if (auto* game = dynamic_cast<DemoBase*>(cure); game && game->bg) {
        if (memory_.game != game) {
            memory_ = Memory{game};
            memory_.luck = luck_();
        }
        if (game->hasWon()) return true;  // the patient smiles; the celebration follows
        std::vector<Step> plan;
        if (auto* trip = dynamic_cast<Trip*>(game))
            plan = autoplay::planTrip(*trip, memory_);
        else if (auto* eye = dynamic_cast<Eye*>(game))
            plan = autoplay::planEye(*eye, memory_);
        else if (auto* bump = dynamic_cast<BumpHead*>(game))
            plan = autoplay::planBumpHead(*bump, memory_);
        else if (auto* prick = dynamic_cast<Prick*>(game))
            plan = autoplay::planPrick(*prick, memory_);
        else if (auto* mosquito = dynamic_cast<Mosquito*>(game))
            plan = autoplay::planMosquito(*mosquito, memory_);
        else
            touchSomething(*game);
        queue(std::move(plan));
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
        std::vector<std::size_t> known;
        for (std::size_t i = 0; i < lobby::CURE_CLASSES.size(); ++i)
            if (TreatmentClasses::find(lobby::CURE_CLASSES[i])) known.push_back(i);
        if (!known.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, known.size() - 1);
            queue(tap(ownCentre(*lobby.btn->items[known[pick(random_)]])));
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
        return true;
    }
    return true;  // the patient is still arriving
}
