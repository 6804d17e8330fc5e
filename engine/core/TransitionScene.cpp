/*
 * Runs a timed switch between two scenes and holds the table of named styles that build one.
 * begin() stores the outgoing scene and zeroes the clock, advance() only moves the clock and
 * raises the finished flag, and finish() makes the closing callbacks, so the owner has to watch
 * isFinished() and call finish() itself. visit() reads the same clock through getProgress().
 */
#include "engine/core/TransitionScene.hpp"

#include <algorithm>

#include "engine/actions/Action.hpp"
#include "engine/core/Director.hpp"

namespace stage {
namespace {

std::unordered_map<std::string, TransitionScene::Factory>& styles() {
    static std::unordered_map<std::string, TransitionScene::Factory> s;
    return s;
}

}  // namespace

TransitionScene::TransitionScene(float duration, std::shared_ptr<Scene> in)
    : duration_(std::max(duration, 0.0f)), in_(std::move(in)) {}

std::shared_ptr<TransitionScene> TransitionScene::create(const std::string& style, float duration,
                                                         std::shared_ptr<Scene> in) {
    auto it = styles().find(style);
    if (it != styles().end()) return it->second(duration, std::move(in));
    return std::make_shared<TransitionScene>(duration, std::move(in));
}

void TransitionScene::registerStyle(const std::string& style, Factory factory) {
    styles()[style] = std::move(factory);
}

bool TransitionScene::hasStyle(const std::string& style) {
    return styles().count(style) > 0;
}

float TransitionScene::getProgress() const {
    // A zero duration counts as complete, which also avoids dividing by it.
    if (duration_ <= 0) return 1;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void TransitionScene::begin(std::shared_ptr<Scene> out) {
    out_ = std::move(out);
    elapsed_ = 0;
    onEnter();
    if (out_) out_->onExitTransitionDidStart();
    if (in_) in_->onEnter();
}

void TransitionScene::advance(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    if (elapsed_ >= duration_ - Action::TIME_EPSILON) finished_ = true;
}

void TransitionScene::finish() {
    if (out_) {
        // A scene that is no longer running gets no second onExit; its clean-up runs either way.
        if (out_->isRunning()) out_->onExit();
        out_->cleanup();
    }
    if (in_) in_->onEnterTransitionDidFinish();
    onExit();
    cleanup();
    out_.reset();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // A hard cut at the midpoint: with a duration of 2 s the old scene shows until 1 s has passed,
    // and a progress of exactly 0.5 belongs to the new one.
    if (out_ && getProgress() < 0.5f) out_->visit(renderer, parentToWorld);
    if (in_ && getProgress() >= 0.5f) in_->visit(renderer, parentToWorld);
}

}  // namespace stage
