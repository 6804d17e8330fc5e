#include "app/treatments/DemoBase.hpp"

#include <iostream>
#include <vector>

#include "app/common/HostCall.hpp"
#include "app/common/Paths.hpp"
#include "app/common/Presets.hpp"
#include "app/common/Sound.hpp"
#include "app/common/Sprites.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/elements/Lobby.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/ErrorGuard.hpp"

using namespace treatment;

namespace {

// What under root lacks a piece the game needs: a figure without its armature, a movement or a
// picture, or something that takes touches but has nothing to touch (a tool whose picture did not
// load). "" when nothing does.
std::string missingPiece(const stage::Node& root) {
    for (const auto& child : root.getChildren()) {
        if (auto* figure = dynamic_cast<const BonesEx*>(child.get()); figure && figure->isMissingPieces())
            return "armature \"" + figure->getArmatureName() + "\" misses pieces";
        stage::Size size = child->getContentSize();
        if (child->isTouchEnabled() && (size.width <= 0 || size.height <= 0))
            return "a tool it presents has no picture";
        if (std::string inner = missingPiece(*child); !inner.empty()) return inner;
    }
    return "";
}

}  // namespace

DemoBase::DemoBase(Lobby& lobby, int patientIndex) : aniIndex(patientIndex), lobby_(lobby) {
    STAGE_ASSERT(patientIndex >= 1 && patientIndex <= static_cast<int>(demoConfig.size()),
                 "no treatment for patient " + std::to_string(patientIndex));
    const DemoRow& row = demoRow(aniIndex);
    const float W = CONFIG_SCREEN_WIDTH, H = CONFIG_SCREEN_HEIGHT;
    setName(row.game);

    bg = orv::sprite(row.background);
    bg->setPosition(W + bg->getContentSize().width, cy());
    addChild(bg, 0);
    bg->runAction(stage::moveTo(BG_SLIDE_TIME, {cx(), cy()}));
    // The stage covers the waiting room: a touch that no tool takes stops here instead of reaching
    // the lobby's hidden buttons, figures and panel beneath.
    bg->setTouchHandler([](const stage::TouchEvent&) { return true; });
    bg->setTouchEnabled(true);

    backBtn = orv::sprite(BACK_BUTTON, BACK_X * W, BACK_Y * H);
    backBtn->setScale(BACK_SCALE);
    addChild(backBtn, BACK_Z);
    orv::touchEvent1(backBtn.get(), [this](const orv::TouchEvent&) { touchBack(); });

    node = stage::Node::create();
    node->setVisible(false);
    node->setOpacity(0);
    node->setCascadeOpacityEnabled(true);
    addChild(node, 0);
    if (*row.armature) {
        animal = orv::armature(row.armature);
        animal->setPosition(cx(), cy() + row.y);
        animal->setScale(row.scale);
        animal->play(row.sickIdle);
        node->addChild(animal, 0);
    }
    // Shown at once but still transparent: what the game puts into the layer fades in with it.
    node->setVisible(true);
    after(LAYER_FADE_DELAY, [this] {
        if (node) node->runAction(stage::fadeTo(LAYER_FADE_TIME, 255));
    });

    // Its own node, so a game's own per-frame handler on the treatment node does not replace it.
    pieceWatch_ = stage::Node::create();
    pieceWatch_->scheduleUpdate([this](float) { checkPieces(); });
    addChild(pieceWatch_);
}

void DemoBase::checkPieces() {
    if (won_ || !bg) return;
    std::string missing = missingPiece(*this);
    if (missing.empty()) return;
    std::cerr << "treatment \"" << getName() << "\" cannot go on (" << missing << "); the visit ends\n";
    touchBack();
}

std::shared_ptr<stage::Action> DemoBase::after(float seconds, std::function<void()> call) {
    auto action = stage::sequence({stage::delayTime(seconds), stage::callFunc(std::move(call))});
    runAction(action);
    return action;
}

// --- tools -----------------------------------------------------------------------------------

stage::Vec2 DemoBase::readyPosition(const stage::Node* tool, float scale) {
    return {CONFIG_SCREEN_WIDTH - tool->getContentSize().width * scale - TOOL_READY_MARGIN,
            cy() + TOOL_READY_Y};
}

