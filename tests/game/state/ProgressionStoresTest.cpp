/*
 * Checks the gold, the collected animals and the won games, which are all kept as tables in one
 * shared GameStateMgr. Winnings and won games take two steps: they are first stored as pending,
 * then a refresh or reload moves them into the total or the list with a single write. Animals are
 * counted per pass and collected once they reach their threshold. Most assertions read through a
 * new manager on the same store, so they see what would survive a restart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/elements/AchievementMgr.hpp"
#include "app/elements/GameDatMgr.hpp"
#include "app/elements/GameStateMgr.hpp"
#include "app/elements/GoldMgr.hpp"
#include "app/elements/StateConfig.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "game/state/RecordingStore.hpp"

using orv::Value;

namespace {

// The members are declared in the order they depend on each other: the store, the state over it,
// then the three managers that share that state. Changes made directly through the state are
// therefore visible to all three.
class ProgressionStoresTest : public ::testing::Test {
  protected:
    RecordingStore store;
    GameStateMgr state{store};
    GoldMgr gold{state};
    AchievementMgr achievements{state};
    GameDatMgr games{state};
    // Counts the calls of the pop-up presenter, so a test can tell a newly shown animal from a
    // repeated one.
    int popups = 0;

    void SetUp() override {
        state.initFile();
        achievements.setPopupPresenter([this] { ++popups; });
    }

    // What a fresh start on the same store reads, so the assertions see the stored text.
    Value stored(std::string_view file, const char* key) { return GameStateMgr(store).getValue(file, key); }
};

}  // namespace

// Two files with the same name would overwrite each other's text, so every pair is compared.
TEST(ProgressionFiles, AreDistinctAndStoredUnderTheirVersionedNames) {
    const std::vector<std::string_view> files = {LEVELS_DAT, GOLD_DAT, ACHIEVEMENT_DAT, MINANIMALS_DAT,
                                                 GAME_DAT};
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_FALSE(files[i].empty());
        for (std::size_t j = i + 1; j < files.size(); ++j)
            EXPECT_NE(files[i], files[j]);
    }
    RecordingStore store;
    GameStateMgr state(store);
    // The temporary managers can go at once, because each change is in the store when the call
    // returns.
    GoldMgr(state).addWinGold(1);
    GameDatMgr(state).gameWin(2);
    EXPECT_EQ(store.getString(std::string(GOLD_DAT) + "1"), "{\n[\"win_gold\"]=1,\n}");
    EXPECT_EQ(store.getString(std::string(GAME_DAT) + "1"), "{\n[\"win_game\"]=2,\n}");
}

// The first two passes return false, the third returns the animal's id 113. The fourth returns the
// id again and raises the count to 4, but adds no second 113 to the lists and shows no second
// pop-up.
TEST_F(ProgressionStoresTest, BearIsCollectedOnTheThirdPassAndShownOnce) {
    EXPECT_EQ(achievements.passBear(), Value(false));
    EXPECT_EQ(achievements.passBear(), Value(false));
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(achievements.passBear(), Value(BEAR_INDEX));
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(achievements.passBear(), Value(113));
    EXPECT_EQ(popups, 1);

    EXPECT_TRUE(orv::sameContents(stored(ACHIEVEMENT_DAT, "achivement_times"),
                                  Value::list({Value::table({{"id", 113}, {"times", 4}})})));
    EXPECT_TRUE(orv::sameContents(stored(MINANIMALS_DAT, "exist_animals"), Value::list({113})));
    EXPECT_TRUE(orv::sameContents(stored(MINANIMALS_DAT, "show_animals"), Value::list({113})));
    EXPECT_TRUE(orv::sameContents(stored(ACHIEVEMENT_DAT, "new_achives"), Value::list({113})));
}

TEST_F(ProgressionStoresTest, EachAnimalHasItsThreshold) {
    struct Case {
        std::function<Value()> pass;
        int id;
        int threshold;
    };
    const Case cases[] = {
        {[&] { return achievements.passDeer(); }, DEER_INDEX, 5},
        {[&] { return achievements.passCow(); }, COW_INDEX, 25},
        {[&] { return achievements.passCrocodile(); }, CROCODILE_INDEX, 5},
        {[&] { return achievements.passBear(); }, BEAR_INDEX, 3},
        {[&] { return achievements.passLion(); }, LION_INDEX, 8},
        {[&] { return achievements.passSheep(); }, SHEEP_INDEX, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Stops one pass short of the threshold. For the deer that is four passes returning false,
        // and the fifth below returns its id.
        for (int i = 1; i < c.threshold; ++i)
            ASSERT_EQ(c.pass(), Value(false)) << "pass " << i;
        EXPECT_EQ(c.pass(), Value(c.id));
    }
    // Each animal keeps its own record, in the order of first passes.
    const Value times = stored(ACHIEVEMENT_DAT, "achivement_times");
    // There is one record per animal, not one per pass. Lists count from 1, so record 2 is the
    // cow, the second animal to be passed.
    ASSERT_EQ(times.asTable().length(), 6u);
    EXPECT_EQ(times.get(2).get("id"), Value(COW_INDEX));
    EXPECT_EQ(times.get(2).get("times"), Value(25));
    EXPECT_TRUE(orv::sameContents(stored(ACHIEVEMENT_DAT, "new_achives"),
                                  Value::list({110, 111, 112, 113, 114, 115})));
    // Six animals crossed their threshold, with one pop-up each.
    EXPECT_EQ(popups, 6);
}

TEST_F(ProgressionStoresTest, CountsStopAtTheCap) {
    // Starts one below the cap, so two passes are enough. The first reaches 100000 and still
    // returns the id; the second returns nil and leaves the count as it is.
    state.setValue(ACHIEVEMENT_DAT, "achivement_times",
                   Value::list({Value::table({{"id", LION_INDEX}, {"times", 99999}})}));
    EXPECT_EQ(achievements.passLion(), Value(LION_INDEX));
    EXPECT_TRUE(achievements.passLion().isNil());
    EXPECT_EQ(stored(ACHIEVEMENT_DAT, "achivement_times").get(1).get("times"), Value(100000));
}

TEST_F(ProgressionStoresTest, NewAchievementsCanBeCleared) {
    for (int i = 0; i < 3; ++i)
        achievements.passBear();
    EXPECT_TRUE(orv::sameContents(achievements.getNewAchives(), Value::list({113})));
    achievements.clearNewArchives();
    EXPECT_TRUE(achievements.getNewAchives().asTable().empty());
    // Clearing is stored as well, as an empty table, so the list doesn't come back after a
    // restart.
    EXPECT_TRUE(orv::sameContents(stored(ACHIEVEMENT_DAT, "new_achives"), Value::table()));
    // A later pass of the collected bear lists it as new again, without a second pop-up.
    achievements.passBear();
    // Clearing touches only the list of new ones. The count and the record of shown animals
    // remain, so one more pass is past the threshold but raises no pop-up.
    EXPECT_TRUE(orv::sameContents(achievements.getNewAchives(), Value::list({113})));
    EXPECT_EQ(popups, 1);
}

// An unknown id is refused before a record is made for it, so the list of counts doesn't even
// exist afterwards.
TEST_F(ProgressionStoresTest, APassOfSomethingElseIsAnError) {
    EXPECT_THROW(achievements.pass(7), stage::Error);
    EXPECT_TRUE(stored(ACHIEVEMENT_DAT, "achivement_times").isNil());
}

// The result holds the figures from before the move, 2 gold and 8 won, while the store already
// holds the sum 10 and no winnings.
TEST_F(ProgressionStoresTest, GoldRefreshMovesTheWinningsInOneWrite) {
    EXPECT_EQ(gold.addWinGold(5), 5);
    EXPECT_EQ(gold.addWinGold(3), 8);
    state.setValue(GOLD_DAT, "gold", 2);
    store.writes.clear();

    const GoldMgr::Refresh r = gold.refresh();
    EXPECT_EQ(r.gold, 2);
    EXPECT_EQ(r.winGold, 8);
    // Both entries change in the same write. With two writes, a stop in between could lose the
    // winnings or count them twice.
    EXPECT_EQ(store.writes.size(), 1u);
    EXPECT_EQ(stored(GOLD_DAT, "gold"), Value(10));
    EXPECT_EQ(stored(GOLD_DAT, "win_gold"), Value(0));
}

TEST_F(ProgressionStoresTest, ReduceSpendsOnlyWhatThereIs) {
    state.setValue(GOLD_DAT, "gold", 2);
    gold.addWinGold(3);
    // reduce refreshes first, so it has 2 + 3 = 5 to spend, which is not enough for 6.
    EXPECT_FALSE(gold.reduce(6));
    // The refresh stays written.
    EXPECT_EQ(stored(GOLD_DAT, "gold"), Value(5));
    EXPECT_EQ(stored(GOLD_DAT, "win_gold"), Value(0));

    gold.addWinGold(1);
    // One more won gold makes exactly 6, and spending everything is allowed.
    EXPECT_TRUE(gold.reduce(6));
    EXPECT_EQ(stored(GOLD_DAT, "gold"), Value(0));
    EXPECT_FALSE(gold.reduce(1));
    // Spending nothing succeeds even with no gold left.
    EXPECT_TRUE(gold.reduce(0));
}

TEST_F(ProgressionStoresTest, GameWinIsPendingUntilReload) {
    games.gameWin(3);
    games.gameWin(4);  // a later first win replaces the pending one
    EXPECT_EQ(stored(GAME_DAT, "win_game"), Value(4));

    store.writes.clear();
    // The result pairs the pending win with the games passed before it, so a caller can tell the
    // new one from the old ones. The store already has the win in its list.
    GameDatMgr::Reload first = games.reload();
    EXPECT_EQ(store.writes.size(), 1u);
    EXPECT_EQ(first.winGame, 4);
    EXPECT_TRUE(orv::sameContents(first.passedGames, Value::table()));
    EXPECT_TRUE(orv::sameContents(stored(GAME_DAT, "passed_games"), Value::list({4})));
    EXPECT_EQ(stored(GAME_DAT, "win_game"), Value(0));

    games.gameWin(4);  // already passed: nothing changes
    EXPECT_EQ(stored(GAME_DAT, "win_game"), Value(0));
    games.gameWin(1);
    GameDatMgr::Reload second = games.reload();
    EXPECT_EQ(second.winGame, 1);
    // The returned list holds only 4, although the stored one now ends with 1. The stored list
    // keeps the order of winning and isn't sorted.
    EXPECT_TRUE(orv::sameContents(second.passedGames, Value::list({4})));
    EXPECT_TRUE(orv::sameContents(stored(GAME_DAT, "passed_games"), Value::list({4, 1})));

    // With nothing pending, reload gives 0 and must not add that 0 to the list as a game.
    GameDatMgr::Reload none = games.reload();
    EXPECT_EQ(none.winGame, 0);
    EXPECT_TRUE(orv::sameContents(stored(GAME_DAT, "passed_games"), Value::list({4, 1})));
}
