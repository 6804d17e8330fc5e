// Director: owns the running scene and the frame.
//
// One frame (step): advance the virtual clock by dt → run completions of background work
// (MainQueue) → per-frame updates and timers → actions → scene replacement → draw (through the
// draw handler the render layer installs). Input is injected between frames through
// touchDispatcher() and dispatchKey(). Tests and headless runs step with a fixed dt, so every timing
// is reproducible.
//
// Screen fitting: the design area is always 640 points high; its width follows the frame's aspect
// ratio (W = pixel width × 640 / pixel height), between the narrowest and the widest design width
// the game sets: a wider frame shows it between bars left and right, a narrower one fits its width
// with bars above and below. A scene keeps the shape it was built for: a frame resized while it
// runs shows it scaled to fit between bars, until adoptFrameShape (the scene manager calls it before
// building the next scene) takes the frame's shape.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/actions/ActionManager.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/input/TouchDispatcher.hpp"

namespace stage {

class Node;
class Scene;

class Director {
  public:
    static constexpr float DESIGN_HEIGHT = 640;

    static Director& instance();

    // Fitting: the frame in pixels sets the visible design size, 640 points high and as wide as the
    // frame allows, up to the widest design width (when one is set). A change of size is told to
    // every frame-size listener, with the new visible size.
    void setFrameSize(int pixelWidth, int pixelHeight);
    using FrameSizeListener = std::function<void(Size visible)>;
    // Returns the id that removes it.
    int addFrameSizeListener(FrameSizeListener listener);
    void removeFrameSizeListener(int id);
    // Frames wider than this many points show a design area this wide, centred between two bars
    // (0, the default: no limit). Applies from the next setFrameSize.
    void setMaxVisibleWidth(float points) { maxVisibleWidth_ = points; }
    // Frames narrower than this many points (at 640 high) show a design area this wide, fitted to
    // the frame's width between bars above and below (0, the default: no limit).
    void setMinVisibleWidth(float points) { minVisibleWidth_ = points; }
    // The frame's shape becomes the visible size (and the listeners hear of a change). Before any
    // scene runs, setFrameSize does this itself.
    void adoptFrameShape();
    // Points between the frame's left edge and the design area (one bar's width); 0 when the design
    // area fills the frame's width.
    float getLeftBar() const { return leftBar_; }
    // Points between the frame's bottom edge and the design area; 0 when it fills the height.
    float getBottomBar() const { return bottomBar_; }
    Size getFrameSize() const { return frameSize_; }
    Size getVisibleSize() const { return visibleSize_; }
    Size getWinSize() const { return visibleSize_; }
    // Pixels per design point.
    float getContentScale() const { return contentScale_; }

    // Shows the first scene (no transition), applied at the next scene-replacement phase.
    void runWithScene(std::shared_ptr<Scene> scene);
    // Replaces the running scene in the next scene-replacement phase; a TransitionScene runs as such.
    void replaceScene(std::shared_ptr<Scene> scene);
    // The same with a named transition of duration seconds (0 or empty name: immediate).
    void replaceScene(std::shared_ptr<Scene> scene, const std::string& transition, float duration);
    Scene* getRunningScene() const { return running_.get(); }
    std::shared_ptr<Scene> getRunningScenePtr() const { return running_; }
    // The scene that the running transition leads to, or the running scene.
    Scene* getTargetScene() const;
    bool hasPendingScene() const { return static_cast<bool>(next_); }

    // One frame of dt seconds.
    void step(float dt);
    double getTotalTime() const { return now_; }
    // With deterministic loading (headless runs, tests) each frame first waits for background work
    // (MainQueue::waitForBackgroundWork), so loads complete at the same frame on every machine.
    void setDeterministicLoading(bool on) { deterministicLoading_ = on; }
    bool isDeterministicLoading() const { return deterministicLoading_; }
    std::uint64_t getFrameCount() const { return frames_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }
    // Sends a named key ("back") to the key handlers of the running scene's nodes, in drawing order.
    void dispatchKey(const std::string& key);

    // The draw phase hands the running scene to this handler (set by the renderer).
    void setDrawHandler(std::function<void(Scene& scene)> handler) { drawHandler_ = std::move(handler); }
    // Runs every step just before the draw phase, whether or not a scene runs yet or the frame is
    // drawn; its time counts as loading. The renderer sends fresh pictures to the GPU here, so the
    // first scene's pictures are there before there is a scene to draw.
    void setBeforeDrawHandler(std::function<void()> handler) { beforeDrawHandler_ = std::move(handler); }
    // With drawing on demand (headless runs) step() skips the draw phase: nothing in a frame's
    // update depends on it, and whoever needs the pixels calls drawNow() first (the renderer does
    // when its pixels are read).
    void setDrawOnDemand(bool on) { drawOnDemand_ = on; }
    bool isDrawOnDemand() const { return drawOnDemand_; }
    // Draws the running scene through the draw handler unless this frame is drawn already.
    void drawNow();
    // The frame count at the last draw; equal to getFrameCount() when the latest frame is drawn.
    std::uint64_t getDrawnFrame() const { return drawnFrame_; }

    // Wall-clock seconds the phases of the last step took (frame statistics).
    struct StepTimes {
        double loading = 0;  // waiting for and delivering background work, and the step before drawing
        double update = 0;   // updates, timers, actions, scene replacement
        double draw = 0;     // 0 for a frame not drawn
    };
    const StepTimes& getLastStepTimes() const { return times_; }

    // Ends and releases the running scene and everything scheduled, and drops the completions of
    // background work not yet delivered; the clock restarts at 0.
    void reset();

  private:
    Director();
    void applyNextScene();

    Size frameSize_{1136, 640};
    Size visibleSize_{1136, 640};
    void fit();

    float maxVisibleWidth_ = 0;
    float minVisibleWidth_ = 0;
    Size wantedSize_{1136, 640};  // what the frame's shape calls for
    float leftBar_ = 0;
    float bottomBar_ = 0;
    float contentScale_ = 1;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> next_;
    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    std::function<void(Scene&)> drawHandler_;
    std::function<void()> beforeDrawHandler_;
    double now_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t drawnFrame_ = 0;
    bool deterministicLoading_ = false;
    std::map<int, FrameSizeListener> frameSizeListeners_;
    int nextListenerId_ = 1;
    bool drawOnDemand_ = false;
    StepTimes times_;
};

}  // namespace stage
