/*
 * Fills the wait between scenes: the constructor lays out the row of dots and the character, and
 * onEnter starts their animations and a timer that hands the stored list back to the scene
 * manager. The manager recognises the loading scene as the one running and so loads the list
 * itself.
 */
#include "app/scenes/LoadingScene.hpp"

#include "app/common/Sprites.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/LoadingConfig.hpp"
#include "app/elements/AppMgr.hpp"
#include "app/elements/SceneMgr.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace {

constexpr float ROW_HEAD_Y = 76.8f;  // 0.12 of the screen height
constexpr float FIRST_DOT_OFFSET = 140, DOT_SPACING = 43;
constexpr float HOP_TIME = 0.3f, HOP_HEIGHT = 28, HOP_GAP = 0.06f, WAVE_REST = 1.3f;

}  // namespace

LoadingScene::LoadingScene(SceneList list) : list_(std::move(list)) {
    const float w = CONFIG_SCREEN_WIDTH;
    addChild(orv::sprite(std::string(loading::BACKGROUND), w / 2, 320), 0);
    const float headX = w / 2 - 50;
    addChild(orv::sprite(std::string(loading::ROW_HEAD), headX, ROW_HEAD_Y), 0);
    // i counts from 1, so the dots stand 183, 226 and 269 to the right of the row head.
    for (int i = 1; i <= MAX_POINT; ++i) {
        auto dot = orv::sprite(std::string(loading::DOTS[i - 1]), headX + FIRST_DOT_OFFSET + DOT_SPACING * i,
                               ROW_HEAD_Y);
        dots_[i - 1] = dot;
        addChild(dot, 0);
    }
    character_ = orv::armature(std::string(loading::CHARACTER));
    character_->setPosition(w / 2 - 15, 300);
    character_->setScale(0.9f);
    addChild(character_, 3);
}

std::shared_ptr<GameScene> LoadingScene::create(const SceneArgs& args) {
    // any_cast needs exactly a SceneList; SceneMgr::enterScenes wraps the whole list as this one
    // argument.
    STAGE_ASSERT(!args.empty() && args[0].type() == typeid(SceneList),
                 "LoadingScene needs the scene list to enter");
    return orv::newScene<LoadingScene>("LoadingScene", std::any_cast<SceneList>(args[0]));
}

std::vector<std::string> LoadingScene::boneList(const SceneArgs&) {
    return {std::string(loading::CHARACTER_FILE)};
}

void LoadingScene::onEnter() {
    GameScene::onEnter();
    character_->play(std::string(loading::CHARACTER_MOVEMENT));
    startDotWave();
    // enterScenes stops this scene's own actions, so the dot wave ends when the loading starts,
    // while the character, being a child, plays on.
    runAction(stage::sequence({stage::delayTime(START_LOAD_TIME),
                               stage::callFunc([this] { app::sceneMgr().enterScenes(list_); })}));
}

void LoadingScene::startDotWave() {
    // One cycle: each dot hops in turn, 0.06 s apart, then the row rests; 1.48 s in all.
    std::vector<std::shared_ptr<stage::FiniteTimeAction>> wave;
    for (auto& dot : dots_) {
        stage::Node* d = dot.get();
        const stage::Vec2 home = d->getPosition();  // each hop lands on the dot's own place
        // The hop runs on the dot, so the wave does not wait for it: the third dot starts at 0.12
        // s and lands at 0.42 s, before the next cycle begins at 1.48 s.
        wave.push_back(
            stage::callFunc([d, home] { d->runAction(stage::jumpTo(HOP_TIME, home, HOP_HEIGHT, 1)); }));
        wave.push_back(stage::delayTime(HOP_GAP));
    }
    wave.push_back(stage::delayTime(WAVE_REST));
    runAction(stage::repeatForever(stage::sequence(std::move(wave))));
}