void DemoBase::moveTool(stage::Node* tool, float scale, ToolCallback onEnded, ToolMoveCallback onMoved,
                        ToolCallback onBegan, std::optional<stage::Vec2> readyPos) {
    STAGE_ASSERT(tool != nullptr, "moveTool: tool is nil");
    // A figure never takes touches itself: its whole-figure area does, and its pulse, a timed scale
    // action, works in drawn units.
    stage::Node* target = tool;
    float pulseBase = scale;
    if (auto* figure = dynamic_cast<BonesEx*>(tool)) {
        target = figure->addTouchNode().get();
        pulseBase = scale - ARMATURE_PULSE_DROP;
    }
    target->setTouchEnabled(false);
    stage::Vec2 ready = readyPos.value_or(readyPosition(tool, scale));
    seqAct = stage::sequence({
        stage::moveTo(TOOL_SLIDE_TIME, ready),
        stage::delayTime(TOOL_WAIT_TIME),
        stage::callFunc([this, tool, target, scale, pulseBase, onEnded = std::move(onEnded),
                         onMoved = std::move(onMoved), onBegan = std::move(onBegan)] {
            orv::btnShowAction1(tool, pulseBase, std::nullopt, TOOL_PULSE_STEP);
            orv::touchEvent2(target,
                             [this, tool, scale, onEnded, onMoved, onBegan](const orv::TouchEvent& event) {
                                 return touchTool(tool, scale, onEnded, onMoved, onBegan, event);
                             });
        }),
    });
    tool->runAction(seqAct);
}

bool DemoBase::touchTool(stage::Node* tool, float scale, const ToolCallback& onEnded,
                         const ToolMoveCallback& onMoved, const ToolCallback& onBegan,
                         const orv::TouchEvent& event) {
    if (event.name == "began") {
        tool->stopAllActions();
        tool->setScale(scale);
        tool->setLocalZOrder(DRAGGED_TOOL_Z);
        if (onBegan) onBegan(event);
    } else if (event.name == "moved") {
        tool->setPosition(event.x, event.y);
        if (onMoved) onMoved(event, tool);
    } else if (event.name == "ended") {
        if (onEnded) onEnded(event);
    }
    // A release outside the tool arrives as "cancelled": the tool stays where it is.
    return true;
}

void DemoBase::toucheventEnd(stage::Node* tool, stage::Vec2 start, stage::Vec2 end, float speed) {
    tool->runAction(stage::moveTo(start.distance(end) / speed, end));
}

stage::LayerColor::Ptr DemoBase::touchArea(stage::Vec2 corner, stage::Size size, float rotation) {
    auto layer = stage::LayerColor::create({0, 0, 0, 0}, size.width, size.height);
    layer->setPosition(corner);
    layer->setRotation(rotation);
    return layer;
}

// --- win, particles, clean-up -----------------------------------------------------------------

void DemoBase::showWin() {
    won_ = true;
    const DemoRow& row = demoRow(aniIndex);
    if (*row.smile && animal) animal->play(row.smile);
    after(WIN_DELAY, [this] { startCelebration(); });
}

void DemoBase::startCelebration() {
    // The celebration advances the rotation when it ends; a back-button tap now would advance it a
    // second time, so the button goes before the lobby takes over.
    backBtn->setVisible(false);
    backBtn->setTouchEnabled(false);
    orv::commonHostCall(orv::host::HIDE_BANNER, "");
    lobby_.happyIllnessAnimal();
    if (node) node->runAction(stage::fadeTo(WIN_FADE_TIME, 0));
    if (bg) bg->runAction(stage::fadeTo(WIN_FADE_TIME, 0));
    after(WIN_FADE_TIME, [this] { delRes(); });
    orv::playSoundFile(demoRow(aniIndex).winSound);
}

void DemoBase::touchBack() {
    lobby_.delRes();
    delRes();
    auto& audio = stage::AudioEngine::shared();
    audio.stopAllEffects();
    audio.stopMusic();
    lobby_.addLevel();
}

void DemoBase::showParticle(const std::string& file, stage::Vec2 position, float scale,
                            const std::string& sound) {
    auto particles = stage::ParticleSystem::create(orv::getPicPath(file));
    particles->setPosition(position);
    particles->setScale(scale);
    particles->setAutoRemoveOnFinish(true);
    addChild(particles, PARTICLE_Z);
    parcticle = particles;
    orv::playSoundFile(sound);
}

void DemoBase::delRes() {
    backBtn->setVisible(false);
    if (bg) {
        bg->removeFromParent();
        if (node) node->removeFromParent();
        bg.reset();
        node.reset();
        animal.reset();
    }
    if (pieceWatch_) {
        pieceWatch_->removeFromParent();
        pieceWatch_.reset();
    }
    stopAllActions();
    delChildrenRes();
    // Whatever a game left on the treatment node goes too: the emptied game stays in the lobby
    // until the next one starts, and holds only its hidden back button, whichever game it was.
    for (const auto& child : std::vector<stage::Node::Ptr>(getChildren()))
        if (child != backBtn) child->removeFromParent();
}

void DemoBase::showDdrawRect(stage::Rect rect, stage::Node* parent) {
    if (rect_1) rect_1->removeFromParent();
    rect_1 = stage::DrawNode::create();
    rect_1->drawRect(rect.origin, {rect.getMaxX(), rect.getMaxY()}, {255, 0, 0, 255});
    parent->addChild(rect_1, OUTLINE_Z);
}
