// AchievementMgr counts how often each collectable animal was passed and collects an animal once
// its count reaches the animal's threshold. Counts live in ACHIEVEMENT_DAT ("achivement_times", a
// list of {id, times} records; "new_achives", the collected animals not yet shown); the collection
// in MINANIMALS_DAT ("exist_animals", "show_animals").
//
// The pop-up for a newly collected animal is drawn by a presenter that the scene side installs;
// this class decides when it shows. Like the other progression stores it takes AppBase as its base
// class once that exists (see GoldMgr.hpp).
#pragma once

#include <functional>

#include "app/elements/AppBase.hpp"
#include "app/elements/GameStateMgr.hpp"

class AchievementMgr : public AppBase {
  public:
    // Counts never go beyond this.
    static constexpr double MAX_TIMES = 100000;

    // state must outlive this object.
    explicit AchievementMgr(GameStateMgr& state) : state_(state) {}

    // One more pass of the animal: its identifier once its threshold is reached (again on every
    // later pass), false before, nil once the count is capped. An unknown identifier is a
    // programming error.
    orv::Value pass(int animalIndex);
    orv::Value passDeer();
    orv::Value passCow();
    orv::Value passCrocodile();
    orv::Value passBear();
    orv::Value passLion();
    orv::Value passSheep();

    // The list "new_achives", and clearing it (stores an empty list).
    orv::Value getNewAchives();
    void clearNewArchives();

    // Shows the pop-up through the installed presenter (nothing without one).
    void showNewAchive();
    void setPopupPresenter(std::function<void()> presenter) { presenter_ = std::move(presenter); }

    // Passes needed to collect the animal; 0 for an identifier that is not an animal.
    static int threshold(int animalIndex);

  private:
    GameStateMgr& state_;
    std::function<void()> presenter_;
};
