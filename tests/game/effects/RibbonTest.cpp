/*
 * Checks a confetti effect that fills a rectangle with pieces, strips or stars, which then fall,
 * drift sideways and vanish. Ribbon::create() leaves the ribbon empty and genRibbon_() adds the
 * whole batch as children, so a case can inspect the pieces at once or step frames and follow
 * them. The pieces move and leave on their own, whatever happens to the ribbon's actions or
 * visibility. Cases that track them over time therefore use weak pointers or read the child list
 * afresh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "app/effects/Ribbon.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "game/wrapper/FigureFixture.hpp"

namespace {

// The lobby's celebration: 600 × 200 with its lower edge on the top of the screen.
const stage::Rect LOBBY_RECT{268, 640, 600, 200};

class RibbonTest : public figure_test::FigureFixture {
  protected:
    // 550 is the middle of the fall that the falling case measures, so its bounds of 475 and 625
    // depend on this number.
    Ribbon::Ptr addRibbon(int row, stage::Rect rect = LOBBY_RECT, double density = 0.6) {
        auto ribbon = Ribbon::create(row, rect, density, 550, 280);
        scene->addChild(ribbon, 110);
        return ribbon;
    }
};

TEST_F(RibbonTest, BatchSizeIsCellsTimesDensityRoundedDown) {
    struct Case {
        int row;
        stage::Rect rect;
        double density;
        std::size_t pieces;
    };
    // The counts fit square cells of 30 points for strips and 80 for stars, with each axis cut to
    // whole cells before the density applies: 600 / 30 = 20 and 200 / 30 = 6.67, so 20 × 6 = 120
    // cells and 120 × 0.6 = 72 pieces.
    const Case cases[] = {
        {RIBBON_STRIPS, LOBBY_RECT, 0.6, 72},         // 20 × 6 × 0.6
        {RIBBON_STARS, LOBBY_RECT, 0.6, 8},           // 7 × 2 × 0.6 = 8.4
        {RIBBON_STARS, LOBBY_RECT, 1, 14},            //
        {RIBBON_STRIPS, {0, 0, 29.4f, 300}, 1, 0},    // narrower than a cell
        {RIBBON_STRIPS, {0, 0, 29.5f, 300}, 1, 10},   // a cell, once the half point counts
        {RIBBON_STARS, {0, 0, 600, 79}, 0.6, 0},      //
        {RIBBON_STRIPS, {0, 0, 300, 300}, 0.57, 57},  // 10 × 10 × 0.57, no 56.99…
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        auto ribbon = addRibbon(c.row, c.rect, c.density);
        EXPECT_EQ(ribbon->getChildrenCount(), 0u);
        ribbon->genRibbon_();
        EXPECT_EQ(ribbon->getChildrenCount(), c.pieces);
        ribbon->removeFromParent();
    }
}

TEST_F(RibbonTest, PiecesStartInsideTheRectWithTheRowsLook) {
    for (int row : {RIBBON_STRIPS, RIBBON_STARS}) {
        const RibbonConfig& config = getWidget_RibbonConfig(row);
        auto ribbon = addRibbon(row);
        ribbon->genRibbon_();
        // No frame has been stepped yet, so these are the positions and rotations the pieces were
        // created with.
        for (const auto& piece : ribbon->getChildren()) {
            EXPECT_TRUE(LOBBY_RECT.containsPoint(piece->getPosition()));
            EXPECT_FLOAT_EQ(piece->getScale(), config.scale);
            EXPECT_GE(piece->getRotation(), 1);
            EXPECT_LE(piece->getRotation(), 360);
            auto* wrapper = dynamic_cast<orv::SpriteWrapper*>(piece.get());
            ASSERT_NE(wrapper, nullptr);
            EXPECT_GT(wrapper->getContentSize().width, 0);  // a real picture of the row
        }
    }
    // An unknown row is refused by create() itself, before a batch is asked for.
    EXPECT_THROW(Ribbon::create(3, LOBBY_RECT, 0.6, 550, 280), stage::Error);
}

TEST_F(RibbonTest, StripsSpinAQuarterTurnEveryTenthToThreeTenthsOfASecond) {
    auto ribbon = addRibbon(RIBBON_STRIPS);
    ribbon->genRibbon_();
    // Weak pointers, so that the test does not keep pieces alive.
    std::vector<std::pair<std::weak_ptr<stage::Node>, float>> start;
    for (const auto& piece : ribbon->getChildren())
        start.push_back({piece, piece->getRotation()});
    frames(1);  // the spins mark their start
    for (auto& [piece, rotation] : start)
        rotation = piece.lock()->getRotation();
    // 0.6 s is a whole number of steps at each pace: 6 of 0.1 s, 3 of 0.2 s and 2 of 0.3 s, which
    // gives 540, 270 and 180 degrees.
    advance(0.6);
    std::map<int, int> turns;  // degrees in 0.6 s → pieces
    for (auto& [piece, rotation] : start)
        ++turns[static_cast<int>(std::lround(piece.lock()->getRotation() - rotation))];
    for (auto [degrees, count] : turns)
        EXPECT_TRUE(degrees == 540 || degrees == 270 || degrees == 180)
            << degrees << " degrees, " << count << " pieces";
    // Each of the three paces must turn up among the 72 strips.
    EXPECT_EQ(turns.size(), 3u);
}

TEST_F(RibbonTest, EveryPieceFallsAndVanishesWhenItsFallEnds) {
    auto strips = addRibbon(RIBBON_STRIPS);
    auto stars = addRibbon(RIBBON_STARS);
    strips->genRibbon_();
    stars->genRibbon_();
    // A piece cannot be asked for its position once it is gone, so last keeps the one from the
    // latest frame it was seen in.
    struct Track {
        std::weak_ptr<stage::Node> piece;
        stage::Vec2 start, last;
        bool gone = false;
    };
    std::vector<Track> tracks;
    for (const auto* ribbon : {strips.get(), stars.get()})
        for (const auto& piece : ribbon->getChildren())
            tracks.push_back({piece, piece->getPosition(), piece->getPosition()});
    // 72 strips and 8 stars, as in the batch size table.
    ASSERT_EQ(tracks.size(), 80u);

    // Stopping or hiding the ribbons does not stop their pieces.
    strips->stopAllActions();
    stars->setVisible(false);
    double start = now();
    double lastRemoval = 0;
    while (now() - start < 3.5) {
        frames(1);
        for (auto& t : tracks) {
            auto piece = t.piece.lock();
            if (t.gone) continue;
            // Either sign counts as gone: the piece is destroyed, or something still holds it but
            // it has left its ribbon.
            if (!piece || !piece->getParent()) {
                lastRemoval = now() - start;
                t.gone = true;
                continue;
            }
            t.last = piece->getPosition();
        }
    }
    EXPECT_EQ(strips->getChildrenCount() + stars->getChildrenCount(), 0u);
    // One frame of slack, because a removal is noticed only after the frame in which it happens.
    EXPECT_LE(lastRemoval, 2.72 + 1.0 / 60);
    for (const auto& t : tracks) {
        EXPECT_TRUE(t.gone);
        // Seen a frame before the end of the fall: down 550 ± 75, sideways ±100.
        float fell = t.start.y - t.last.y;
        // 475 is 550 - 75, and the 6 allows for the part of the fall after the last frame seen.
        // The upper bound, 550 + 75, needs no such allowance, as a late sample can only fall
        // short.
        EXPECT_GE(fell, 475 - 6);
        EXPECT_LE(fell, 625);
        EXPECT_LE(std::fabs(t.last.x - t.start.x), 100);
    }
}

TEST_F(RibbonTest, NoPieceWaitsAfterItsFall) {
    // A piece that lingered would sit still for at least a frame before going.
    auto ribbon = addRibbon(RIBBON_STRIPS);
    ribbon->genRibbon_();
    std::map<const stage::Node*, stage::Vec2> last;
    for (const auto& piece : ribbon->getChildren())
        last[piece.get()] = piece->getPosition();
    // Actions may spend their first frame marking their start, when a piece would seem to stand
    // still, so the comparison begins after it.
    frames(2);
    // At 60 frames a second this is about 3.3 s, beyond the longest fall of 2.72 s, so the ribbon
    // must be empty at the end.
    for (int i = 0; i < 200; ++i) {
        // Taken anew before every frame. Pieces that leave during the frame are absent from the
        // second loop, and their old entries do no harm because the pointers serve only as keys.
        for (const auto& piece : ribbon->getChildren())
            last[piece.get()] = piece->getPosition();
        frames(1);
        for (const auto& piece : ribbon->getChildren())
            EXPECT_NE(piece->getPosition(), last[piece.get()]) << "frame " << i;
    }
    EXPECT_EQ(ribbon->getChildrenCount(), 0u);
}

}  // namespace
