// MyApp: the application object that starts the game. run() seeds the random generator, takes the
// fitted screen width into CONFIG_SCREEN_WIDTH (and again whenever the window changes size, so the
// next scene is laid out for the new width), sets the file search paths, builds AppMgr and enters
// the title. The game never ends on its own: leaving is
// the host's business ("quit").
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/elements/AppBase.hpp"

class AppMgr;
namespace stage {
class KeyValueStore;
}

class MyApp : public AppBase {
  public:
    // seed: a fixed seed for reproducible runs; without it the current time in whole seconds.
    explicit MyApp(stage::KeyValueStore& store, std::optional<std::uint64_t> seed = std::nullopt);
    ~MyApp() override;

    void run();
    AppMgr* appMgr() const { return appMgr_.get(); }

    // Windows, Mac and the Linux desktop look in "pre_res/" before "res/"; phones only in "res/".
    static bool isDesktopPlatform();

  private:
    stage::KeyValueStore& store_;
    std::optional<std::uint64_t> seed_;
    std::unique_ptr<AppMgr> appMgr_;
    int frameSizeListener_ = 0;
};
