// StartScene: the title screen, the first scene the player sees and the one the lobby's home
// button returns to (named "StartScene", without a time suffix or fullname). Five animated figures
// on the title picture, four of which react to a tap, six stars swinging from the top, and one play
// control, on the play sign's button, that leads into the lobby once per visit; the parents' corner
// behind a held gear. The back key closes the corner when it is open, and otherwise asks the host
// to quit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/common/SpriteWrapper.hpp"
#include "app/effects/BoneStandTouch.hpp"
#include "app/effects/ParentCorner.hpp"
#include "app/elements/BonesExTouchArea.hpp"
#include "app/elements/GameScene.hpp"

class StartScene : public GameScene {
  public:
    // The play control's shake, which is also the delay before the lobby is entered.
    static constexpr float PLAY_DELAY = 0.6f;

    StartScene();
    static std::shared_ptr<GameScene> create(const SceneArgs& args);
    // The armature files of the title's figures: doctor, logo, companion, snail, play sign.
    static std::vector<std::string> boneList(const SceneArgs& args);

    void onEnter() override;
    void onExit() override;

    orv::SpriteWrapper::Ptr bg;
    // In building order: doctor, logo, play sign, companion, snail (title::figureConfig()).
    std::vector<BoneStandTouch::Ptr> figures;
    std::vector<orv::SpriteWrapper::Ptr> stars;
    // Over the play sign's button bone; not drawn.
    BonesExTouchArea::Ptr playControl;
    // Only when the play sign's figure is missing: the whole screen plays.
    stage::Node::Ptr playAnywhere;
    static constexpr int PLAY_ANYWHERE_Z = 1000;
    // One activation per visit.
    bool playFlag = true;
    // The gear in the top-right corner and what it opens, over everything else.
    ParentCorner::Ptr corner;
    static constexpr int CORNER_Z = 2000;

  private:
    void touchPlay();
};
