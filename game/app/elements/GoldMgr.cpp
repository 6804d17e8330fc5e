#include "app/elements/GoldMgr.hpp"

#include "app/common/Utils.hpp"
#include "app/elements/StateConfig.hpp"

GoldMgr::Refresh GoldMgr::refresh() {
    const double gold = state_.getInteger(GOLD_DAT, "gold").asNumber();
    const double winGold = state_.getInteger(GOLD_DAT, "win_gold").asNumber();
    // Both entries in one write: saved one after the other, a crash between them would count the
    // pending coins twice or lose them.
    const orv::Value data = orv::shallowcopy(state_.getData(GOLD_DAT));
    data.set("gold", gold + winGold);
    data.set("win_gold", 0);
    state_.setData(GOLD_DAT, data);
    return {gold, winGold};
}

bool GoldMgr::reduce(double need) {
    const Refresh before = refresh();
    const double coins = before.gold + before.winGold;
    if (need > coins) return false;
    state_.setValue(GOLD_DAT, "gold", coins - need);
    return true;
}

double GoldMgr::addWinGold(double gold) {
    const double winGold = state_.getInteger(GOLD_DAT, "win_gold").asNumber() + gold;
    state_.setValue(GOLD_DAT, "win_gold", winGold);
    return winGold;
}
