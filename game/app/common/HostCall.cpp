#include "app/common/HostCall.hpp"

#include "app/common/Sprites.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/HostBridge.hpp"
#include "engine/render/LayerColor.hpp"

namespace orv {
namespace {

void addTestBanner(const std::string& argument) {
    stage::Scene* scene = stage::Director::instance().getRunningScene();
    if (!scene) return;
    auto frame = newDesignNode();
    auto strip = stage::LayerColor::create({0, 0, 0, 230}, 600, 96);
    // The frame is centred on the screen, so a strip centred in the frame is centred on the screen.
    strip->setPosition((frame->getContentSize().width - 600) / 2,
                       argument == host::BANNER_TOP ? 544.0f : 0.0f);
    frame->addChild(strip);
    scene->addChild(frame, TEST_BANNER_Z);
}

}  // namespace

void commonHostCall(const std::string& command, const std::string& argument, HostCallback callback) {
    if (stage::Device::platformName() == "test" && command == host::SHOW_BANNER) addTestBanner(argument);
    // The bridge does the per-platform part: the phone hosts call into native code; the desktop
    // and recording hosts run the callback at once, with no value.
    stage::HostBridge::shared().call(command, argument, std::move(callback));
}

void registerBackKey(stage::Node* node, std::function<void()> action) {
    node->setKeyHandler([action](const std::string& key) {
        if (key != "back") return;
        if (action)
            action();
        else
            commonHostCall(host::QUIT, "");
    });
}

}  // namespace orv
