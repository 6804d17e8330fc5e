// The lobby characters on their own: the patient's costumes and sounds, and the vignettes.
#include <string>
#include <vector>

#include "app/characters/Btn.hpp"
#include "app/characters/IllnessAnimal.hpp"
#include "app/characters/PeluTip.hpp"
#include "app/characters/TipAnimal.hpp"
#include "app/config/CharacterConfig.hpp"
#include "app/effects/HomeBtn.hpp"
#include "app/elements/Lobby.hpp"
#include "engine/armature/Bone.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "tests/game/lobby/LobbySupport.hpp"

namespace {

using lobby_test::LobbyFixture;
using Characters = LobbyFixture;

// Builds patients, vignettes, the list panel and the tip bubble directly, without playing through
// a visit, and checks their looks, sounds and callbacks. The figures join the fixture's lobby, and
// where timing matters the clock restarts afterwards, so the expected times count from that
// moment. Costumes are told apart by the texture pointer of the head bone's displayed frame, which
// is null when bone or frame is absent. The last test puts a recording lobby behind the panel and
// the bubble to show which lobby a tap reaches.
const stage::Texture* headTexture(const IllnessAnimal& figure) {
    const stage::Bone* head = figure.getBone("head");
    return head && head->getDisplayFrame() ? head->getDisplayFrame()->getTexture().get() : nullptr;
}

}  // namespace

TEST_F(Characters, EachPatientWearsTheCostumeItWasBuiltWith) {
    auto monkey = IllnessAnimal::create(1);
    const stage::Texture* monkeyCostume = headTexture(*monkey);
    // The monkey's texture is read before the other figures exist, so the later comparison can
    // show whether building them changed it.
    auto bear = IllnessAnimal::create(3);
    auto giraffe = IllnessAnimal::create(4);
    // A null here would let the inequality with the bear pass without any costume having been
    // compared.
    ASSERT_NE(monkeyCostume, nullptr);
    EXPECT_NE(headTexture(*bear), monkeyCostume);
    EXPECT_NE(headTexture(*giraffe), headTexture(*bear));
    EXPECT_EQ(headTexture(*monkey), monkeyCostume) << "a figure already built keeps its costume";
    EXPECT_EQ(bear->getPosition(), IllnessAnimal::entryPosition());
    EXPECT_FLOAT_EQ(bear->getScaleX(), -IllnessAnimal::SCALE) << "mirrored, at design scale 0.6";
    EXPECT_EQ(bear->getPlayName(), lobby::PATIENT_IDLE);
}

TEST_F(Characters, FootstepsComeOneSecondIntoTheWalkWithTheSadSoundOfPatientsTwoAndThree) {
    for (int k = 1; k <= lobby::PATIENT_COUNT; ++k) {
        SCOPED_TRACE("patient " + std::to_string(k));
        auto walker = IllnessAnimal::create(k);
        lobby().addChild(walker);
        // Restarted after the walker has joined the lobby and just before it walks, so 1.0 below
        // means one second of walking.
        restartClock();
        walker->walking();
        advanceTo(1.0 - EPS);
        EXPECT_EQ(walker->sound, 0);
        advanceTo(1.0 + EPS);
        auto steps = effectStarts(lobby::FOOTSTEPS_SOUND);
        ASSERT_FALSE(steps.empty());
        // Only the latest start is checked and the number of starts is left open, whereas the sad
        // sound below must have started exactly once.
        EXPECT_NEAR(steps.back(), 1.0, EPS);
        // Patients count from 1 and rows from 0, so patient 3 reads row 2. An empty string means
        // the patient has no sad sound.
        const char* sad = lobby::skinConfig[static_cast<std::size_t>(k - 1)].sad;
        EXPECT_EQ(*sad != 0, k == 2 || k == 3);
        if (*sad) {
            auto sadStarts = effectStarts(sad);
            ASSERT_EQ(sadStarts.size(), 1u);
            EXPECT_NEAR(sadStarts[0], 1.0, EPS);
        }
        // Called while the walker is still in the lobby, so the silence checked next cannot come
        // from its removal.
        walker->stopWalkSound();
        EXPECT_FALSE(audio->isEffectPlaying(walker->sound));
        walker->removeFromParent();
    }
}

