// Figures over damaged or missing files: the figure is built empty (or without the pictures that
// did not load), says so once on the console and carries the missing-pieces mark; nothing throws.
#include <gtest/gtest.h>

#include <string>

#include "FigureFixture.hpp"
#include "app/elements/BonesEx.hpp"
#include "engine/armature/ArmatureParser.hpp"

namespace {

// Adds small armatures to the registry that the base fixture has already filled with "toy", so a
// test can refer to pieces that exist and to pieces that do not.
class BonesExMissingTest : public figure_test::FigureFixture {
  protected:
    // Registers one armature from its JSON body (bones and movements).
    void addArmature(const std::string& body) {
        // The body is spliced between the array brackets, so it must be a bare JSON object, or
        // several joined by commas.
        auto parsed = stage::parseArmatureFile(R"({"format": "pelu-armature", "version": 1, "sheets": [],
            "armatures": [)" + body + "]}");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        for (const auto& data : parsed.data->armatures)
            stage::ArmatureRegistry::instance().addArmatureData(data);
    }
};

TEST_F(BonesExMissingTest, AFigureWhosePiecesAreNotLoadedIsBuiltEmptyAndSaysSoOnce) {
    // The bone of "kite" displays an armature named "spinner", which is never registered.
    addArmature(
        R"({"name": "kite", "bones": [{"name": "toy", "displays": [{"type": "armature", "name": "spinner"}]}],
        "movements": [{"name": "fly", "length": 4}]})");
    // "cart" fails differently: its nested "toy" is registered, but has no movement called "roll".
    addArmature(
        R"({"name": "cart", "bones": [{"name": "wheel", "displays": [{"type": "armature", "name": "toy",
        "movement": "roll"}]}], "movements": []})");
    for (const char* name : {"never_loaded", "kite", "cart"}) {
        SCOPED_TRACE(name);
        // The capture spans both builds below, since the single-message check needs the second
        // figure to have had its chance to complain.
        testing::internal::CaptureStderr();
        BonesEx::Ptr figure;
        ASSERT_NO_THROW(figure = orv::armature(name));
        auto again = orv::armature(name);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(figure->isMissingPieces());
        EXPECT_TRUE(figure->getBones().empty()) << "the figure is left out";
        EXPECT_EQ(figure->getArmatureName(), name);
        EXPECT_FLOAT_EQ(figure->getScale(), 1);
        EXPECT_NE(said.find(std::string("armature \"") + name + "\""), std::string::npos) << said;
        // The first newline must also be the last character. On an empty capture both sides would
        // wrap to npos and match, so the name check above is what proves that something was said.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "said once for both figures: " << said;
        scene->addChild(figure);
        // "kite" does declare "fly", yet the play name stays empty because the whole figure was
        // left out.
        ASSERT_NO_THROW(figure->play("fly"));
        ASSERT_NO_THROW(figure->playWithIndex(0));
        EXPECT_EQ(figure->getPlayName(), "");
        EXPECT_FALSE(figure->addTouchNodeWithBoneName("toy"));
        figure->addTouchNode();
        frames(3);
    }
}

TEST_F(BonesExMissingTest, AFigureMissingAPictureIsDrawnWithoutItAndMarked) {
    // This empties a shared cache entry, but SetUp refills the cache for each test.
    stage::SpriteFrameCache::instance().removeSpriteFrameByName("toy_hand.png");
    auto toy = orv::armature("toy");
    EXPECT_EQ(toy->getBones().size(), 2u) << "the rest of the figure is there";
    EXPECT_TRUE(toy->isMissingPieces());
    stage::SpriteFrameCache::instance().addSpriteFrame(
        figure_test::flatFrame(20, 20, {220, 40, 60, 255}, "toy_hand.png"), "toy_hand.png");
    // The mark belongs to one built figure, so the check needs a new one made after the picture is
    // back.
    EXPECT_FALSE(orv::armature("toy")->isMissingPieces()) << "a whole figure carries no mark";
}

}  // namespace
