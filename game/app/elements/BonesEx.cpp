/*
 * Checks an armature's data before the engine builds from it, then adds scaling in design units,
 * guarded playback, handler lists and touch areas to the resulting node. Loading problems end in
 * an empty figure, and unknown movements are stopped before they reach the animation controller;
 * both set the same mark and print through one shared, once-only report. Scale setters multiply by
 * SCALE_FACTOR and getters divide by it, while the underscored forms bypass both. The list forms
 * of the event setters are built on the single-handler forms, so each setter replaces what the
 * other installed.
 */
#include "app/elements/BonesEx.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <utility>

#include "app/config/DisplayConfig.hpp"
#include "engine/actions/IntervalActions.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/render/SpriteFrameCache.hpp"

namespace {

// Says it once per piece: a figure the game builds again and again would otherwise fill the console.
void reportOnce(const std::string& piece, const std::string& line) {
    // Static, so the set is shared by all figures and lasts for the whole run.
    static std::set<std::string> reported;
    if (reported.insert(piece).second) std::cerr << line << '\n';
}

// What the data needs that is not loaded: a nested armature, a movement it starts with, or a figure
// that contains itself. "" when everything is there.
std::string missingPiece(const stage::ArmatureData& data, std::vector<std::string>& chain) {
    // The chain holds the armatures from the outermost down to the current one, so a name met
    // again means a loop. Without this check the recursion would not end.
    if (std::find(chain.begin(), chain.end(), data.name) != chain.end())
        return "armature \"" + data.name + "\", which contains itself";
    chain.push_back(data.name);
    for (const auto& bone : data.bones) {
        for (const auto& display : bone.displays) {
            if (display.type != stage::DisplayType::ARMATURE) continue;
            auto nested = stage::ArmatureRegistry::instance().getArmatureData(display.name);
            if (!nested) return "armature \"" + display.name + "\"";
            // An empty name asks for no starting movement, so there is nothing to look up.
            if (!display.movement.empty() && nested->movementIndex(display.movement) < 0)
                return "movement \"" + display.movement + "\" of armature \"" + display.name + "\"";
            std::string inner = missingPiece(*nested, chain);
            if (!inner.empty()) return inner;
        }
    }
    // Taken off once its displays are checked, so a figure that shows the same nested armature
    // twice is not mistaken for one containing itself.
    chain.pop_back();
    return "";
}

// Whether a picture the figure shows is missing from the sprite-frame cache (its sheet did not load):
// the figure is drawn without it (the engine says which) but is not whole.
bool framesMissing(const stage::ArmatureData& data) {
    for (const auto& bone : data.bones)
        for (const auto& display : bone.displays)
            if (display.type == stage::DisplayType::FRAME &&
                !stage::SpriteFrameCache::instance().getSpriteFrameByName(display.name))
                return true;
    return false;
}

// The registered data when the figure can be built from it; otherwise an empty figure of that name,
// with one console line: a damaged or missing file costs the figure, not the scene.
std::shared_ptr<const stage::ArmatureData> buildableData(const std::string& name, bool& complete) {
    auto data = stage::ArmatureRegistry::instance().getArmatureData(name);
    // Stays empty as long as nothing is wrong; complete is derived from it below.
    std::string missing;
    if (!data) {
        missing = "its file is not loaded";
    } else {
        std::vector<std::string> chain;
        std::string piece = missingPiece(*data, chain);
        if (!piece.empty()) missing = "it needs " + piece + ", which is not loaded";
    }
    complete = missing.empty();
    if (complete) return data;

    reportOnce("armature:" + name, "armature \"" + name + "\": " + missing + "; the figure is left out");
    auto empty = std::make_shared<stage::ArmatureData>();
    // The empty figure keeps the requested name, so later messages can still say which armature it
    // stands for.
    empty->name = name;
    return empty;
}

}  // namespace

BonesEx::Ptr BonesEx::create(const std::string& name) {
    return std::make_shared<BonesEx>(name);
}

// Delegates so that a Loaded object exists before the base class is built, giving buildableData()
// a place to write its result.
BonesEx::BonesEx(const std::string& name) : BonesEx(name, Loaded{}) {}

// The base is initialised first and fills loaded.complete, which the members then read. A figure
// left out counts as missing pieces at once; otherwise its pictures are looked up in the
// sprite-frame cache.
BonesEx::BonesEx(const std::string& name, Loaded loaded)
    : stage::Armature(buildableData(name, loaded.complete)),
      leftOut_(!loaded.complete),
      missingPieces_(leftOut_ || framesMissing(getArmatureData())) {
    // Writes the engine scale directly; getScale() then reports 1.
    _setScale(SCALE_FACTOR);
}

