// GameDatMgr remembers which games were passed (file GAME_DAT): "passed_games", a list of game
// indices, and "win_game", a first win not yet taken into that list (0 for none), which reload()
// moves over. Like the other progression stores it takes AppBase as its base class once that
// exists (see GoldMgr.hpp).
#pragma once

#include "app/elements/AppBase.hpp"
#include "app/elements/GameStateMgr.hpp"

class GameDatMgr : public AppBase {
  public:
    struct Reload {
        orv::Value passedGames;  // the list before the reload, without the pending win
        double winGame;          // the pending win it moved into the list, 0 when none
    };

    // state must outlive this object.
    explicit GameDatMgr(GameStateMgr& state) : state_(state) {}

    // Moves the pending win into "passed_games" (one save for both entries).
    Reload reload();
    // Records a first win of game index as pending; a game already passed changes nothing.
    void gameWin(double index);

  private:
    GameStateMgr& state_;
};
