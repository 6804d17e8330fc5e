// AppBase: what every application object (MyApp, AppMgr and the managers) shares. Constructing one
// registers a listener pair at priority 1: entering the background pauses the whole audio output
// and then calls onBackground(); returning to the foreground resumes it and calls onForeground().
// The listeners go with the object.
#pragma once

#include "engine/input/AppEvents.hpp"

class AppBase {
  public:
    static constexpr int LISTENER_PRIORITY = 1;

    AppBase();
    virtual ~AppBase();
    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;

  protected:
    // No class of the game overrides these; they are the seam for one that would.
    virtual void onBackground() {}
    virtual void onForeground() {}

  private:
    stage::AppEvents::ListenerId backgroundListener_ = 0;
    stage::AppEvents::ListenerId foregroundListener_ = 0;
};
