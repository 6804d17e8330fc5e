#include "app/elements/SceneMgr.hpp"

#include "app/common/HostCall.hpp"
#include "app/elements/ResMgr.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/render/TextureCache.hpp"

namespace {

std::string fullnameOf(const stage::Scene* scene) {
    auto* game = dynamic_cast<const GameScene*>(scene);
    return game ? game->fullname : "";
}

}  // namespace

SceneMgr::SceneMgr(ResMgr& resMgr) : resMgr_(resMgr) {
    SceneClasses::addGameScenes();
}

const SceneClass& SceneMgr::getScene(const std::string& name) const {
    const SceneClass* found = SceneClasses::find(name);
    if (!found) throw stage::Error("scene class not found: " + name);
    return *found;
}

void SceneMgr::enterScene(const std::string& name, SceneArgs args, std::string transition,
                          std::optional<float> time, std::any extra) {
    enterScenes({SceneRecord{name, std::move(args), std::move(transition), time, std::move(extra)}});
}

void SceneMgr::enterScenes(const SceneList& list, bool showLoading) {
    STAGE_ASSERT(!list.empty(), "enterScenes: the scene list is empty");
    // The first request wins; building a second set of scenes would leave one of them never shown.
    if (entering_) return;
    auto& director = stage::Director::instance();
    stage::Scene* running = director.getRunningScene();
    if (running) {
        // Only the scene node's own actions (this cancels a pending release pass); children go on.
        running->stopAllActions();
        running->unscheduleUpdate();
    }
    SceneList entered = list;
    if (running && fullnameOf(running) != "LoadingScene" && showLoading)
        entered = {SceneRecord{"LoadingScene", {std::any(list)}, "", std::nullopt, {}}};

    removeScenes.insert(removeScenes.end(), existScenes.begin(), existScenes.end());
    for (auto& scene : removeScenes)
        resMgr_.removeSceneRes(*scene, scene->ALL_ARGS.args);
    existScenes.clear();

    ResMgr::FileList files, sheets;
    for (const auto& record : entered) {
        getScene(record.name);  // an unknown name stops the entry here
        auto [recordFiles, recordSheets] = resMgr_.getSceneResList(record.name, record.args);
        files.insert(files.end(), recordFiles.begin(), recordFiles.end());
        sheets.insert(sheets.end(), recordSheets.begin(), recordSheets.end());
    }
    entering_ = true;
    resMgr_.addSceneRes(files, sheets, [this, alive = std::weak_ptr<bool>(alive_), entered] {
        if (alive.lock()) buildScenes(entered);
    });
}

void SceneMgr::buildScenes(const SceneList& list) {
    entering_ = false;
    for (const auto& record : list) {
        auto scene = getScene(record.name).create(record.args);
        STAGE_ASSERT(scene != nullptr, "scene class built nothing: " + record.name);
        scene->ALL_ARGS = record;
        existScenes.push_back(std::move(scene));
    }
    curSceneIndex = 1;
    showScene(1, list.front());
}

void SceneMgr::showScene(int index, const SceneRecord& record) {
    auto& director = stage::Director::instance();
    auto scene = existScenes.at(static_cast<std::size_t>(index - 1));
    if (director.getRunningScene() || director.hasPendingScene())
        director.replaceScene(scene, record.transition, record.transitionTime());
    else
        director.runWithScene(scene);
    float time = record.time.value_or(0);
    float delay = time > RELEASE_MARGIN ? time + RELEASE_MARGIN : RELEASE_MARGIN;
    scene->runAction(stage::sequence({stage::delayTime(delay), stage::callFunc([this] { releasePass(); })}));
}

void SceneMgr::releasePass() {
    stage::Scene* running = stage::Director::instance().getTargetScene();
    const std::string runningName = running ? running->getName() : "";
    std::vector<std::shared_ptr<GameScene>> kept;
    for (auto& scene : removeScenes) {
        if (!scene->getName().empty() && scene->getName() == runningName) {
            kept.push_back(scene);
            continue;
        }
        scene->removeAllChildren();
    }
    removeScenes = std::move(kept);
    stage::TextureCache::instance().removeUnusedTextures();
}

void SceneMgr::enterNext() {
    if (curSceneIndex >= static_cast<int>(existScenes.size())) return;
    ++curSceneIndex;
    showScene(curSceneIndex, existScenes[static_cast<std::size_t>(curSceneIndex - 1)]->ALL_ARGS);
}

void SceneMgr::enterHome() {
    enterScene("StartScene", {}, "MOVEINB", 1.0f);
}

void SceneMgr::enterSel() {
    enterScene("SelScene", {}, "MOVEINB", 1.0f);
    orv::commonHostCall(orv::host::SHOW_FULL, "");
}
