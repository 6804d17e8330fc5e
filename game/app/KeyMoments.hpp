// KeyMoments: the named screenshots of --screenshots. After every frame it looks at the game and,
// a moment after each key point of a visit, saves the screen as a PNG named after the visit, the
// patient and the moment: the title, the patient's arrival, the vignette, the bubble, the treatment
// and each set of tools it hands the child, the win and the celebration
// ("visit02-patient3-tool1.png").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/FrameDriver.hpp"

class DemoBase;
class ScreenshotSaver;
namespace stage {
class Node;
}  // namespace stage

class KeyMoments : public FrameDriver {
  public:
    KeyMoments(ScreenshotSaver& saver, std::string folder);

    void beforeUpdate(int, float) override {}
    void afterUpdate(int frame, float dt) override;

    // Names of the shots saved so far, in order.
    const std::vector<std::string>& saved() const { return saved_; }

  private:
    // ofTreatment: a moment of the treatment now running, dropped if the child has left it (its
    // back button) by the time the shot is due, when the picture would show the waiting room.
    void plan(double at, const std::string& moment, bool ofTreatment = false);
    // Some node of the treatment (its back button aside) answers to touch for the first time.
    bool newToolsShown(DemoBase& game);

    ScreenshotSaver& saver_;
    std::string folder_;
    struct Due {
        double at;
        std::string name;
        bool ofTreatment = false;
        std::weak_ptr<const void> game;
    };
    std::vector<Due> due_;
    std::vector<std::string> saved_;
    // What was seen at the last look (weak: a new node may take a freed one's address).
    const void* scene_ = nullptr;
    std::weak_ptr<const void> patient_, vignette_, game_;
    std::vector<std::weak_ptr<stage::Node>> toolsSeen_;
    bool bubble_ = false, bubblePlanned_ = false, won_ = false, celebrating_ = false;
    int visit_ = 0, patientIndex_ = 0, tools_ = 0, titles_ = 0;
};