bool BonesEx::hasMovement(const std::string& name) {
    if (getArmatureData().movementIndex(name) >= 0) return true;
    // Set on each failed request, even when the report below stays silent because the line was
    // printed before.
    missingPieces_ = true;
    // A figure left out has said so already.
    if (!leftOut_)
        reportOnce(
            "movement:" + getArmatureName() + "/" + name,
            "armature \"" + getArmatureName() + "\" has no movement \"" + name + "\"; it keeps its pose");
    return false;
}

bool BonesEx::hasMovement(int index) {
    if (index >= 0 && index < getMovementCount()) return true;
    // An index out of range goes through the name check as text, so 7 is reported as "#7" and sets
    // the same mark.
    return hasMovement("#" + std::to_string(index));
}

// --- scale and size ---------------------------------------------------------------------------

void BonesEx::setScale(float s) {
    // A design scale of 2 becomes an engine scale of 1.5. Both axes get the same value, so a
    // positive scale also ends any mirroring.
    _setScale(s * SCALE_FACTOR);
}
void BonesEx::setScaleX(float sx) {
    _setScaleX(sx * SCALE_FACTOR);
}
void BonesEx::setScaleY(float sy) {
    _setScaleY(sy * SCALE_FACTOR);
}
float BonesEx::getScale() const {
    // Reads the X axis only, so a flipped figure of design scale 1 gives -1 here.
    return _getScale() / SCALE_FACTOR;
}
float BonesEx::getScaleX() const {
    return _getScaleX() / SCALE_FACTOR;
}
float BonesEx::getScaleY() const {
    return _getScaleY() / SCALE_FACTOR;
}

stage::Size BonesEx::_getContentSize() const {
    return getLocalBounds().size;
}

stage::Size BonesEx::getContentSize() const {
    stage::Size size = _getContentSize();
    // Mirroring makes the X scale negative; the absolute value keeps the width positive.
    return {size.width * std::fabs(_getScaleX()), size.height * std::fabs(_getScaleY())};
}

void BonesEx::setFlippedX(bool flipped) {
    // The sign is set from the argument alone, so a second call with the same value changes
    // nothing, whereas flipX() toggles.
    float magnitude = std::fabs(_getScaleX());
    _setScaleX(flipped ? -magnitude : magnitude);
}

void BonesEx::flipX() {
    _setScaleX(-_getScaleX());
}

// --- playback ---------------------------------------------------------------------------------

void BonesEx::play(const std::string& name, int durationTo, int loop) {
    // Checked before the controller is touched, so on failure both the running movement and
    // playName_ stay as they were.
    if (!hasMovement(name)) return;
    getAnimation()->play(name, durationTo, loop);
    playName_ = name;
}

void BonesEx::playWithNames(const std::vector<std::string>& names) {
    // The whole list is checked before any of it plays: one unknown name, even the last, means
    // that none starts.
    for (const auto& name : names)
        if (!hasMovement(name)) return;
    getAnimation()->playWithNames(names);
}
void BonesEx::playWithIndex(int index, int durationTo, int loop) {
    if (!hasMovement(index)) return;
    getAnimation()->playWithIndex(index, durationTo, loop);
}
void BonesEx::playWithIndexes(const std::vector<int>& indexes) {
    // Indexes follow the same all-or-nothing rule as names.
    for (int index : indexes)
        if (!hasMovement(index)) return;
    getAnimation()->playWithIndexes(indexes);
}
void BonesEx::gotoAndPlay(int frame) {
    getAnimation()->gotoAndPlay(frame);
}
void BonesEx::gotoAndPause(int frame) {
    getAnimation()->gotoAndPause(frame);
}
void BonesEx::stop() {
    getAnimation()->stop();
}
void BonesEx::pause() {
    getAnimation()->pause();
}
void BonesEx::resume() {
    getAnimation()->resume();
}
void BonesEx::setSpeedScale(float k) {
    getAnimation()->setSpeedScale(k);
}
float BonesEx::getSpeedScale() const {
    return getAnimation()->getSpeedScale();
}
int BonesEx::getMovementCount() const {
    return getAnimation()->getMovementCount();
}
std::string BonesEx::getCurrentMovementID() const {
    return getAnimation()->getCurrentMovementID();
}

// --- events -----------------------------------------------------------------------------------

