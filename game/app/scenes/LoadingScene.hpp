// LoadingScene: shown between two ordinary scenes. A character moves and three dots hop in a wave
// while the requested scenes wait; after START_LOAD_TIME seconds the stored list is entered (its
// files load meanwhile, and the loading scene stays until the new scene replaces it).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/common/SpriteWrapper.hpp"
#include "app/elements/BonesEx.hpp"
#include "app/elements/GameScene.hpp"

class LoadingScene : public GameScene {
  public:
    static constexpr float START_LOAD_TIME = 3;
    static constexpr int MAX_POINT = 3;

    explicit LoadingScene(SceneList list);
    static std::shared_ptr<GameScene> create(const SceneArgs& args);
    static std::vector<std::string> boneList(const SceneArgs& args);

    void onEnter() override;

    const SceneList& storedList() const { return list_; }
    BonesEx* character() const { return character_.get(); }
    const std::array<orv::SpriteWrapper::Ptr, MAX_POINT>& dots() const { return dots_; }

  private:
    void startDotWave();

    SceneList list_;
    BonesEx::Ptr character_;
    std::array<orv::SpriteWrapper::Ptr, MAX_POINT> dots_;
};
