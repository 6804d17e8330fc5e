// BonesEx: every skeletal figure of the game (doctor, patients, vignettes, animated tools, the hint
// finger, decorations). It is the engine's Armature node with the game's own habits on top: scales
// written and read in design units (engine scale = design scale × SCALE_FACTOR), playback shortcuts
// that take the movement's authored blend and loop, handler lists keyed by movement or event name,
// and touch areas that follow the whole figure or one bone every frame.
//
// Scale. setScale/getScale/getContentSize and friends override Node's and work in design units,
// whatever pointer the caller holds the figure by; timed scale actions set the engine scale
// directly: a figure set to 0.2 and then given a scale-to 0.6 reports getScale 0.8. The engine
// values stay reachable as _setScale, _getScale, ... (Node's getNode.../setNode...).
//
// Make figures with orv::armature(name) or BonesEx::create(name); the scene loads the armature's
// file first. A figure whose file (or a nested armature it shows) is damaged or missing is built
// empty and draws nothing; a movement it lacks leaves it in its pose. Either prints one console line
// and marks the figure as missing pieces, so a game that cannot go on without it can tell. Subclasses
// (HandTip, BoneStandTouch, the doctor and the patient) add their own operations; one that needs per-frame
// work overrides update() and calls Armature::update().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/elements/BonesExTouchArea.hpp"
#include "engine/armature/Armature.hpp"

class BonesEx : public stage::Armature {
  public:
    using Ptr = std::shared_ptr<BonesEx>;
    // The class name both armature wrappers carry.
    static constexpr const char* CLASS_NAME = "CreateArmature";

    // (figure, event type: START 0, COMPLETE 1, LOOP_COMPLETE 2, movement name).
    using MovementHandler =
        std::function<void(BonesEx* figure, stage::MovementEventType type, const std::string& movement)>;
    // (the event's bone or null, event name, frame it is authored at, frame playback has reached).
    using FrameHandler = stage::FrameEventHandler;
    // Handlers of the list forms get the movement or event name.
    using NamedHandler = std::function<void(const std::string& name)>;
    using NamedHandlers = std::map<std::string, NamedHandler>;

    // Movement handlers by event kind; a kind with no entry for a movement (or an empty list)
    // ignores that event.
    struct MovementEventList {
        NamedHandlers startList = {};
        NamedHandlers completeList = {};
        NamedHandlers loopCompleteList = {};
    };

    // Engine scale 0.75 (design scale 1), playName "", no touch area. An armature that is not
    // loaded gives an empty figure (see above).
    static Ptr create(const std::string& name);
    explicit BonesEx(const std::string& name);

    // Whether the figure was built without its armature or was asked for a movement it lacks.
    bool isMissingPieces() const { return missingPieces_; }

    // --- scale and size: design units ------------------------------------------------------
    using stage::Armature::setScale;  // (sx, sy), through the two below
    void setScale(float s) override;
    void setScaleX(float sx) override;
    void setScaleY(float sy) override;
    float getScale() const override;
    // Negative while flipped.
    float getScaleX() const override;
    float getScaleY() const override;
    // The drawn size in the parent's points: unscaled pose size × |engine scale|, never negative.
    stage::Size getContentSize() const override;
    // Mirrors (true) or unmirrors (false) the figure; the size of the scale is kept.
    void setFlippedX(bool flipped);
    // Reverses the mirroring.
    void flipX();

    // The engine's own values, unaffected by the art scale.
    void _setScale(float s) { setNodeScale(s, s); }
    void _setScaleX(float sx) { setNodeScaleX(sx); }
    void _setScaleY(float sy) { setNodeScaleY(sy); }
    float _getScale() const { return getNodeScaleX(); }
    float _getScaleX() const { return getNodeScaleX(); }
    float _getScaleY() const { return getNodeScaleY(); }
    // The unscaled size of the current pose, in armature units.
    stage::Size _getContentSize() const;

    // --- playback ----------------------------------------------------------------------------
    // durationTo (blend-in frames) and loop (0 once, > 0 repeat) take the movement's authored value
    // at -1. Records playName. An unknown movement changes nothing but the missing-pieces mark.
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    // The movements one after another, with the engine's defaults for blending and repeating.
    void playWithNames(const std::vector<std::string>& names);
    // By movement number; playName is left alone.
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    void playWithIndexes(const std::vector<int>& indexes);
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);
    // Frame 0 of the current movement, held.
    void stop();
    // Hold and continue the current movement (these hide Node::pause/resume, which stop the node's
    // actions and timers; reach those through a Node pointer).
    void pause();
    void resume();
    void setSpeedScale(float k);
    float getSpeedScale() const;
    int getMovementCount() const;
    std::string getCurrentMovementID() const;
    const std::string& getPlayName() const { return playName_; }

    // --- events: one movement handler and one frame-event handler per figure ----------------
    void setMovementEventCallFunc(MovementHandler handler);
    void setMovementEventList(MovementEventList lists);
    void setFrameEventCallFunc(FrameHandler handler);
    void setFrameEventList(NamedHandlers handlers);

    // --- touch areas ---------------------------------------------------------------------------
    // A new whole-figure area (an earlier one stays and keeps tracking), remembered as the touch
    // node. Touch is on, with a handler that claims nothing until the caller attaches its own.
    BonesExTouchArea::Ptr addTouchNode(bool debugOutline = false);
    // A new area over the bone's picture, not remembered; null (and nothing added) when the figure
    // has no such bone.
    BonesExTouchArea::Ptr addTouchNodeWithBoneName(const std::string& boneName, bool debugOutline = false);
    // (0, 0, half the width, half the height) of the bone's current display bounds, in armature
    // units; nothing for a bone the figure lacks.
    std::optional<stage::Rect> getBoneRect(const std::string& boneName) const;
    const BonesExTouchArea::Ptr& getTouchNode() const { return touchNode_; }
    // Detaches the remembered whole-figure area; bone areas stay.
    void removeTouchNode();
    // Switches the remembered whole-figure area's touch; the figure itself never takes touches.
    // Without such an area it is a programming error. Hides Node::setTouchEnabled.
    void setTouchEnabled(bool enabled);

    // --- fading ------------------------------------------------------------------------------
    // A fade-to (seconds, opacity 0–255) on every direct child (bones, touch areas) and one on the
    // figure itself.
    void allFadeTo(float time, std::uint8_t opacity);

  private:
    struct Loaded {
        bool complete = true;
    };
    BonesEx(const std::string& name, Loaded loaded);
    // False (with one console line, and the mark set) for a movement the figure lacks.
    bool hasMovement(const std::string& name);
    bool hasMovement(int index);

    std::string playName_;
    bool leftOut_ = false;  // built empty
    bool missingPieces_ = false;
    BonesExTouchArea::Ptr touchNode_;
};

namespace orv {

// A new figure of the armature name: the way scenes make every armature they show.
BonesEx::Ptr armature(const std::string& name);

}  // namespace orv
