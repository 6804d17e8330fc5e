/*
 * Watches a run and decides when it has succeeded or stalled. After each update, afterStep() takes
 * a snapshot of the visible state, compares it with the previous one to date the last progress,
 * and counts newly won treatments. The run ends with 0 when enough cures are done and the next
 * patient is in, or with 1 when the snapshot stays unchanged for too long.
 */
#include "tools/CureGoal.hpp"

#include <cstdio>

#include "app/scenes/SelScene.hpp"
#include "app/treatments/DemoBase.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"

CureGoal::CureGoal(int cures) : wanted_(cures) {}

CureGoal::Look CureGoal::look() {
    Look l;
    stage::Scene* scene = stage::Director::instance().getRunningScene();
    l.scene = scene;
    // Outside a settled lobby only the scene is filled in, so there a change of scene is the only
    // progress seen.
    SelScene* lobby = scene && !scene->isTransition() ? dynamic_cast<SelScene*>(scene) : nullptr;
    if (!lobby) return l;
    l.patient = lobby->getIllnessAnimal();
    l.vignette = lobby->animalTip.get();
    l.bubble = lobby->peluTipFlag;
    l.celebrating = lobby->isCelebrating();
    if (auto* game = dynamic_cast<DemoBase*>(lobby->getCure()); game && game->bg) {
        l.cure = game;
        l.tool = game->seqAct.get();
        l.won = game->hasWon();
    }
    return l;
}

void CureGoal::afterStep(double now) {
    if (exitCode_) return;
    Look l = look();
    if (!(l == last_)) {
        last_ = l;
        lastProgress_ = now;
    }
    auto* lobby = SelScene::running();
    // A win stays visible over many frames; remembering the counted game makes it count once.
    if (l.won && lobby && countedGame_.lock() != lobby->cure) {
        countedGame_ = lobby->cure;
        // Cleared for each cure, so an earlier patient's celebration cannot finish the run.
        celebrated_ = false;
        // won is set only together with cure, from a DemoBase, so the pointer is not null and the
        // cast restores its type.
        cures_.push_back({static_cast<const DemoBase*>(l.cure)->aniIndex, now});
    }
    // Done once the last wanted patient's celebration has called the next one in.
    celebrated_ = celebrated_ || l.celebrating;
    if (static_cast<int>(cures_.size()) >= wanted_ && celebrated_ && !l.celebrating && l.patient) {
        exitCode_ = 0;
        return;
    }
    // Measured in game time, so a slow machine does not make a run look stuck.
    if (now - lastProgress_ >= STUCK_AFTER) {
        exitCode_ = 1;
        char line[256];
        std::snprintf(line, sizeof line,
                      "stuck: nothing moved on for %.0f s of game time (%s; %zu of %d cures)", STUCK_AFTER,
                      where().c_str(), cures_.size(), wanted_);
        reason_ = line;
    }
}

void CureGoal::afterUpdate(int, float) {
    if (exitCode_) return;
    const double now = stage::Director::instance().getTotalTime();
    afterStep(now);
    if (exitCode_ == 0)
        std::printf("pelu-clinic: %zu cures in %.1f s of game time\n", cures_.size(), now);
    else if (exitCode_)
        std::fprintf(stderr, "pelu-clinic: %s\n", reason_.c_str());
}

std::string CureGoal::where() const {
    stage::Scene* scene = stage::Director::instance().getRunningScene();
    if (!scene) return "no scene";
    auto* lobby = SelScene::running();
    if (!lobby || scene->isTransition()) return "in " + scene->getName();
    std::string at = "in the waiting room with patient " + std::to_string(lobby->currentPatient());
    if (auto* game = dynamic_cast<DemoBase*>(lobby->getCure()); game && game->bg)
        at += ", in its treatment";
    else if (lobby->isCelebrating())
        at += ", celebrating";
    else if (lobby->peluTipFlag)
        at += ", the bubble showing";
    return at;
}
