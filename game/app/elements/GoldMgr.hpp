// GoldMgr keeps the player's coins in the saved state (file GOLD_DAT): "gold" holds the coins,
// "win_gold" the coins won but not yet counted, which refresh() moves over.
//
// The progression stores are application objects: they take AppBase as their base class once it
// exists (pausing and resuming the audio on background and foreground); they have no behaviour of
// their own for those events.
#pragma once

#include "app/elements/AppBase.hpp"
#include "app/elements/GameStateMgr.hpp"

class GoldMgr : public AppBase {
  public:
    struct Refresh {
        double gold;     // coins before the refresh
        double winGold;  // pending coins it moved into "gold"
    };

    // state must outlive this object.
    explicit GoldMgr(GameStateMgr& state) : state_(state) {}

    // Moves the pending coins into "gold" (one save for both entries).
    Refresh refresh();
    // Refreshes, then spends need coins when there are enough: true when they were spent.
    bool reduce(double need);
    // Adds to the pending coins and saves them; returns the new pending amount.
    double addWinGold(double gold);

  private:
    GameStateMgr& state_;
};
