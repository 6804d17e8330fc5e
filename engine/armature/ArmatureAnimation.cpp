/*
 * Plays an armature's movements: it keeps the position in frames, samples one pose per bone and
 * queues events. The play calls lead to start(), which begins at frame 0 and blends from the pose
 * held at that moment. update() then advances the time, queues the frame events it passes and
 * samples again. Events wait in pending_ until the owning Armature has posed its bones and calls
 * dispatchEvents().
 */
#include "engine/armature/ArmatureAnimation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/armature/Armature.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace stage {
namespace {

// A very long step (a stalled frame) wraps a short loop at most this often; the rest is skipped.
constexpr int MAX_WRAPS_PER_UPDATE = 64;

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature& owner, std::shared_ptr<const ArmatureData> data)
    : owner_(owner), data_(std::move(data)) {
    // The rest pose is what shows before any movement, and what the first play blends from.
    pose_.reserve(data_->bones.size());
    for (const auto& bone : data_->bones)
        pose_.push_back(restPose(bone));
}

void ArmatureAnimation::play(const std::string& name, int durationTo, int loop) {
    int index = data_->movementIndex(name);
    STAGE_ASSERT(index >= 0, "armature \"" + data_->name + "\" has no movement \"" + name + "\"");
    // Leaves any running list, so the end of this movement does not start the list's next entry.
    onList_ = false;
    start(index, durationTo, loop);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    STAGE_ASSERT(index >= 0 && index < getMovementCount(),
                 "armature \"" + data_->name + "\" has no movement number " + std::to_string(index));
    onList_ = false;
    start(index, durationTo, loop);
}

void ArmatureAnimation::playWithNames(const std::vector<std::string>& names, int durationTo, bool loop) {
    std::vector<int> indexes;
    for (const auto& name : names) {
        int index = data_->movementIndex(name);
        STAGE_ASSERT(index >= 0, "armature \"" + data_->name + "\" has no movement \"" + name + "\"");
        indexes.push_back(index);
    }
    playWithIndexes(indexes, durationTo, loop);
}

void ArmatureAnimation::playWithIndexes(const std::vector<int>& indexes, int durationTo, bool loop) {
    // All numbers are checked before any state changes, so a bad one leaves the current movement
    // as it was.
    for (int index : indexes)
        STAGE_ASSERT(index >= 0 && index < getMovementCount(),
                     "armature \"" + data_->name + "\" has no movement number " + std::to_string(index));
    if (indexes.empty()) return;
    list_ = indexes;
    listPos_ = 0;
    listDurationTo_ = durationTo;
    listLoop_ = loop;
    onList_ = true;
    playListItem();
}

void ArmatureAnimation::playListItem() {
    // Loop 0 overrides the movement's own loop flag; a looping entry would not complete, and the
    // list would never move on.
    start(list_[listPos_], listDurationTo_, 0);
}

void ArmatureAnimation::start(int index, int durationTo, int loop) {
    movement_ = &data_->movements[index];
    movementIndex_ = index;
    // A negative argument takes the value from the movement data. For loop, 0 plays once and a
    // positive number repeats.
    durationTo_ = durationTo < 0 ? movement_->durationTo : durationTo;
    loop_ = loop < 0 ? movement_->loop : loop > 0;
    // This pose may itself be partway through a blend, so an interrupted blend continues from what
    // is showing.
    from_ = pose_;
    time_ = 0;
    blendElapsed_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    complete_ = false;
    queueMovementEvent(MovementEventType::START);
    samplePose();
    owner_.onPoseChanged();
}

void ArmatureAnimation::jumpTo(int frame, bool play) {
    if (!movement_) return;
    time_ = std::clamp(frame, 0, movement_->length);
    const auto& events = movement_->events;
    // Finds the first event at or after the target frame, which needs events sorted by frame. With
    // events at 0, 5 and 10, a jump to 5 gives index 1, so the event at 5 still fires if play
    // continues.
    nextEvent_ = static_cast<std::size_t>(
        std::lower_bound(events.begin(), events.end(), time_,
                         [](const FrameEventData& e, double t) { return e.frame < t; }) -
        events.begin());
    blendElapsed_ = durationTo_;  // a jump ends any blend
    playing_ = play;
    complete_ = false;
    samplePose();
    owner_.onPoseChanged();
}

void ArmatureAnimation::gotoAndPlay(int frame) {
    jumpTo(frame, true);
}
void ArmatureAnimation::gotoAndPause(int frame) {
    jumpTo(frame, false);
}
void ArmatureAnimation::stop() {
    jumpTo(0, false);
}

void ArmatureAnimation::pause() {
    playing_ = false;
}

