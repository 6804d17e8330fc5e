/*
 * Advances the game frame by frame and switches scenes between updating and drawing. A scene
 * change only parks the new scene in next_; step() applies it after timers and actions have run,
 * so the scene asking for it is not torn down inside its own callback. A TransitionScene sits in
 * running_ like an ordinary scene while it leads to its in-scene, and once finished that scene is
 * passed on through next_. Callbacks for resizing, keys and drawing run inside runGuarded, so one
 * that throws does not stop the frame.
 */
#include "engine/core/Director.hpp"

#include <algorithm>
#include <chrono>

#include "engine/core/BackgroundWork.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TransitionScene.hpp"

namespace stage {

Director& Director::instance() {
    // Never destroyed: nodes held by other statics may still be released at exit.
    static Director* director = new Director();
    return *director;
}

Director::Director() = default;

void Director::setFrameSize(int pixelWidth, int pixelHeight) {
    STAGE_ASSERT(pixelWidth > 0 && pixelHeight > 0, "setFrameSize: frame must not be empty");
    const Size before = visibleSize_;
    frameSize_ = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    const float width = static_cast<float>(pixelWidth) * DESIGN_HEIGHT / static_cast<float>(pixelHeight);
    const float shown = maxVisibleWidth_ > 0 ? std::min(width, maxVisibleWidth_) : width;
    visibleSize_ = {shown, DESIGN_HEIGHT};
    // With a cap of 1280, a 1600 by 640 frame shows 1280 points and leaves (1600 - 1280) / 2 = 160
    // on the left; without a cap, shown equals width and the bar is 0.
    leftBar_ = (width - shown) / 2;
    if (visibleSize_ == before) return;
    // A listener may add or remove listeners: walk a copy.
    auto listeners = frameSizeListeners_;
    // The copy also means that a listener removed by an earlier one is still called this round,
    // while one added now first hears of the next change.
    for (auto& entry : listeners)
        runGuarded([&] { entry.second(visibleSize_); });
}

int Director::addFrameSizeListener(FrameSizeListener listener) {
    const int id = nextListenerId_++;
    frameSizeListeners_[id] = std::move(listener);
    return id;
}

void Director::removeFrameSizeListener(int id) {
    frameSizeListeners_.erase(id);
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    replaceScene(std::move(scene));
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    STAGE_ASSERT(scene != nullptr, "replaceScene: scene is null");
    next_ = std::move(scene);
}

void Director::replaceScene(std::shared_ptr<Scene> scene, const std::string& transition, float duration) {
    if (transition.empty() || duration <= 0) {
        replaceScene(std::move(scene));
        return;
    }
    replaceScene(TransitionScene::create(transition, duration, std::move(scene)));
}

Scene* Director::getTargetScene() const {
    if (auto* t = dynamic_cast<TransitionScene*>(running_.get())) return t->getInScene();
    return running_.get();
}

void Director::applyNextScene() {
    // next_ is emptied before any scene callback runs, so a replaceScene() made from onEnter or
    // onExit stays queued for the next frame.
    auto next = std::move(next_);
    next_.reset();
    touches_.reset();
    auto* incoming = dynamic_cast<TransitionScene*>(next.get());
    if (incoming) {
        // A transition takes over the running scene; it handles the enter/exit order itself.
        auto out = running_;
        if (auto* current = dynamic_cast<TransitionScene*>(running_.get())) {
            // One still under way ends first, or its old scene would never leave: the new one
            // then leads away from the scene the first was leading to.
            out = current->takeInScene();
            current->finish();
        }
        running_ = next;
        incoming->begin(out);
        return;
    }
    if (auto* current = dynamic_cast<TransitionScene*>(running_.get())) {
        // A transition ends: its in-scene already entered.
        auto transition = std::static_pointer_cast<TransitionScene>(running_);
        // The local shared_ptr keeps the old transition alive past this assignment; current is
        // only a plain pointer to it.
        running_ = next;
        if (transition->getInScene() == next.get()) {
            transition->finish();
            return;
        }
        // Replaced mid-way: the scene it was leading to leaves as well.
        current->finish();
        if (Scene* in = current->getInScene(); in && in->isRunning()) {
            in->onExitTransitionDidStart();
            in->onExit();
            in->cleanup();
        }
    } else if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
    }
    running_ = next;
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

namespace {

// Moves mark to now, so successive calls measure adjoining spans and no time is counted twice.
double secondsSince(std::chrono::steady_clock::time_point& mark) {
    auto now = std::chrono::steady_clock::now();
    double s = std::chrono::duration<double>(now - mark).count();
    mark = now;
    return s;
}

}  // namespace

void Director::step(float dt) {
    auto mark = std::chrono::steady_clock::now();
    now_ += dt;
    ++frames_;
    if (deterministicLoading_)
        MainQueue::instance().waitForBackgroundWork();
    else
        BackgroundWork::instance().runWithinBudget();
    MainQueue::instance().drain();
    times_.loading = secondsSince(mark);
    scheduler_.update(dt, now_);
    actions_.update(dt, now_);
    if (auto* transition = dynamic_cast<TransitionScene*>(running_.get())) {
        transition->advance(dt);
        // A scene requested during this frame's updates wins over the transition's own in-scene,
        // which is queued only when next_ is empty.
        if (transition->isFinished() && !next_) next_ = transition->takeInScene();
    }
    if (next_) applyNextScene();
    times_.update = secondsSince(mark);
    times_.draw = 0;
    if (beforeDrawHandler_) {
        runGuarded(beforeDrawHandler_);
        times_.loading += secondsSince(mark);
    }
    if (!drawOnDemand_) drawNow();
}

void Director::drawNow() {
    if (!drawHandler_ || !running_ || drawnFrame_ == frames_) return;
    auto mark = std::chrono::steady_clock::now();
    // Marked before the handler runs, so a draw that throws is not retried in the same frame and a
    // nested drawNow() returns at once. Both counters start at 0, so nothing is drawn before the
    // first step().
    drawnFrame_ = frames_;
    runGuarded([&] { drawHandler_(*running_); });
    times_.draw += secondsSince(mark);
}

void Director::dispatchKey(const std::string& key) {
    if (!running_ || running_->isTransition()) return;
    // Collect first: handlers may change the tree.
    std::vector<std::shared_ptr<Node>> nodes;
    std::function<void(const std::shared_ptr<Node>&)> collect = [&](const std::shared_ptr<Node>& n) {
        if (n->hasKeyHandler()) nodes.push_back(n);
        for (auto& child : n->sortedChildren())
            collect(child);
    };
    collect(running_);
    // A handler called earlier may have removed a node or its handler, so both are checked again;
    // the shared pointers keep removed nodes alive meanwhile.
    for (auto& n : nodes)
        if (n->isRunning() && n->hasKeyHandler()) runGuarded([&] { n->handleKey(key); });
}

void Director::reset() {
    touches_.reset();
    auto running = std::move(running_);
    // Emptied before the exit callbacks below, so getRunningScene() returns null inside them.
    running_.reset();
    next_.reset();
    if (running) {
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
    }
    running.reset();
    actions_.removeAllActions();
    scheduler_.unscheduleEverything();
    // Completions of loads still under way belong to what was just torn down: drop them unrun.
    MainQueue::instance().waitForBackgroundWork();
    MainQueue::instance().discardPending();
    now_ = 0;
    frames_ = 0;
    drawnFrame_ = 0;
}

}  // namespace stage
