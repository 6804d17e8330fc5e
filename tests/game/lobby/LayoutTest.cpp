// The waiting room as it stands before the first patient walks in: where each piece is, how large,
// what it is drawn over, and which of them take taps.
#include <cmath>

#include "tests/game/lobby/LobbySupport.hpp"

namespace {

using lobby_test::LobbyFixture;
using Layout = LobbyFixture;

// Compares the freshly entered room with a table giving each piece's parent, depth, position and
// scale, then checks what the table can't hold: hidden bubbles, dark layers, invisible areas and
// which figures take taps. It reads the room without advancing the clock, since the arrival script
// moves the patient from the first second on.
struct Placed {
    const char* what;
    const stage::Node* node;
    const stage::Node* parent;
    int z;
    stage::Vec2 position;
    float scale;
};

}  // namespace

TEST_F(Layout, EveryPieceOfTheRoomStandsInItsPlaceAtItsScaleAndDepth) {
    SelScene& room = lobby();
    // The width follows the visible size while the height is fixed at 640, which is why pieces
    // near the right edge are given relative to W.
    const float W = 2 * cx();
    const float H = 640;
    // Doors and figures are children of the background, so their expected positions are in its
    // coordinates, not the room's. The parent is compared too, because the same numbers under
    // another parent would mean another place.
    const stage::Node* bg = room.bg.get();
    const std::vector<Placed> rows = {
        {"home button", room.homeBtn.get(), &room, 99, {0.06f * W, 0.91f * H}, 0.55f},
        {"background", bg, &room, 0, {cx(), cy()}, 1},
        {"ailment-list button", room.illnessTipBtn.get(), &room, 2, {W - 0.06f * W, 0.91f * H}, 0.55f},
        {"ailment panel", room.btn.get(), &room, 20, {0, 0}, 1},
        {"door", room.door.get(), bg, 0, {894 + 125, 454}, 1.01f},
        {"second door", room.door2.get(), bg, 0, {800 + 125, 200}, 1},
        {"figure 1", room.figures[0].get(), bg, 0, {390 + 125, 467}, 1},
        {"figure 2", room.figures[1].get(), bg, 0, {894 + 125, 460}, 0.9f},
        {"figure 3", room.figures[2].get(), bg, 0, {1040 + 125, 340}, 1},
        {"figure 4", room.figures[3].get(), bg, 0, {410 + 125, 320}, 1},
        {"ribbon 1", room.ribbon1.get(), &room, 110, {0, 0}, 1},
        {"ribbon 2", room.ribbon2.get(), &room, 110, {0, 0}, 1},
        {"the patient, waiting outside", room.illnessAnimal.get(), &room, 5, {W + 300, 390}, 0.6f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.node->getParent(), row.parent);
        EXPECT_EQ(row.node->getLocalZOrder(), row.z);
        // Positions such as 0.06f * W come from float arithmetic, so they are compared with a
        // small tolerance.
        EXPECT_NEAR(row.node->getPositionX(), row.position.x, 1e-3);
        EXPECT_NEAR(row.node->getPositionY(), row.position.y, 1e-3);
        // Armature figures may be mirrored by a negative x scale, so only the size is compared:
        // the patient's -0.6 passes for 0.6. Its direction is checked separately after the loop.
        if (auto* figure = dynamic_cast<const BonesEx*>(row.node))
            EXPECT_NEAR(std::fabs(figure->getScaleX()), row.scale, 1e-4) << "design scale";
        else
            EXPECT_NEAR(row.node->getScaleX(), row.scale, 1e-4);
    }
    EXPECT_LT(room.illnessAnimal->getScaleX(), 0) << "the patient faces left, into the room";

    // Pelu at his chair; his bubble and question mark above it, both hidden.
    EXPECT_EQ(room.pelu->getLocalZOrder(), 2);
    EXPECT_EQ(room.pelu->getPosition(), stage::Vec2(cx() - 150, cy() - 120));
    EXPECT_FLOAT_EQ(room.pelu->getScale(), 0.58f);
    EXPECT_EQ(room.peluTip->getLocalZOrder(), 2);
    EXPECT_EQ(room.peluTip->bg->getPosition(), stage::Vec2(cx() - 230, cy() - 20));
    // The bubble and the question mark share one position and are told apart only by which of them
    // is shown.
    EXPECT_EQ(room.peluTip->quesMark->getPosition(), stage::Vec2(cx() - 230, cy() - 20));
    EXPECT_FALSE(room.peluTip->bg->isVisible());
    EXPECT_FALSE(room.peluTip->quesMark->isVisible());

    // The vignette's layers darken everything from z 3 down; the protected areas are invisible.
    EXPECT_EQ(room.layerTipAnimal->getLocalZOrder(), 3);
    EXPECT_EQ(room.layerTipAnimal->getContentSize(), stage::Size(W, H));
    // This layer covers the whole stage, so it must be both hidden and closed to touch while no
    // vignette is playing.
    EXPECT_FALSE(room.layerTipAnimal->isVisible());
    EXPECT_FALSE(room.layerTipAnimal->isTouchEnabled());
    EXPECT_EQ(room.colorLayer->getLocalZOrder(), 3);
    EXPECT_FALSE(room.colorLayer->isVisible());
    // Starts at 0 so that the first dimming can fade in from nothing.
    EXPECT_EQ(room.colorLayer->getOpacity(), 0);
    struct Area {
        const stage::LayerColor* layer;
        stage::Rect rect;
    };
    // The rectangles are measured from the stage's centre: with cy() at 320, the first reaches
    // from y 220 to 540 and the second from 40 to 280.
    for (Area area : {Area{room.tipActionArea.get(), {cx() - 270, cy() - 100, 480, 320}},
                      Area{room.tipIllnessArea.get(), {cx() + 120, cy() - 280, 150, 240}}}) {
        // Above the panel at 20 and below the home button at 99.
        EXPECT_EQ(area.layer->getLocalZOrder(), 25);
        EXPECT_EQ(area.layer->getBoundingBox(), area.rect);
        EXPECT_EQ(area.layer->getOpacity(), 0) << "invisible";
    }

    // Only the doorway figure and the plant react; the plant lets the tap through.
    EXPECT_TRUE(room.illnessTipBtn->isTouchEnabled());
    EXPECT_EQ(room.figures[1]->touchAreas.size(), 1u);
    EXPECT_NE(room.figures[1]->touchAreas[0], room.figures[1]->getTouchNode()) << "one bone, not the whole";
    // The other three figures offer their whole node as the touch area.
    for (std::size_t i : {0u, 2u, 3u})
        EXPECT_EQ(room.figures[i]->touchAreas.at(0), room.figures[i]->getTouchNode());
    // Figures 1 and 3 have a touch area but an empty touch entry in their configuration, so a tap
    // on them has no reaction to look up.
    EXPECT_TRUE(room.figures[0]->getConfig().touch.empty());
    EXPECT_TRUE(room.figures[2]->getConfig().touch.empty());
    EXPECT_FALSE(room.figures[3]->touchAreas[0]->isTouchSwallowEnabled());
    EXPECT_TRUE(room.figures[1]->touchAreas[0]->isTouchSwallowEnabled());
}
