// ArmatureAnimation: the animation controller of one Armature. It plays the movements of the
// armature's data — by name or number, singly or as a list — samples every bone track at the current
// time, blends a new movement in from the pose it replaces, and reports movement and frame events.
//
// Time is counted in frames of the current movement: it advances by dt × fps × speed scale on each
// update, driven by the armature's per-frame update on the Director's virtual clock. Events found
// during an update are delivered after the pose of that update is in place, one handler call at a
// time behind the error guard; a handler may play, stop or replace handlers freely. Starting a
// movement reports START on the next update.
//
// Owned by its Armature (Armature::getAnimation()); do not keep it past the armature.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.hpp"
#include "engine/armature/BonePose.hpp"

namespace stage {

class Armature;
class Bone;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

// (figure, event type, movement name).
using MovementEventHandler =
    std::function<void(Armature* armature, MovementEventType type, const std::string& movement)>;
// (the event's bone or null, event name, the frame it is authored at, the frame playback has reached).
using FrameEventHandler =
    std::function<void(Bone* bone, const std::string& event, int originFrameIndex, int currentFrameIndex)>;

class ArmatureAnimation {
  public:
    ArmatureAnimation(Armature& owner, std::shared_ptr<const ArmatureData> data);
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // Starts a movement. durationTo: frames over which the pose blends in from the current one
    // (-1 = the movement's authored value). loop: 0 plays once, a positive value repeats until
    // another movement is played, -1 takes the authored setting. An unknown name or number is a
    // programming error (stage::Error).
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Plays the movements one after another, each once, starting over after the last when loop is
    // true; otherwise the last one holds its final frame. Each sends its own START and COMPLETE.
    void playWithNames(const std::vector<std::string>& names, int durationTo = -1, bool loop = true);
    void playWithIndexes(const std::vector<int>& indexes, int durationTo = -1, bool loop = true);

    // Jumps to a frame of the current movement (clamped to 0..length) and plays on / holds it there.
    // Without a current movement they do nothing.
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);
    // Shows frame 0 of the current movement and holds it (resume() plays on from there).
    void stop();
    void pause();
    // Plays on from where pause(), stop() or gotoAndPause() left; a completed movement stays done.
    void resume();

    // Playback rate multiplier (1 normal); must not be negative.
    void setSpeedScale(float scale);
    float getSpeedScale() const { return speedScale_; }

    int getMovementCount() const { return static_cast<int>(data_->movements.size()); }
    // Name of the current movement; "" before the first play.
    std::string getCurrentMovementID() const;
    int getCurrentMovementIndex() const { return movementIndex_; }
    // The whole frame reached in the current movement, and the exact time in frames.
    int getCurrentFrameIndex() const;
    double getCurrentTime() const { return time_; }
    int getDurationTo() const { return durationTo_; }
    bool isLooping() const { return loop_; }
    // Advancing (not paused, stopped or complete).
    bool isPlaying() const { return playing_; }
    // A one-shot movement reached its last frame (cleared by the next play or goto).
    bool isComplete() const { return complete_; }

    // One handler of each kind; a new one replaces the old, nullptr removes it.
    void setMovementEventCallFunc(MovementEventHandler handler) { movementHandler_ = std::move(handler); }
    void setFrameEventCallFunc(FrameEventHandler handler) { frameHandler_ = std::move(handler); }

    // --- used by the Armature --------------------------------------------------------------
    // Advances time by dt seconds and samples the pose; events are queued.
    void update(float dt);
    // Delivers the queued events (behind the error guard).
    void dispatchEvents();
    bool hasPendingEvents() const { return !pending_.empty(); }
    // The sampled pose of data bone i (the rest pose before any movement).
    const BonePose& getBonePose(std::size_t boneIndex) const { return pose_[boneIndex]; }

  private:
    struct PendingEvent {
        bool isFrameEvent = false;
        MovementEventType type = MovementEventType::START;
        std::string movement;
        std::string name;
        std::string bone;
        int frame = 0;
        int currentFrame = 0;
    };

    void start(int index, int durationTo, int loop);
    void samplePose();
    void fireFrameEventsUpTo(double t, int currentFrame);
    void queueMovementEvent(MovementEventType type);
    void playListItem();
    void jumpTo(int frame, bool play);

    Armature& owner_;
    std::shared_ptr<const ArmatureData> data_;
    const MovementData* movement_ = nullptr;
    int movementIndex_ = -1;
    double time_ = 0;          // frames into the current cycle
    double blendElapsed_ = 0;  // frames since the movement started
    int durationTo_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool complete_ = false;
    float speedScale_ = 1;
    std::size_t nextEvent_ = 0;  // first frame event of the cycle not yet fired

    std::vector<int> list_;
    std::size_t listPos_ = 0;
    int listDurationTo_ = -1;
    bool listLoop_ = true;
    bool onList_ = false;

    std::vector<BonePose> pose_;
    std::vector<BonePose> from_;  // the pose a blend starts from
    std::vector<PendingEvent> pending_;
    MovementEventHandler movementHandler_;
    FrameEventHandler frameHandler_;
};

}  // namespace stage
