// SceneMgr: the only way from one scene to another. Scenes are entered by name, as a scene list;
// entering from an ordinary scene shows the loading scene first; the left scenes are released a
// little after the new scene came on the stage (its transition time + 0.05 s), then unused
// textures are purged. An entry asked for while another is still loading is dropped: two quick
// presses of home or back make one scene change.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/elements/AppBase.hpp"
#include "app/elements/GameScene.hpp"
#include "app/elements/SceneClasses.hpp"

class ResMgr;

class SceneMgr : public AppBase {
  public:
    static constexpr float RELEASE_MARGIN = 0.05f;

    explicit SceneMgr(ResMgr& resMgr);

    void enterScenes(const SceneList& list, bool showLoading = true);
    void enterScene(const std::string& name, SceneArgs args = {}, std::string transition = "",
                    std::optional<float> time = std::nullopt, std::any extra = {});
    void enterNext();
    void enterHome();
    void enterSel();
    bool isFirstScene() const { return curSceneIndex == 1; }
    bool isLastScene() const { return curSceneIndex == static_cast<int>(existScenes.size()); }
    // The scene class of that name; an unknown name is a programming error.
    const SceneClass& getScene(const std::string& name) const;

    std::vector<std::shared_ptr<GameScene>> existScenes;
    std::vector<std::shared_ptr<GameScene>> removeScenes;
    int curSceneIndex = 1;

  private:
    void buildScenes(const SceneList& list, std::vector<stage::PictureSet> pictures);
    void showScene(int index, const SceneRecord& record);
    void releasePass();

    ResMgr& resMgr_;
    // From an entry's request until its scenes are built.
    bool entering_ = false;
    int lastRequest_ = 0;
    std::map<int, std::vector<stage::PictureSet>> pendingPictures_;
    // Load completions check it, so one arriving after the manager is gone does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
