// DemoBase: what every treatment game is built on. The lobby makes a game when the child taps the
// ailment picture, hands it itself (the Lobby the game calls back into) and adds it on top of itself
// at z 100; the base then slides the patient's
// background in, puts up the back button and fades in the patient layer (`node`) with the game's own
// patient armature. Games present their tools with moveTool (the tool slides in, pulses and becomes
// draggable), send them back with toucheventEnd, and call showWin once when the cure is complete,
// which leads, 3 s later, into the lobby's celebration.
//
// Coordinates: the treatment node and its patient layer sit at the screen's origin unscaled, so a
// touch point is also a point in either of them. Tools and props go into `node` by convention;
// anything a game adds directly to the treatment node is its own to remove in delChildrenRes.
//
// Missing pieces: a game cannot go on without its figures and tools. When a figure on its stage
// lacks its armature, a picture or a movement it was asked for, or something that takes touches has
// nothing to touch (a tool whose picture is damaged or missing), the visit ends at the next frame as the back
// button ends it. After the win nothing more is needed, so a missing smile costs only the smile.
//
// Lifetime: every delayed step of the base and of the games runs on the treatment node, so delRes
// (step 3) cancels them; a tool's own slide and pulse run on the tool and end with it. delRes
// empties the stage and may be called again at any time: the emptied node stays in the lobby.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/common/SpriteWrapper.hpp"
#include "app/common/Touch.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/elements/BonesEx.hpp"
#include "app/treatments/TreatmentClasses.hpp"
#include "engine/actions/Action.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/DrawNode.hpp"
#include "engine/render/LayerColor.hpp"

class DemoBase : public TreatmentGame {
  public:
    using Ptr = std::shared_ptr<DemoBase>;
    // Callbacks of a presented tool: the touch event (and, while moving, the tool).
    using ToolCallback = std::function<void(const orv::TouchEvent& event)>;
    using ToolMoveCallback = std::function<void(const orv::TouchEvent& event, stage::Node* tool)>;

    // Builds the stage of patient index 1–7 (treatment::demoConfig) in the lobby's room.
    DemoBase(Lobby& lobby, int patientIndex);

    // Presents a tool that the game has placed (off the right edge): it slides to its ready
    // position in 0.5 s (readyPos, or readyPosition), waits 0.2 s, then pulses and takes touches
    // through touchTool. scale is the tool's own scale as the game sets it (design units for a
    // figure). A figure (a BonesEx) is touched through a new whole-figure area and pulses around
    // the drawn scale scale - 0.2; a picture pulses around scale. The sequence is kept in seqAct.
    void moveTool(stage::Node* tool, float scale, ToolCallback onEnded = {}, ToolMoveCallback onMoved = {},
                  ToolCallback onBegan = {}, std::optional<stage::Vec2> readyPos = std::nullopt);
    // The drag handler moveTool registers. Claims every touch; began stops the tool's actions, sets
    // its scale and raises it to z 20; moved places it at the finger; ended calls onEnded; cancelled
    // does nothing.
    bool touchTool(stage::Node* tool, float scale, const ToolCallback& onEnded,
                   const ToolMoveCallback& onMoved, const ToolCallback& onBegan,
                   const orv::TouchEvent& event);
    // Sends a tool back: moves it from start to end at speed points per second (600 by default; the
    // tool is at start). What else the tool runs goes on (a fade started during the drag ends).
    void toucheventEnd(stage::Node* tool, stage::Vec2 start, stage::Vec2 end,
                       float speed = treatment::TOOL_RETURN_SPEED);
    // Where moveTool puts a tool by default: (right - content width × scale - 20, cy - 100). A
    // figure's content width already carries its scale, so the scale applies to it once more.
    static stage::Vec2 readyPosition(const stage::Node* tool, float scale);

    // The cure is complete: the patient smiles; 3 s later the back button goes, the host hides
    // its banner, the lobby celebrates, the stage fades out (and is emptied 0.5 s later) and the
    // row's win sound plays. Called once by a game.
    void showWin() override;
    // A particle burst on the treatment node at z 100 (file below the picture folder), removed
    // when it has finished; sound (below the sound folder) plays with it.
    void showParticle(const std::string& file, stage::Vec2 position, float scale, const std::string& sound);
    // Empties the stage: hides the back button, removes the background and the patient layer,
    // stops the treatment node's actions, calls delChildrenRes and removes whatever else is left
    // but the back button. Safe to repeat.
    void delRes() override;
    // The games' clean-up hook: what they added to the treatment node and their own pending
    // steps. Must be safe to repeat.
    virtual void delChildrenRes() {}
    // Debugging only: a red outline of rect on parent at z 999, replacing the previous one.
    void showDdrawRect(stage::Rect rect, stage::Node* parent);

    // Whether showWin has been called.
    bool hasWon() const { return won_; }

    int aniIndex;
    orv::SpriteWrapper::Ptr bg;
    orv::SpriteWrapper::Ptr backBtn;
    stage::Node::Ptr node;
    BonesEx::Ptr animal;
    std::shared_ptr<stage::Action> seqAct;
    stage::ParticleSystem::Ptr parcticle;
    stage::DrawNode::Ptr rect_1;

  protected:
    // An invisible area that takes touches or is tested against: a transparent layer of that size
    // with its lower-left corner at corner, turned by rotation degrees.
    static stage::LayerColor::Ptr touchArea(stage::Vec2 corner, stage::Size size, float rotation = 0);
    // Runs a delayed call on the treatment node and returns it, to be kept.
    std::shared_ptr<stage::Action> after(float seconds, std::function<void()> call);
    Lobby& lobby() const { return lobby_; }

  private:
    void touchBack();
    void startCelebration();
    // Ends the visit when the stage lacks a piece the game needs (see above).
    void checkPieces();

    Lobby& lobby_;
    bool won_ = false;
    stage::Node::Ptr pieceWatch_;
};
