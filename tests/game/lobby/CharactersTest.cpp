// The lobby characters on their own: the patient's costumes and sounds, and the vignettes.
#include "app/characters/IllnessAnimal.hpp"
#include "app/characters/TipAnimal.hpp"
#include "app/config/CharacterConfig.hpp"
#include "engine/armature/Bone.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "tests/game/lobby/LobbySupport.hpp"

namespace {

using lobby_test::LobbyFixture;
using Characters = LobbyFixture;

const stage::Texture* headTexture(const IllnessAnimal& figure) {
    const stage::Bone* head = figure.getBone("head");
    return head && head->getDisplayFrame() ? head->getDisplayFrame()->getTexture().get() : nullptr;
}

}  // namespace

TEST_F(Characters, EachPatientWearsTheCostumeItWasBuiltWith) {
    auto monkey = IllnessAnimal::create(1);
    const stage::Texture* monkeyCostume = headTexture(*monkey);
    auto bear = IllnessAnimal::create(3);
    auto giraffe = IllnessAnimal::create(4);
    ASSERT_NE(monkeyCostume, nullptr);
    EXPECT_NE(headTexture(*bear), monkeyCostume);
    EXPECT_NE(headTexture(*giraffe), headTexture(*bear));
    EXPECT_EQ(headTexture(*monkey), monkeyCostume) << "a figure already built keeps its costume";
    EXPECT_EQ(bear->getPosition(), IllnessAnimal::entryPosition());
    EXPECT_FLOAT_EQ(bear->getScaleX(), -IllnessAnimal::SCALE) << "mirrored, at design scale 0.6";
    EXPECT_EQ(bear->getPlayName(), lobby::PATIENT_IDLE);
}

TEST_F(Characters, FootstepsComeOneSecondIntoTheWalkWithTheSadSoundOfPatientsTwoAndThree) {
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE("patient " + std::to_string(k));
        auto walker = IllnessAnimal::create(k);
        lobby().addChild(walker);
        restartClock();
        walker->walking();
        advanceTo(1.0 - EPS);
        EXPECT_EQ(walker->sound, 0);
        advanceTo(1.0 + EPS);
        auto steps = effectStarts(lobby::FOOTSTEPS_SOUND);
        ASSERT_FALSE(steps.empty());
        EXPECT_NEAR(steps.back(), 1.0, EPS);
        const char* sad = lobby::skinConfig[static_cast<std::size_t>(k - 1)].sad;
        EXPECT_EQ(*sad != 0, k == 2 || k == 3);
        if (*sad) {
            auto sadStarts = effectStarts(sad);
            ASSERT_EQ(sadStarts.size(), 1u);
            EXPECT_NEAR(sadStarts[0], 1.0, EPS);
        }
        walker->stopWalkSound();
        EXPECT_FALSE(audio->isEffectPlaying(walker->sound));
        walker->removeFromParent();
    }
}

TEST_F(Characters, VignettesFadeInThenPlayTheirMovementsAndSounds) {
    auto stand = IllnessAnimal::create(1);
    stand->setPosition(IllnessAnimal::roomPosition());
    lobby().addChild(stand);
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE("vignette " + std::to_string(k));
        const auto& row = lobby::tipAnimalConfig[static_cast<std::size_t>(k - 1)];
        audio->clearLog();
        auto vignette = TipAnimal::create(k, *stand);
        lobby().addChild(vignette, 4);
        restartClock();
        BonesEx& animal = *vignette->getAnimal();
        EXPECT_EQ(animal.getPosition(), IllnessAnimal::roomPosition() + row.offset);
        EXPECT_FLOAT_EQ(animal.getScale(), 0.8f);
        advanceTo(TipAnimal::FADE_IN + EPS);
        EXPECT_EQ(animal.getOpacity(), 255);
        EXPECT_EQ(animal.getPlayName(), row.first);
        EXPECT_EQ(played(row.sound), *row.sound != 0);
        EXPECT_EQ(k == 6, *row.sound == 0) << "only vignette 6 is silent";
        bool second = advanceUntil([&] { return animal.getPlayName() != row.first; }, 8);
        EXPECT_EQ(second, *row.second != 0);
        if (second) {
            EXPECT_EQ(animal.getPlayName(), row.second);
        }
        vignette->stopSoundAnimal();
        vignette->delRes();
        EXPECT_EQ(vignette->getAnimal(), nullptr);
        vignette->removeFromParent();
    }
}
