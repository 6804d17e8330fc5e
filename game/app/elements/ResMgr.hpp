// ResMgr: loads and removes the resources scenes declare. Armature files are paths below the
// picture folder; sprite sheets are base names whose description is base + ".plist" and texture
// base + PIC_TAIL_TYPE. Loading is asynchronous: all sheets first (each texture in the background,
// then its frames), then all armature files, and one completion call when the last file is in.
// Each request counts its own completions.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/elements/AppBase.hpp"
#include "app/elements/SceneRecord.hpp"

class GameScene;

class ResMgr : public AppBase {
  public:
    using FileList = std::vector<std::string>;

    // Loads, synchronously, the common armature files and sheets (both empty in this game).
    ResMgr();

    // The (armature files, sprite sheets) that the scene class `name` declares for args.
    std::pair<FileList, FileList> getSceneResList(const std::string& name, const SceneArgs& args) const;
    // The pictures that the scene class `name` declares for args; empty when it declares none.
    FileList getScenePictures(const std::string& name, const SceneArgs& args) const;
    // The armature files among those whose sheet pictures wait to be held (SceneClass::heldBoneList).
    FileList getHeldBoneList(const std::string& name, const SceneArgs& args) const;
    // held: those of files whose sheets' pictures are not decoded now.
    void addSceneRes(const FileList& files, const FileList& sheets, std::function<void()> completion,
                     const FileList& held = {});
    void removeSceneRes(GameScene& scene, const SceneArgs& args);

    // The common lists of the resource configuration.
    static const FileList COMMON_BONES;
    static const FileList COMMON_PLISTS;

  private:
    void loadArmatures(const FileList& files, std::function<void()> completion, const FileList& held);
};
