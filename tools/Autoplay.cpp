#include "tools/Autoplay.hpp"

#include "engine/core/Director.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/TouchDispatcher.hpp"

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

Autoplay::Autoplay(std::uint64_t seed) : random_(seed) {}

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

void Autoplay::tick(float dt) {
    auto& touches = stage::Director::instance().touchDispatcher();
    if (!pending_.empty()) {
        Step step = pending_.front();
        pending_.erase(pending_.begin());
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
                break;
        }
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
    // Without a plan for the scene, do what a curious child does: touch something that answers
    // to touch, at a point where the dispatcher would offer it the touch.
    std::vector<std::shared_ptr<stage::Node>> touchable;
    collectTouchable(scene->getSharedPtr(), touchable);
    if (touchable.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, touchable.size() - 1);
    auto& node = touchable[pick(random_)];
    stage::Size size = node->getContentSize();
    stage::Vec2 point = node->convertToWorldSpace({size.width / 2, size.height / 2});
    queue(tap(point));
}
