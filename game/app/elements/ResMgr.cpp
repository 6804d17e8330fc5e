/*
 * Turns the lists a scene class declares into loads and removals in the sprite frame cache, the
 * texture cache and the armature registry. A load runs in two stages: addSceneRes() counts the
 * sheets in, and the last one starts loadArmatures(), which counts the armature files and then
 * calls the completion. removeSceneRes() works the lists out again instead of remembering them, so
 * it needs arguments that give the same lists as at loading.
 */
#include "app/elements/ResMgr.hpp"

#include <algorithm>
#include <memory>

#include "app/common/Paths.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/elements/GameScene.hpp"
#include "app/elements/SceneClasses.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

const ResMgr::FileList ResMgr::COMMON_BONES = {};
const ResMgr::FileList ResMgr::COMMON_PLISTS = {};

namespace {

std::string sheetPlist(const std::string& base) {
    return orv::getPicPath(base + ".plist");
}
std::string sheetTexture(const std::string& base) {
    return orv::getPicPath(base + std::string(PIC_TAIL_TYPE));
}

}  // namespace

ResMgr::ResMgr() {
    for (const auto& sheet : COMMON_PLISTS)
        stage::SpriteFrameCache::instance().addSpriteFramesWithFile(sheetPlist(sheet), sheetTexture(sheet));
    for (const auto& file : COMMON_BONES)
        stage::ArmatureRegistry::instance().addArmatureFile(orv::getPicPath(file));
}

std::pair<ResMgr::FileList, ResMgr::FileList> ResMgr::getSceneResList(const std::string& name,
                                                                      const SceneArgs& args) const {
    std::pair<FileList, FileList> lists;
    const SceneClass* sceneClass = SceneClasses::find(name);
    // An unknown name gives two empty lists, and loading those completes at once.
    if (!sceneClass) return lists;
    // Each list function is optional, and calling an empty std::function would throw.
    if (sceneClass->boneList) lists.first = sceneClass->boneList(args);
    if (sceneClass->plistList) lists.second = sceneClass->plistList(args);
    return lists;
}

ResMgr::FileList ResMgr::getScenePictures(const std::string& name, const SceneArgs& args) const {
    const SceneClass* sceneClass = SceneClasses::find(name);
    return sceneClass && sceneClass->picList ? sceneClass->picList(args) : FileList{};
}

ResMgr::FileList ResMgr::getHeldBoneList(const std::string& name, const SceneArgs& args) const {
    const SceneClass* sceneClass = SceneClasses::find(name);
    return sceneClass && sceneClass->heldBoneList ? sceneClass->heldBoneList(args) : FileList{};
}

void ResMgr::addSceneRes(const FileList& files, const FileList& sheets, std::function<void()> completion,
                         const FileList& held) {
    // Without sheets no texture callback would ever arrive to start the armature stage.
    if (sheets.empty()) {
        loadArmatures(files, std::move(completion), held);
        return;
    }
    // The counters belong to this request alone.
    auto loaded = std::make_shared<std::size_t>(0);
    for (const auto& sheet : sheets) {
        // The lists are captured by copy because the callback may run after the caller's are gone;
        // this object is captured by pointer and must still exist then.
        stage::TextureCache::instance().addImageAsync(
            sheetTexture(sheet), [this, sheet, loaded, total = sheets.size(), files, completion,
                                  held](stage::Texture::Ptr texture) {
                if (texture)
                    stage::SpriteFrameCache::instance().addSpriteFramesWithFile(sheetPlist(sheet), texture);
                // A sheet without a texture is counted too: if one of three fails, the count still
                // reaches 3 and loading goes on, only without that sheet's frames.
                if (++*loaded == total) loadArmatures(files, completion, held);
            });
    }
}

void ResMgr::loadArmatures(const FileList& files, std::function<void()> completion, const FileList& held) {
    if (files.empty()) {
        // Runs before this call returns, so a request with no files and no sheets completes inside
        // addSceneRes().
        completion();
        return;
    }
    auto loaded = std::make_shared<std::size_t>(0);
    for (const auto& file : files) {
        // Compares the paths as declared, before getPicPath(), so held must spell them exactly as
        // files does; a held entry missing from files has no effect.
        const bool later = std::find(held.begin(), held.end(), file) != held.end();
        stage::ArmatureRegistry::instance().addArmatureFileAsync(
            orv::getPicPath(file),
            [loaded, total = files.size(), completion](bool) {
                // The reported result is ignored, so the completion means that every file has
                // answered, not that each one loaded.
                if (++*loaded == total) completion();
            },
            later);
    }
}

void ResMgr::removeSceneRes(GameScene& scene, const SceneArgs& args) {
    auto [files, sheets] = getSceneResList(scene.ALL_ARGS.name, args);
    // The sheets an armature file brought go with it; a scene loaded next loads again what it needs,
    // and figures still on screen keep their textures.
    for (const auto& file : files)
        for (const auto& plist :
             stage::ArmatureRegistry::instance().removeArmatureFile(orv::getPicPath(file)))
            stage::SpriteFrameCache::instance().removeSpriteFramesFromFile(plist);
    for (const auto& sheet : sheets) {
        stage::SpriteFrameCache::instance().removeSpriteFramesFromFile(sheetPlist(sheet));
        stage::TextureCache::instance().removeTextureForKey(sheetTexture(sheet));
    }
}
