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

    ResMgr::FileList files, sheets, held;
    // Each scene's pictures decode on the loading workers alongside the armature files, so that
    // building the scenes decodes nothing on this thread.
    // The request's pictures stay here until it is built (the loads' completions hold no owner).
    const int request = ++lastRequest_;
    auto& pictures = pendingPictures_[request];
    for (const auto& record : entered) {
        getScene(record.name);  // an unknown name stops the entry here
        auto [recordFiles, recordSheets] = resMgr_.getSceneResList(record.name, record.args);
        files.insert(files.end(), recordFiles.begin(), recordFiles.end());
        sheets.insert(sheets.end(), recordSheets.begin(), recordSheets.end());
        auto recordHeld = resMgr_.getHeldBoneList(record.name, record.args);
        held.insert(held.end(), recordHeld.begin(), recordHeld.end());
        pictures.emplace_back(resMgr_.getScenePictures(record.name, record.args));
    }
    entering_ = true;
    auto left = std::make_shared<std::size_t>(pictures.size() + 1);
    auto oneDone = [this, alive = std::weak_ptr<bool>(alive_), entered, request, left] {
        if (--*left > 0 || !alive.lock()) return;
        // Built once the new pictures are on the GPU, so its first frame uploads nothing.
        stage::TextureCache::instance().afterUploads([this, alive, entered, request] {
            if (!alive.lock()) return;
            auto node = pendingPictures_.extract(request);
            if (!node.empty()) buildScenes(entered, std::move(node.mapped()));
        });
    };
    for (auto& set : pictures)
        set.load(oneDone);
    resMgr_.addSceneRes(files, sheets, oneDone, held);
}

void SceneMgr::buildScenes(const SceneList& list, std::vector<stage::PictureSet> pictures) {
    entering_ = false;
    // The scenes are laid out for the screen as it is now: a window resized since the last scene
    // was built showed that one in its old shape, between bars.
    stage::Director::instance().adoptFrameShape();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const SceneRecord& record = list[i];
        auto scene = getScene(record.name).create(record.args);
        STAGE_ASSERT(scene != nullptr, "scene class built nothing: " + record.name);
        scene->ALL_ARGS = record;
        scene->pictures = std::move(pictures[i]);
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
    // A time of 1 s gives a delay of 1.05 s; a time of 0.05 s or less waits for the margin alone.
    float delay = time > RELEASE_MARGIN ? time + RELEASE_MARGIN : RELEASE_MARGIN;
    scene->runAction(stage::sequence({stage::delayTime(delay), stage::callFunc([this] { releasePass(); })}));
}

// A retired scene with the same non-empty name as the director's target scene is kept for a later
// pass; the others lose their children and pictures here.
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
        scene->pictures.release();
    }
    // The retired scenes are let go before the purge, so that textures held through them alone can
    // count as unused.
    removeScenes = std::move(kept);
    stage::TextureCache::instance().removeUnusedTextures();
}

// Shows a scene that is already built, so nothing loads; the scene left behind stays in
// existScenes until the next enterScenes. At the last scene it does nothing.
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