void ArmatureAnimation::resume() {
    // A completed movement does not resume; it takes a new play or a jump, which clear complete_.
    if (movement_ && !complete_) playing_ = true;
}

void ArmatureAnimation::setSpeedScale(float scale) {
    STAGE_ASSERT(scale >= 0, "setSpeedScale: the speed scale must not be negative");
    speedScale_ = scale;
}

std::string ArmatureAnimation::getCurrentMovementID() const {
    return movement_ ? movement_->name : std::string();
}

int ArmatureAnimation::getCurrentFrameIndex() const {
    return static_cast<int>(std::floor(time_));
}

void ArmatureAnimation::update(float dt) {
    if (!movement_ || !playing_) return;
    const MovementData& m = *movement_;
    // The step is in frames: 0.5 seconds at 24 fps and speed 0.5 gives 6. The blend counts the
    // same frames, so the speed scale affects it too.
    double step = static_cast<double>(dt) * m.fps * speedScale_;
    if (!(step > 0)) return;
    blendElapsed_ += step;
    double t = time_ + step;
    if (loop_) {
        int wraps = 0;
        while (t >= m.length && wraps < MAX_WRAPS_PER_UPDATE) {
            // Events up to the end are queued before nextEvent_ is reset, which keeps them in
            // playing order. With length 20, time 18 and step 25, t is 43, wraps twice and ends at
            // 3.
            fireFrameEventsUpTo(m.length, m.length);
            queueMovementEvent(MovementEventType::LOOP_COMPLETE);
            t -= m.length;
            nextEvent_ = 0;
            ++wraps;
        }
        if (t >= m.length) t = std::fmod(t, m.length);
        time_ = t;
        fireFrameEventsUpTo(t, getCurrentFrameIndex());
        samplePose();
    } else if (t >= m.length) {
        time_ = m.length;
        fireFrameEventsUpTo(m.length, m.length);
        samplePose();
        playing_ = false;
        complete_ = true;
        // Queued before playListItem() queues the next START. Time past the end is dropped: the
        // next entry starts at frame 0.
        queueMovementEvent(MovementEventType::COMPLETE);
        if (onList_) {
            if (++listPos_ >= list_.size()) {
                listPos_ = 0;
                onList_ = listLoop_;
            }
            if (onList_) playListItem();
        }
    } else {
        time_ = t;
        fireFrameEventsUpTo(t, getCurrentFrameIndex());
        samplePose();
    }
}

void ArmatureAnimation::samplePose() {
    if (!movement_) return;
    const auto& tracks = movement_->tracks;
    // With durationTo_ 0 this is false, which also avoids dividing by zero. With 4 of 10 frames
    // elapsed the weight is 0.4, and the target keeps moving because time_ advances during the
    // blend.
    bool blending = blendElapsed_ < durationTo_;
    float w = blending ? static_cast<float>(blendElapsed_ / durationTo_) : 1.0f;
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        // A bone without keys in this movement goes to its rest pose instead of keeping the
        // previous movement's.
        BonePose target = tracks[i].empty() ? restPose(data_->bones[i]) : sampleTrack(tracks[i], time_);
        pose_[i] = blending ? blendPose(from_[i], target, w) : target;
    }
}

void ArmatureAnimation::fireFrameEventsUpTo(double t, int currentFrame) {
    const auto& events = movement_->events;
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= t) {
        const auto& e = events[nextEvent_++];
        PendingEvent p;
        p.isFrameEvent = true;
        p.movement = movement_->name;
        p.name = e.name;
        p.bone = e.bone;
        p.frame = e.frame;
        // Can differ from the event's own frame: a step that lands on 7.2 reports an event at 5
        // with current frame 7.
        p.currentFrame = currentFrame;
        pending_.push_back(std::move(p));
    }
}

void ArmatureAnimation::queueMovementEvent(MovementEventType type) {
    PendingEvent p;
    p.type = type;
    p.movement = movement_->name;
    pending_.push_back(std::move(p));
}

void ArmatureAnimation::dispatchEvents() {
    // Handlers may play (queueing new events) or replace themselves: deliver a snapshot.
    std::vector<PendingEvent> events;
    events.swap(pending_);
    for (const auto& e : events) {
        if (e.isFrameEvent) {
            if (!frameHandler_) continue;
            // Fetched anew for each event, so a handler replaced midway leaves the remaining
            // events to its successor.
            auto handler = frameHandler_;
            Bone* bone = e.bone.empty() ? nullptr : owner_.getBone(e.bone);
            runGuarded([&] { handler(bone, e.name, e.frame, e.currentFrame); });
        } else {
            if (!movementHandler_) continue;
            auto handler = movementHandler_;
            runGuarded([&] { handler(&owner_, e.type, e.movement); });
        }
    }
}

}  // namespace stage
