// TransitionScene: shows the change from the running scene to a new one over a duration.
//
// Order of events: when the transition starts, the old scene gets onExitTransitionDidStart and the
// new scene onEnter; when it ends, the old scene gets onExit and clean-up, the new one
// onEnterTransitionDidFinish, and the new scene becomes the running scene in the same frame.
// This base draws the new scene over the old; named styles ("FADEDOWN", "MOVEINB", registered by
// the render module) override visit(). An unknown style name falls back to this base.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Scene.hpp"

namespace stage {

class TransitionScene : public Scene {
  public:
    using Factory =
        std::function<std::shared_ptr<TransitionScene>(float duration, std::shared_ptr<Scene> in)>;

    TransitionScene(float duration, std::shared_ptr<Scene> in);

    // A transition of the registered style, or the plain base for an unknown name.
    static std::shared_ptr<TransitionScene> create(const std::string& style, float duration,
                                                   std::shared_ptr<Scene> in);
    static void registerStyle(const std::string& style, Factory factory);
    static bool hasStyle(const std::string& style);

    bool isTransition() const override { return true; }
    float getDuration() const { return duration_; }
    // 0 at the start, 1 at the end.
    float getProgress() const;
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }

    // Called by the Director when this transition replaces `out` (which may be null).
    void begin(std::shared_ptr<Scene> out);
    // Advances the transition; at the end hands the in-scene over to the Director.
    void advance(float dt);
    bool isFinished() const { return finished_; }
    std::shared_ptr<Scene> takeInScene() { return in_; }
    // Called by the Director when the in-scene has replaced this transition.
    void finish();

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  private:
    float duration_;
    double elapsed_ = 0;
    bool finished_ = false;
    std::shared_ptr<Scene> in_;
    std::shared_ptr<Scene> out_;
};

}  // namespace stage