void BonesEx::setMovementEventCallFunc(MovementHandler handler) {
    if (!handler) {
        // An empty handler clears the engine's callback; wrapped in the lambda below it would be
        // called and throw.
        getAnimation()->setMovementEventCallFunc(nullptr);
        return;
    }
    // The controller belongs to this figure, so `this` outlives every call.
    getAnimation()->setMovementEventCallFunc(
        [this, handler = std::move(handler)](stage::Armature*, stage::MovementEventType type,
                                             const std::string& movement) { handler(this, type, movement); });
}

void BonesEx::setMovementEventList(MovementEventList lists) {
    setMovementEventCallFunc(
        [lists = std::move(lists)](BonesEx*, stage::MovementEventType type, const std::string& movement) {
            // Stays null for an event type outside the three cases, which is then ignored.
            const NamedHandlers* list = nullptr;
            switch (type) {
                case stage::MovementEventType::START:
                    list = &lists.startList;
                    break;
                case stage::MovementEventType::COMPLETE:
                    list = &lists.completeList;
                    break;
                case stage::MovementEventType::LOOP_COMPLETE:
                    list = &lists.loopCompleteList;
                    break;
            }
            if (!list) return;
            auto found = list->find(movement);
            // An entry may hold an empty function, so it is tested before the call.
            if (found != list->end() && found->second) found->second(movement);
        });
}

void BonesEx::setFrameEventCallFunc(FrameHandler handler) {
    getAnimation()->setFrameEventCallFunc(std::move(handler));
}

void BonesEx::setFrameEventList(NamedHandlers handlers) {
    setFrameEventCallFunc([handlers = std::move(handlers)](stage::Bone*, const std::string& event, int, int) {
        auto found = handlers.find(event);
        // Events without an entry, or with an empty one, pass unnoticed.
        if (found != handlers.end() && found->second) found->second(event);
    });
}

// --- touch areas ------------------------------------------------------------------------------

BonesExTouchArea::Ptr BonesEx::addTouchNode(bool debugOutline) {
    auto area = std::make_shared<BonesExTouchArea>(*this, "", debugOutline);
    addChild(area, BonesExTouchArea::AREA_Z);
    // Placed only after addChild(), so the area already belongs to the figure when it is first
    // positioned.
    area->place();
    // Only the newest area is remembered, so removeTouchNode() and setTouchEnabled() no longer
    // reach an earlier one.
    touchNode_ = area;
    return area;
}

BonesExTouchArea::Ptr BonesEx::addTouchNodeWithBoneName(const std::string& boneName, bool debugOutline) {
    // Tested before the area is made, so an unknown bone leaves the figure's children unchanged.
    // The caller must check for null.
    if (!getBone(boneName)) return nullptr;
    auto area = std::make_shared<BonesExTouchArea>(*this, boneName, debugOutline);
    addChild(area, BonesExTouchArea::AREA_Z);
    area->place();
    return area;
}

std::optional<stage::Rect> BonesEx::getBoneRect(const std::string& boneName) const {
    const stage::Bone* bone = getBone(boneName);
    if (!bone) return std::nullopt;
    auto bounds = bone->getDisplayBounds();
    // A bone can exist and still have no display bounds at the moment, which also gives no
    // rectangle.
    if (!bounds) return std::nullopt;
    // Bounds of 120 by 80 give (0, 0, 60, 40); the position of the bounds is dropped.
    return stage::Rect(0, 0, bounds->size.width / 2, bounds->size.height / 2);
}

void BonesEx::removeTouchNode() {
    if (!touchNode_) return;
    touchNode_->removeFromParent();
    touchNode_ = nullptr;
}

void BonesEx::setTouchEnabled(bool enabled) {
    // Call addTouchNode() first; areas made by addTouchNodeWithBoneName() do not count, as they
    // are not remembered.
    STAGE_ASSERT(touchNode_ != nullptr, "setTouchEnabled: armature \"" + getArmatureName() +
                                            "\" has no touch node (call addTouchNode first)");
    touchNode_->setTouchEnabled(enabled);
}

// --- fading -----------------------------------------------------------------------------------

void BonesEx::allFadeTo(float time, std::uint8_t opacity) {
    // Each node gets a fade action of its own, since one action object cannot drive several nodes.
    for (const auto& child : getChildren())
        child->runAction(stage::fadeTo(time, opacity));
    runAction(stage::fadeTo(time, opacity));
}

namespace orv {

BonesEx::Ptr armature(const std::string& name) {
    return BonesEx::create(name);
}

}  // namespace orv
