/*
 * Wraps one picture in a button node and gives it two ways out, a tap and the back key, which meet
 * in enterBackScene so that both use the same target scene and transition.
 */
#include "app/effects/HomeBtn.hpp"

#include "app/common/HostCall.hpp"
#include "app/common/Sound.hpp"
#include "app/common/Sprites.hpp"
#include "app/common/Touch.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/LobbyConfig.hpp"
#include "app/elements/AppMgr.hpp"
#include "app/elements/SceneMgr.hpp"

HomeBtn::Ptr HomeBtn::create(std::string backscene, std::function<void()> callback) {
    return std::make_shared<HomeBtn>(std::move(backscene), std::move(callback));
}

HomeBtn::HomeBtn(std::string scene, std::function<void()> done)
    : backscene(std::move(scene)), callback(std::move(done)) {
    picture = orv::sprite(lobby::HOME_BUTTON);
    stage::Size size = picture->getContentSize();
    // The node takes the picture's size and the picture sits at its middle: one of 100 × 80 goes
    // to (50, 40).
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    // Lets a fade of the button reach the picture, which is a child node.
    setCascadeOpacityEnabled(true);
    picture->setPosition(size.width / 2, size.height / 2);
    addChild(picture);
    setPosition(lobby::CORNER_X * CONFIG_SCREEN_WIDTH, lobby::CORNER_Y * CONFIG_SCREEN_HEIGHT);
    setScale(lobby::CORNER_SCALE);

    orv::touchEvent1(this, [this](const orv::TouchEvent&) {
        orv::playBtnSound();
        enterBackScene();
        if (callback) callback();
    });
    orv::registerBackKey(this, [this] { enterBackScene(); });
}

void HomeBtn::enterBackScene() {
    app::sceneMgr().enterScene(backscene, {}, TRANSITION, TRANSITION_TIME);
}
