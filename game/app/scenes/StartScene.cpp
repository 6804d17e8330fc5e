/*
 * Sets up the title picture once in the constructor and starts whatever belongs to a visit (music,
 * the logo's drop, the delayed voice, the back key) in onEnter; onExit stops the scene's actions
 * and the sound. Both ways of playing, the sign's button and the full-screen fallback, end in
 * touchPlay, which lets a single tap through and asks the scene manager for the lobby. The figures
 * are reached by index, so their building order is part of the contract.
 */
#include "app/scenes/StartScene.hpp"

#include "app/common/ActionBuilder.hpp"
#include "app/common/HostCall.hpp"
#include "app/common/Paths.hpp"
#include "app/common/Presets.hpp"
#include "app/common/Random.hpp"
#include "app/common/Sound.hpp"
#include "app/common/Sprites.hpp"
#include "app/common/Touch.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/TitleConfig.hpp"
#include "app/elements/AppMgr.hpp"
#include "app/elements/ParentChoices.hpp"
#include "app/elements/SceneMgr.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/Director.hpp"

StartScene::StartScene() {
    setName("StartScene");
    bg = orv::initbg(this, title::BACKGROUND, 0);
    // The rows' order matters: PLAY_SIGN and LOGO index into figures, so moving a row without its
    // constant would animate the wrong figure.
    for (const auto& row : title::figureConfig()) {
        figures.push_back(BoneStandTouch::create(row));
        addChild(figures.back(), 0);
    }
    for (const auto& row : title::STARS) {
        auto star = orv::sprite(row.designA ? title::STAR_A : title::STAR_B, row.x, row.y);
        // Anchored at its top centre, a star turns about its upper end, and the row's x and y name
        // the point it hangs from.
        star->setAnchorPoint({0.5f, 1.0f});
        star->setScale(row.scale);
        bg->addChild(star);
        int angle = orv::random(title::STAR_ANGLE_MIN, title::STAR_ANGLE_MAX);
        // The side only picks the sign of the first swing: a drawn angle of 8 becomes -8 for side
        // 1 and stays 8 for side 2.
        int side = orv::random(1, 2);
        orv::lrRotateTo(star.get(), title::STAR_SWING_TIME, static_cast<float>(side == 1 ? -angle : angle));
        stars.push_back(std::move(star));
    }
    // Made after the sign's own whole-figure area, so it lies above it and takes taps on the button.
    playControl = figures[title::PLAY_SIGN]->addTouchNodeWithBoneName(title::PLAY_BONE);
    if (playControl) {
        orv::touchEvent1(playControl.get(), [this](const orv::TouchEvent&) { touchPlay(); });
    } else {
        // The sign did not load: without another way in, the child could never leave the title.
        // A tap anywhere plays instead.
        playAnywhere = stage::Node::create();
        playAnywhere->setContentSize(stage::Director::instance().getVisibleSize());
        // Beneath the corner's z of 2000, so the parents' gear stays within reach even when the
        // whole screen plays.
        addChild(playAnywhere, PLAY_ANYWHERE_Z);
        orv::touchEvent1(playAnywhere.get(), [this](const orv::TouchEvent&) { touchPlay(); });
    }
    corner = ParentCorner::create(app::parentChoices());
    addChild(corner, CORNER_Z);
}

std::shared_ptr<GameScene> StartScene::create(const SceneArgs&) {
    return std::make_shared<StartScene>();
}

std::vector<std::string> StartScene::boneList(const SceneArgs&) {
    return title::BONE_FILES;
}

void StartScene::touchPlay() {
    // Nothing here sets the flag again; create builds a fresh scene with it true. Without it, a
    // second tap during the shake would ask for the lobby twice.
    if (!playFlag) return;
    playFlag = false;
    figures[title::PLAY_SIGN]->play(title::PLAY_PRESSED);
    orv::playBtnSound();
    auto enter = [] { app::sceneMgr().enterScene("SelScene", {}, "FADEDOWN", 1.0f); };
    if (playControl)
        orv::touchShake1(playControl.get(), enter);
    else
        enter();
}

void StartScene::onEnter() {
    GameScene::onEnter();
    orv::playMusic(orv::getMusicPath(title::MUSIC));
    auto& logo = figures[title::LOGO];
    // Put back at its start height first, so the drop plays in full on entry; BACKOUT carries the
    // logo slightly past its resting height before it settles.
    logo->setPositionY(title::LOGO_START_Y);
    orv::moveTo(logo.get(), {.time = title::LOGO_DROP_TIME, .y = title::LOGO_REST_Y, .easing = "BACKOUT"});
    // Runs on the scene, so the stopAllActions in onExit cancels a voice that is still waiting
    // when the player leaves early.
    runAction(stage::sequence({stage::delayTime(title::VOICE_DELAY),
                               stage::callFunc([] { orv::playSound(orv::getMusicPath(title::VOICE)); })}));
    // The back key closes the parents' corner first; only on the bare title does it quit.
    orv::registerBackKey(this, [this] {
        if (corner->isOpen())
            corner->close();
        else
            orv::commonHostCall(orv::host::QUIT, "");
    });
    orv::commonHostCall(orv::host::HIDE_BANNER, "");
}

void StartScene::onExit() {
    stopAllActions();
    auto& audio = stage::AudioEngine::shared();
    audio.stopAllEffects();
    audio.stopMusic();
    GameScene::onExit();
}
