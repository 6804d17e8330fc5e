// A window drawn in software draws only where a frame changed. Over a whole visit played by the
// bot (the title, the waiting room, the vignette, a treatment, the transitions between them), every
// frame drawn that way must be, pixel for pixel, the frame drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/elements/MyApp.hpp"
#include "engine/core/Director.hpp"
#include "engine/render/Image.hpp"
#include "support/game/BotRunFixture.hpp"
#include "tools/CureGoal.hpp"

namespace {

class ChangesOnlyRun : public test::BotRunFixture {
  protected:
    void SetUp() override {
        BotRunFixture::SetUp();
        // A smaller output than the game's keeps the run short; the drawing is the same.
        renderer = stage::Renderer::createHeadless(568, 320);
        renderer->setDrawingChangesOnly(true);
        drawFrames();
        startRun(3, 3);
    }
};

TEST_F(ChangesOnlyRun, AFrameDrawnWhereItChangedIsTheFrameDrawnWhole) {
    CureGoal goal(1);
    int frames = 0, inParts = 0, unchanged = 0, wrong = 0;
    std::string firstWrong;
    const auto wholeOutput = [&](const std::vector<stage::PixelRect>& drawn) {
        return drawn.size() == 1 && drawn[0].w == renderer->getPixelWidth() &&
               drawn[0].h == renderer->getPixelHeight();
    };
    while (!goal.exitCode() && now() < 150) {
        play();
        goal.afterStep(now());
        stage::Scene* scene = stage::Director::instance().getRunningScene();
        if (!scene) continue;
        ++frames;
        const auto drawn = renderer->getLastFrameDrawnArea();
        if (drawn.empty())
            ++unchanged;
        else if (!wholeOutput(drawn))
            ++inParts;
        const stage::Image shown = renderer->readPixels();
        // Forgetting the frame shown makes the next one whole: the same frame, drawn again.
        renderer->setDrawingChangesOnly(true);
        renderer->drawScene(*scene);
        ASSERT_TRUE(wholeOutput(renderer->getLastFrameDrawnArea()));
        const stage::Image whole = renderer->readPixels();
        ASSERT_EQ(shown.byteSize(), whole.byteSize());
        if (!std::equal(shown.data(), shown.data() + shown.byteSize(), whole.data()) && wrong++ == 0)
            firstWrong = "first at " + std::to_string(now()) + " s, " + std::to_string(drawn.size()) +
                         " rectangles drawn";
    }
    ASSERT_EQ(goal.exitCode(), 0) << goal.reason();
    EXPECT_EQ(wrong, 0) << wrong << " of " << frames << " frames differ from the whole frame, " << firstWrong;
    // Most of a visit moves only in places: figures breathing over a still room.
    EXPECT_GT(inParts, frames / 2) << inParts << " of " << frames << " drawn in parts, " << unchanged
                                   << " not at all";
}

}  // namespace