TEST_F(Characters, VignettesFadeInThenPlayTheirMovementsAndSounds) {
    auto stand = IllnessAnimal::create(1);
    stand->setPosition(IllnessAnimal::roomPosition());
    lobby().addChild(stand);
    for (int k = 1; k <= lobby::PATIENT_COUNT; ++k) {
        SCOPED_TRACE("vignette " + std::to_string(k));
        const auto& row = lobby::tipAnimalConfig[static_cast<std::size_t>(k - 1)];
        // Cleared in each round so that a sound from an earlier vignette cannot satisfy played().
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
        // Checks both directions: a named sound must have been played, and a row with an empty
        // name must not count as played.
        EXPECT_EQ(played(row.sound), *row.sound != 0);
        EXPECT_EQ(k == 6, *row.sound == 0) << "only vignette 6 is silent";
        // A row without a second movement has to run through the whole limit of 8 with its first
        // movement still on.
        bool second = advanceUntil([&] { return animal.getPlayName() != row.first; }, 8);
        EXPECT_EQ(second, *row.second != 0);
        if (second) {
            EXPECT_EQ(animal.getPlayName(), row.second);
        }
        vignette->stopSoundAnimal();
        // The vignette gives up its animal here, so the reference bound above must not be used
        // from this point on.
        vignette->delRes();
        EXPECT_EQ(vignette->getAnimal(), nullptr);
        vignette->removeFromParent();
    }
}

namespace {

// A lobby that only writes down what is asked of it.
class RecordingLobby : public Lobby {
  public:
    // The panel receives a reference to a lobby still under construction: calls is declared last
    // and is constructed after it, so nothing may be recorded while Btn::create runs.
    RecordingLobby() : home(HomeBtn::create("StartScene")), panel(Btn::create(*this)) {}
    void setLevel(int lv) override { calls.push_back("setLevel " + std::to_string(lv)); }
    void setTouchNode() override { calls.push_back("setTouchNode"); }
    void beganDoctorCure(const std::string& name) override { calls.push_back("beganDoctorCure " + name); }
    HomeBtn* getHomeBtn() const override { return home.get(); }
    Btn* getBtn() const override { return panel.get(); }
    void happyIllnessAnimal() override { calls.push_back("happyIllnessAnimal"); }
    void delRes() override { calls.push_back("delRes"); }
    void addLevel() override { calls.push_back("addLevel"); }
    TreatmentGame* getCure() const override { return nullptr; }

    HomeBtn::Ptr home;
    Btn::Ptr panel;
    std::vector<std::string> calls;
};

}  // namespace

// The panel and the bubble call the lobby they were built for, not whichever lobby is showing.
TEST_F(Characters, ThePanelAndTheBubbleCallTheLobbyTheyWereBuiltFor) {
    RecordingLobby own;
    const int levelBefore = lobby().level;
    // The recorder's button and panel hang in the fixture's lobby so that taps can reach them,
    // while their callbacks go to own.
    lobby().addChild(own.home);
    lobby().addChild(own.panel, 30);
    own.panel->open();
    advance(1);
    tapNode(*own.panel->items[3]);
    advance(1);
    // The items count from 0 and the levels from 1, so items[3] asks for level 4.
    EXPECT_EQ(own.calls, std::vector<std::string>{"setLevel 4"});

    own.calls.clear();
    auto bubble = PeluTip::create(own, *lobby().pelu);
    lobby().addChild(bubble, 30);
    bubble->popoutTipAct(2);
    advance(1);
    tapNode(*bubble->tipSprite[1]);
    // The tap itself makes only this call and leaves both buttons showing; the treatment request
    // and the hiding of the buttons follow within the next second.
    EXPECT_EQ(own.calls, std::vector<std::string>{"setTouchNode"});
    ASSERT_TRUE(own.home->isVisible() && own.panel->isVisible());
    advance(1);
    EXPECT_EQ(own.calls, (std::vector<std::string>{"setTouchNode", "beganDoctorCure Eye"}));
    EXPECT_FALSE(own.home->isVisible());
    EXPECT_FALSE(own.panel->isVisible());
    EXPECT_EQ(lobby().level, levelBefore) << "the lobby on the stage was not asked";
    EXPECT_EQ(lobby().getCure(), nullptr);
}
