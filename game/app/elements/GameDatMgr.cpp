#include "app/elements/GameDatMgr.hpp"

#include "app/common/Utils.hpp"
#include "app/elements/StateConfig.hpp"

GameDatMgr::Reload GameDatMgr::reload() {
    const double winGame = state_.getInteger(GAME_DAT, "win_game").asNumber();
    const orv::Value passed = state_.getTable(GAME_DAT, "passed_games");
    const orv::Value updated = orv::shallowcopy(passed);
    if (winGame != 0) updated.asTable().append(winGame);
    // Both entries in one write: saved one after the other, a crash between them would lose the
    // win or take it in twice.
    const orv::Value data = orv::shallowcopy(state_.getData(GAME_DAT));
    data.set("win_game", 0);
    data.set("passed_games", updated);
    state_.setData(GAME_DAT, data);
    return {passed, winGame};
}

void GameDatMgr::gameWin(double index) {
    if (orv::tableContain(state_.getTable(GAME_DAT, "passed_games"), index)) return;
    state_.setValue(GAME_DAT, "win_game", index);
}
