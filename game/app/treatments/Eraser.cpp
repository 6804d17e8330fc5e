#include "app/treatments/Eraser.hpp"

#include <cmath>

#include "app/common/Presets.hpp"
#include "app/common/Sprites.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/platform/Device.hpp"

namespace {

constexpr int TEXTURE_Z = 0;
constexpr float TOOL_Y = -100;  // below cy

}  // namespace

Eraser::Ptr Eraser::create(stage::Node* fatherNode, EraserConfig config, std::function<void()> eraserCall,
                           EventCallback moveCall,
                           std::function<void(orv::SpriteWrapper* tool)> onToolBuilt) {
    auto eraser = std::make_shared<Eraser>(fatherNode, std::move(config), std::move(eraserCall),
                                           std::move(moveCall), onToolBuilt);
    fatherNode->addChild(eraser, TEXTURE_Z);
    return eraser;
}

Eraser::Eraser(stage::Node* father, EraserConfig cfg, std::function<void()> onComplete, EventCallback onMove,
               const std::function<void(orv::SpriteWrapper* tool)>& onToolBuilt)
    : config(std::move(cfg)),
      fatherNode(father),
      eraserCall(std::move(onComplete)),
      moveCall(std::move(onMove)) {
    const float W = CONFIG_SCREEN_WIDTH;

    cottonBud = orv::sprite(config.eraserSkin);
    cottonBud->setScale(config.skinScale);
    cottonBud->setPosition(W + cottonBud->getContentSize().width, cy() + TOOL_Y);
    cottonBud->setVisible(false);
    fatherNode->addChild(cottonBud, treatment::ERASER_TOOL_Z);

    // The brush erases by replacing what it covers with transparent black. The engine draws no
    // outline or fill of a fully transparent colour, so the rectangle and its 1-point border (a band
    // centred on the edge) are one solid quad half a point larger on every side.
    const stage::Rect& r = config.eraserRect;
    eraser = stage::DrawNode::create();
    eraser->drawSolidRect({r.getMinX() - 0.5f, r.getMinY() - 0.5f}, {r.getMaxX() + 0.5f, r.getMaxY() + 0.5f},
                          {0, 0, 0, 0});

    water2 = orv::sprite(config.eraserSprite);
    water2->setScale(config.spriteScale);
    stage::Size size = water2->getContentSize();
    water2->setPosition(size.width / 2, size.height / 2);

    // As large as the overlay at its own size: a smaller spriteScale leaves transparent margins.
    rtex = stage::RenderTexture::create(static_cast<int>(std::lround(size.width)),
                                        static_cast<int>(std::lround(size.height)));
    rtex->setPosition(config.rTexturePos);
    rtex->setVisible(false);
    fatherNode->addChild(rtex, TEXTURE_Z);
    rtex->stamp(*water2);

    if (onToolBuilt) onToolBuilt(cottonBud.get());
    orv::touchEvent2(cottonBud.get(), [this](const orv::TouchEvent& event) { return touch(event); });
}

stage::Vec2 Eraser::readyPosition() const {
    const float W = CONFIG_SCREEN_WIDTH;
    return {W - cottonBud->getContentSize().width * config.skinScale - treatment::ERASER_READY_MARGIN,
            cy() + TOOL_Y};
}

void Eraser::showRenderTexture() {
    rtex->setVisible(true);
}

void Eraser::ShowEraserSkin(std::function<void()> onReady) {
    cottonBud->setVisible(true);
    rtex->setVisible(true);
    cottonBud->runAction(stage::sequence({
        stage::easeBackOut(stage::moveTo(treatment::ERASER_SLIDE_TIME, readyPosition())),
        stage::callFunc([this, onReady = std::move(onReady)] {
            orv::btnShowAction1(cottonBud.get(), config.skinScale, std::nullopt,
                                treatment::ERASER_PULSE_STEP);
            if (onReady) onReady();
        }),
    }));
}

void Eraser::delEraserSkin() {
    orv::fadeOut2(cottonBud.get(), treatment::ERASER_FADE_TIME,
                  [tool = cottonBud.get()] { tool->removeFromParent(); });
}

bool Eraser::touch(const orv::TouchEvent& event) {
    if (event.name == "began") {
        // On its way out it takes no touch: a grab would stop the fade that removes it.
        if (orv::isFadingOut(cottonBud.get())) return false;
        // The tool keeps the scale the pulse left it at.
        cottonBud->stopAllActions();
    } else if (event.name == "moved") {
        if (moveCall) moveCall(event);
        cottonBud->setPosition(event.x, event.y);
        eraser->setPosition(rtex->convertToNodeSpaceAR({event.x, event.y}));
        rtex->stamp(*eraser, stage::BlendMode::REPLACE);
    } else if (event.name == "ended") {
        cleanTest();
    }
    return true;
}

int Eraser::remainingPixels() const {
    const stage::Image& image = rtex->getImage();
    const std::uint8_t* pixel = image.data();
    const std::uint8_t* end = pixel + image.byteSize();
    int count = 0;
    for (pixel += 3; pixel < end; pixel += 4)
        count += *pixel != 0;
    return count;
}

void Eraser::cleanTest() {
    if (complete_) return;
    // Stamps go straight into the texture's pixels (nothing is left batched after stamp()), so the
    // pixels read here are every stamp drawn so far.
    if (stage::Device::platformName() != "windows" && remainingPixels() > treatment::CLEAN_PIXELS) return;
    complete_ = true;
    cottonBud->setTouchEnabled(false);
    if (eraserCall) eraserCall();
}
