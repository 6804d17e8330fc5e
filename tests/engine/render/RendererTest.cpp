// Drawing order, blending, tint, opacity, flips, frames and screen fitting, checked on the pixels
// of the headless software renderer.
#include <SDL_image.h>

#include "DemoScene.hpp"
#include "RenderFixture.hpp"
#include "engine/core/Director.hpp"
#include "engine/render/LayerColor.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Sprite.hpp"

namespace {

// Probes in pixels of an output (y up from its bottom row).
void expectPixelsOf(const stage::Image& px, std::initializer_list<test::PixelProbe> probes) {
    // Image rows count from the top, so probe y = 5 in a 640-row picture reads row 634. The
    // picture is a parameter because the fixture's own expectPixels() looks at its shot member,
    // and some tests here read frames from a second renderer.
    for (const auto& p : probes)
        EXPECT_TRUE(test::near(px.getPixel(static_cast<int>(p.x), px.getHeight() - 1 - static_cast<int>(p.y)),
                               p.want))
            << p.what;
}

using stage::BlendMode;
using stage::Color4B;
using stage::Sprite;
using test::near;
using test::solidTexture;

// The tests build on the fixture's scene and headless renderer: they fill the scene, run a frame,
// then compare pixels chosen where the expected colour can be worked out by hand.
class RendererTest : public test::RenderFixture {
  protected:
    // Puts a solid square into the scene centred on (x, y): size 100 at (150, 150) covers 100..200
    // both ways. The returned sprite can still be given a blend, tint or opacity, since nothing is
    // drawn until a frame runs.
    Sprite::Ptr add(Color4B c, float x, float y, int z = 0, float size = 100) {
        auto s = Sprite::createWithTexture(solidTexture(static_cast<int>(size), static_cast<int>(size), c));
        s->setPosition(x, y);
        scene->addChild(s, z);
        return s;
    }
};

// One frame holds several separate groups of overlapping squares, spaced so that no group disturbs
// another's probes. The grey 20 backdrop makes additive and faded results differ from what plain
// black would give.
TEST_F(RendererTest, OrderBlendingTintAndOpacityGiveTheExpectedColours) {
    scene->addChild(stage::LayerColor::create({20, 20, 20, 255}));
    // z order beats arrival order: yellow (z 2) is added before blue (z 1) and still lies on top.
    add({255, 0, 0, 255}, 150, 150);
    // The three squares step diagonally: red covers 100..200, blue 150..250, yellow 200..300. So
    // 175 lies in red and blue, and 225 in blue and yellow, which tests one z decision at a time.
    add({255, 255, 0, 255}, 250, 250, 2);
    add({0, 0, 255, 255}, 200, 200, 1);
    // Equal z: the later arrival is on top.
    add({0, 255, 0, 255}, 500, 150);
    // Covers 500..600 while the green one covers 450..550, so 525 is shared and 460 is green
    // alone.
    add({255, 0, 255, 255}, 550, 150);
    // Half opacity over red.
    add({255, 0, 0, 255}, 750, 150);
    // Green becomes 255·128/255 = 128 and the red beneath keeps 255·127/255 = 127.
    add({0, 255, 0, 255}, 800, 150)->setOpacity(128);
    // Additive over dark red and over the background.
    add({100, 0, 0, 255}, 750, 400);
    // Channels add up: (100, 0, 0) + (0, 0, 200) gives (100, 0, 200) where the two overlap at x
    // 750..800, and blue 20 + 200 = 220 over the backdrop.
    add({0, 0, 200, 255}, 800, 400)->setBlendMode(BlendMode::ADDITIVE);
    // Tint of a white picture.
    add({255, 255, 255, 255}, 1000, 150)->setColor({255, 128, 0});
    // Opacity cascading from a parent.
    auto parent = stage::Node::create();
    // The child's own opacity is left alone, so any fading comes from the parent's 128: red is
    // (255·128 + 20·127)/255 ≈ 137, green and blue are 20·127/255 ≈ 10.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    scene->addChild(parent);
    auto child = Sprite::createWithTexture(solidTexture(60, 60, {255, 0, 0, 255}));
    child->setPosition(1000, 400);
    parent->addChild(child);
    // Replace writes the source as it is, alpha included.
    add({0, 0, 0, 0}, 500, 450)->setBlendMode(BlendMode::REPLACE);
    // Plain colour fills keep their blend too.
    auto addLayer = [&](Color4B c, float x, float y, BlendMode blend) {
        // Unlike the sprites, these fills are placed by their lower-left corner: (300, 500) with
        // size 40 covers 300..340 by 500..540, hence the probe at (310, 510).
        auto layer = stage::LayerColor::create(c, 40, 40);
        layer->setPosition(x, y);
        layer->setBlendMode(blend);
        scene->addChild(layer);
    };
    // The source is scaled by its alpha before it is added: 100·128/255 ≈ 50 blue on top of the
    // red 100. The probe at x 740 stays left of the additive sprite, which starts at 750.
    addLayer({0, 0, 100, 128}, 730, 380, BlendMode::ADDITIVE);  // over the dark red sprite
    // With alpha 0 an ordinary blend would leave no trace of this green. Finding (0, 200, 0, 0) in
    // the frame shows that colour and alpha were both written unchanged.
    addLayer({0, 200, 0, 0}, 300, 500, BlendMode::REPLACE);
    drawFrame();

    expectPixels({
        {"red alone", 110, 110, {255, 0, 0, 255}},
        {"blue (z 1) over red", 175, 175, {0, 0, 255, 255}},
        {"yellow (z 2) over blue", 225, 225, {255, 255, 0, 255}},
        {"background", 50, 50, {20, 20, 20, 255}},
        {"later arrival on top", 525, 150, {255, 0, 255, 255}},
        {"earlier arrival where alone", 460, 150, {0, 255, 0, 255}},
        {"half green over red", 775, 150, {127, 128, 0, 255}},
        {"additive over dark red", 775, 400, {100, 0, 200, 255}},
        {"additive over background", 830, 400, {20, 20, 220, 255}},
        {"tinted white", 1000, 150, {255, 128, 0, 255}},
        {"cascaded opacity", 1000, 400, {137, 10, 10, 255}},
        {"replace with transparent", 500, 450, {0, 0, 0, 0}},
        {"additive fill over dark red", 740, 390, {100, 0, 50, 255}},
        {"replace fill", 310, 510, {0, 200, 0, 0}},
    });
}

// A batch goes on for as long as consecutive draws share both texture and blend mode; a change of
// either starts a new one.
TEST_F(RendererTest, BatchesFollowRunsOfTextureAndBlend) {
    auto shared = solidTexture(8, 8, {255, 255, 255, 255});
    auto make = [&](BlendMode blend) {
        auto s = Sprite::createWithTexture(shared);
        s->setBlendMode(blend);
        s->setPosition(100, 100);
        scene->addChild(s);
    };
    for (int i = 0; i < 10; ++i)
        make(BlendMode::NORMAL);
    drawFrame();
    // Ten quads of two triangles each, all with the same texture and blend: one batch, 20
    // triangles.
    EXPECT_EQ(renderer->getLastFrameBatches(), 1);
    EXPECT_EQ(renderer->getLastFrameTriangles(), 20);

    // Equal z keeps arrival order, so the frame now runs ten normal, one additive, one normal,
    // then one with another texture: four runs. The second normal run can't join the first without
    // being drawn ahead of the additive sprite.
    make(BlendMode::ADDITIVE);
    make(BlendMode::NORMAL);
    auto other = Sprite::createWithTexture(solidTexture(8, 8, {255, 0, 0, 255}));
    scene->addChild(other);
    drawFrame();
    EXPECT_EQ(renderer->getLastFrameBatches(), 4);
}

// The four sprites share one texture and blend, so they land in one batch, and they alternate
// between upright and turned. A tint or opacity left over from one kind of quad would show in the
// next.
TEST_F(RendererTest, UprightAndTurnedQuadsOfOneBatchKeepTheirOwnColours) {
    // SDL's software renderer draws upright quads as rectangles with the texture's colour
    // modulation and turned ones as triangles: neither may leak into the other.
    auto white = solidTexture(40, 40, {255, 255, 255, 255});
    auto make = [&](float x, float y, float rotation, stage::Color3B color, std::uint8_t opacity) {
        auto s = Sprite::createWithTexture(white);
        s->setPosition(x, y);
        s->setRotation(rotation);
        s->setColor(color);
        s->setOpacity(opacity);
        scene->addChild(s);
    };
    // Over the black background the opacity alone decides the result: 255·128/255 = 128 red.
    make(100, 100, 0, {255, 0, 0}, 128);
    // Half the diagonal of a 40-point square is about 28.3, so the probe 26 points above the
    // centre is inside the turned square, though an upright one would end at 20.
    make(300, 300, 45, {255, 255, 255}, 255);
    make(500, 500, 0, {0, 255, 0}, 255);
    make(700, 300, 30, {0, 0, 255}, 128);
    drawFrame();
    EXPECT_EQ(renderer->getLastFrameBatches(), 1);
    EXPECT_TRUE(near(at(100, 100), {128, 0, 0, 255}));
    EXPECT_TRUE(near(at(300, 300), {255, 255, 255, 255}));
    EXPECT_TRUE(near(at(300, 326), {255, 255, 255, 255}));  // a corner turned up past the upright edge
    EXPECT_TRUE(near(at(500, 500), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(700, 300), {0, 0, 128, 255}));
}

// Each sprite breaks or keeps one condition for plain copying: scale, rotation, opacity, tint, or
// transparency in the picture itself. The red backdrop shows through wherever a copy was made that
// should have been a blend.
TEST_F(RendererTest, AnOpaquePictureCopiedInsteadOfBlendedLooksTheSame) {
    // Opaque pictures drawn plainly are copied, not blended: the scaled, turned, faded, tinted and
    // half-transparent cases must still show what blending would.
    scene->addChild(stage::LayerColor::create({200, 0, 0, 255}));
    auto green = solidTexture(100, 100, {0, 200, 0, 255});
    // Starts opaque, then rows 0..49 get alpha 0. Row 0 is the top, so the upper half is clear
    // (probe y 320) and the lower half stays opaque (probe y 280). The clear texels keep their
    // green, which a copy would reveal.
    stage::Image halfImage(100, 100, {0, 200, 0, 255});
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            halfImage.setPixel(x, y, {0, 200, 0, 0});
    auto half = stage::Texture::createWithImage(halfImage, "(half)");
    auto make = [&](const stage::Texture::Ptr& t, float x, float y, float scale, float turn,
                    std::uint8_t opacity, stage::Color3B tint) {
        auto s = Sprite::createWithTexture(t);
        s->setPosition(x, y);
        s->setScale(scale);
        s->setRotation(turn);
        s->setOpacity(opacity);
        s->setColor(tint);
        scene->addChild(s);
    };
    // 100 points at 0.75 are 75, so the square reaches 37.5 from its centre and the probe 40 above
    // it must be red.
    make(green, 100, 100, 0.75f, 0, 255, {255, 255, 255});
    // Turned by 45° the square is a diamond reaching about 70.7 along each axis. The point (+60,
    // +60) is inside its bounding box but outside the diamond, as 60 + 60 exceeds 70.7.
    make(green, 300, 300, 1, 45, 255, {255, 255, 255});
    // Green 200·128/255 ≈ 100 over red 200·127/255 ≈ 100.
    make(green, 500, 100, 1, 0, 128, {255, 255, 255});
    // Full opacity with a grey tint: 200·128/255 ≈ 100 green, and no red from beneath.
    make(green, 700, 100, 1, 0, 255, {128, 128, 128});
    make(half, 900, 300, 1, 0, 255, {255, 255, 255});
    drawFrame();
    expectPixels({
        {"scaled, inside", 100, 100, {0, 200, 0, 255}},
        {"scaled, just outside", 100, 140, {200, 0, 0, 255}},
        {"turned, centre", 300, 300, {0, 200, 0, 255}},
        {"turned, the corner its bounding box leaves out", 300 + 60, 300 + 60, {200, 0, 0, 255}},
        {"faded", 500, 100, {100, 100, 0, 255}},
        {"tinted", 700, 100, {0, 100, 0, 255}},
        {"half-transparent picture, opaque half", 900, 280, {0, 200, 0, 255}},
        {"half-transparent picture, clear half", 900, 320, {200, 0, 0, 255}},
    });
}

// When an opaque picture covers the whole frame, whatever was queued before it can be skipped. The
// test checks both the pixels and the batch count, then fades the picture to see that the skipping
// stops.
TEST_F(RendererTest, AFullScreenOpaquePictureCoversEveryPixelAndHidesWhatLiesBeneath) {
    // The game's backgrounds: 1849 × 853 pictures drawn at 0.75, 639.75 points high, centred.
    scene->addChild(stage::LayerColor::create({200, 0, 0, 255}));
    auto below = add({0, 200, 0, 255}, 300, 300);
    auto bg = Sprite::createWithTexture(solidTexture(1849, 853, {0, 0, 200, 255}));
    // Centred at 320, a height of 639.75 spans 0.125 to 639.875. The outer rows are not covered
    // edge to edge, but their pixel centres at 0.5 and 639.5 are, so the picture still counts as
    // covering the screen.
    bg->setPosition(568, 320);
    bg->setScale(0.75f);
    scene->addChild(bg);
    drawFrame();
    drawFrame();  // the picture is known to be opaque once it has been uploaded
    expectPixels({{"bottom row", 568, 0, {0, 0, 200, 255}},
                  {"top row", 568, 639, {0, 0, 200, 255}},
                  {"lower-left corner", 0, 0, {0, 0, 200, 255}},
                  {"upper-right corner", 1135, 639, {0, 0, 200, 255}},
                  {"over the sprite beneath", 300, 300, {0, 0, 200, 255}}});
    EXPECT_EQ(renderer->getLastFrameBatches(), 1) << "what lies beneath is not drawn at all";
    // Faded, it shows what lies beneath.
    bg->setOpacity(128);
    drawFrame();
    // Backdrop, green sprite and faded picture are now drawn as three batches. The picture adds
    // 200·128/255 ≈ 100 blue and leaves about 100 of the red or green beneath.
    EXPECT_EQ(renderer->getLastFrameBatches(), 3);
    expectPixels({{"faded over the red", 568, 0, {100, 0, 100, 255}},
                  {"faded over the sprite", 300, 300, {0, 100, 100, 255}}});
}

// The expected colours are computed by over() and the probe positions by each sprite's own world
// transform, so one loop handles every case without hand-worked coordinates.
TEST_F(RendererTest, FadedTintedTurnedPicturesBlendOverWhatLiesBeneath) {
    // Turned, skewed and half-off-screen pictures, faded and tinted: each quadrant shows its colour
    // tinted and blended over the backdrop, and nothing spills past the picture.
    scene->addChild(stage::LayerColor::create({40, 80, 120, 255}));
    stage::Image img(40, 40);
    // Indexed [row][column] with the top row first, so [0][1] is the blue top-right quarter. Four
    // different colours make a wrong turn or mirroring visible.
    const Color4B quadrant[2][2] = {{{255, 0, 0, 255}, {0, 0, 255, 255}},
                                    {{0, 255, 0, 255}, {255, 255, 255, 255}}};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            img.setPixel(x, y, quadrant[y / 20][x / 20]);
    auto texture = stage::Texture::createWithImage(img);
    // The sprite sits at its parent's origin, so x and y place its centre on the screen.
    // parentScaleX stretches the already turned sprite sideways, which is what skews it when the
    // rotation is not a multiple of 90°.
    struct Case {
        float x, y, rotation, parentScaleX;
        std::uint8_t opacity;
    };
    // The last two: a skewed parallelogram (turned inside a stretched parent), and one past the
    // screen's left edge.
    const Case cases[] = {
        {200, 200, 30, 1, 128}, {500, 200, 200, 1, 255}, {800, 300, 40, 2.5f, 90}, {5, 400, 70, 1, 200}};
    const stage::Color3B tint{255, 128, 200};
    std::vector<Sprite::Ptr> sprites;
    for (const auto& c : cases) {
        auto parent = stage::Node::create();
        parent->setPosition(c.x, c.y);
        parent->setScale(c.parentScaleX, 1);
        auto s = Sprite::createWithTexture(texture);
        s->setScale(2);
        s->setRotation(c.rotation);
        s->setOpacity(c.opacity);
        s->setColor(tint);
        parent->addChild(s);
        scene->addChild(parent);
        // Kept in the order of cases, because the checking loop uses one index for both.
        sprites.push_back(s);
    }
    drawFrame();
    // Integer model of tint first, then source-over. White at opacity 128 over the backdrop's red
    // 40 gives (255·255/255·128 + 40·127)/255 = 147. Alpha is a constant 255 because the backdrop
    // is opaque.
    auto over = [&](Color4B texel, std::uint8_t a) {
        auto mix = [&](int src, int t, int dst) { return (src * t / 255 * a + dst * (255 - a)) / 255; };
        return Color4B{static_cast<std::uint8_t>(mix(texel.r, tint.r, 40)),
                       static_cast<std::uint8_t>(mix(texel.g, tint.g, 80)),
                       static_cast<std::uint8_t>(mix(texel.b, tint.b, 120)), 255};
    };
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        auto toWorld = sprites[i]->getNodeToWorldTransform();
        for (int qy = 0; qy < 2; ++qy)
            for (int qx = 0; qx < 2; ++qx) {
                // Quarter centres in the picture's unscaled 40 × 40 space: 10 and 30 on each axis.
                // The transform brings in the sprite's scale of 2, its rotation, and the parent's
                // stretch and position.
                stage::Vec2 p = toWorld.apply(stage::Vec2(10.0f + 20 * qx, 10.0f + 20 * qy));
                if (p.x < 2) continue;  // off the screen
                // Node space is y up and the picture's first row is its top.
                EXPECT_TRUE(near(at(p.x, p.y), over(quadrant[1 - qy][qx], cases[i].opacity)))
                    << "case " << i << " quadrant " << qx << "," << qy;
            }
        // Just past the picture's corners and edges: the backdrop untouched.
        for (stage::Vec2 local :
             {stage::Vec2(-3, 20), stage::Vec2(43, 20), stage::Vec2(20, -3), stage::Vec2(20, 43)}) {
            // 3 units outside the picture are at least 6 points on screen after the scale of 2,
            // far enough from the edge for rounding not to matter.
            stage::Vec2 p = toWorld.apply(local);
            // The case centred at x 5 has points left of the screen, which have no pixel to read;
            // the margin of 2 also keeps clear of the border.
            if (p.x < 2) continue;
            EXPECT_TRUE(near(at(p.x, p.y), {40, 80, 120, 255}))
                << "case " << i << " outside at " << local.x << "," << local.y;
        }
    }
}

// Most checks here are relative, comparing screen with canvas. A mistake shared by both would pass
// them, so a few fixed colours are checked as well.
TEST_F(RendererTest, TurnedAndMirroredSpritesMatchTheCpuCanvas) {
    // The screen (SDL) and a render texture (our own rasteriser) must agree on where each part of a
    // turned, flipped or mirrored picture lands.
    stage::Image img(40, 40);
    const Color4B quadrant[2][2] = {{{255, 0, 0, 255}, {0, 0, 255, 255}},
                                    {{0, 255, 0, 255}, {255, 255, 0, 255}}};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            img.setPixel(x, y, quadrant[y / 20][x / 20]);
    auto texture = stage::Texture::createWithImage(img);
    struct Case {
        float rotation, scaleX, scaleY;
        bool flipX, flipY;
    };
    // Flips and negative scales are mixed with rotations because the order in which mirroring and
    // turning are applied changes where a quarter ends up.
    const Case cases[] = {{90, 1, 1, false, false},  {30, 1, 1, false, false},
                          {200, 1, 1, true, false},  {45, -1, 1, false, false},
                          {120, 1, -1, false, true}, {300, 1.5f, 1.5f, true, true}};
    // Sprites are placed at (100, 100) in both targets, so the canvas matches the screen's
    // lower-left 200 × 200 pixels. Even the largest case, 60 points wide, reaches only about 42
    // from its centre and fits.
    auto canvas = stage::RenderTexture::create(200, 200);
    for (const auto& c : cases) {
        scene->removeAllChildren();
        auto s = Sprite::createWithTexture(texture);
        s->setPosition(100, 100);
        s->setRotation(c.rotation);
        s->setScale(c.scaleX, c.scaleY);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        scene->addChild(s);
        drawFrame();
        // The canvas keeps its pixels between stamps, so without clearing, the previous case would
        // remain around and under this one.
        canvas->clear();
        canvas->stamp(*s);
        // The compared points are quarter centres, well inside the picture. Outside it the two
        // targets differ by design: the cleared canvas has alpha 0, the screen opaque black.
        auto toWorld = s->getNodeToParentTransform();
        for (stage::Vec2 local :
             {stage::Vec2(10, 30), stage::Vec2(30, 30), stage::Vec2(10, 10), stage::Vec2(30, 10)}) {
            stage::Vec2 p = toWorld.apply(local);
            // The canvas is 200 rows high with row 0 on top, so design y becomes row 199 − y.
            Color4B cpu = canvas->getImage().getPixel(static_cast<int>(p.x), 199 - static_cast<int>(p.y));
            EXPECT_TRUE(near(at(p.x, p.y), cpu))
                << "rotation " << c.rotation << " at " << local.x << "," << local.y;
        }
    }
    // Triangles submitted bottom-left first (the particles' layout), upright and turned.
    struct Quad : stage::Node {
        stage::Texture::Ptr texture;
        float turn = 0;
        void draw(stage::Renderer& r, const stage::AffineTransform& toWorld) override {
            // Turns the quad about its own centre first, then places it in the world. The checks
            // below build their transform in the same order to find the same points.
            auto t = concat(stage::AffineTransform::rotation(turn), toWorld);
            // Positions are y up while texture v grows downwards, so the bottom vertices carry v =
            // 1 and the top ones v = 0.
            stage::Vertex v[4] = {{t.apply({-20, -20}), {0, 1}, {255, 255, 255, 255}},
                                  {t.apply({20, -20}), {1, 1}, {255, 255, 255, 255}},
                                  {t.apply({20, 20}), {1, 0}, {255, 255, 255, 255}},
                                  {t.apply({-20, 20}), {0, 0}, {255, 255, 255, 255}}};
            // Two triangles sharing the diagonal from bottom left (0) to top right (2).
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            r.drawTriangles(texture.get(), v, 4, idx, 6, BlendMode::NORMAL);
        }
    };
    // 0 gives an upright quad and 70 a turned one, so both ways of drawing triangles are compared
    // with the canvas.
    for (float turn : {0.0f, 70.0f}) {
        scene->removeAllChildren();
        auto q = std::make_shared<Quad>();
        q->texture = texture;
        q->turn = turn;
        q->setPosition(100, 100);
        scene->addChild(q);
        drawFrame();
        canvas->clear();
        canvas->stamp(*q);
        auto t = concat(stage::AffineTransform::rotation(turn), q->getNodeToParentTransform());
        for (stage::Vec2 local :
             {stage::Vec2(-10, 10), stage::Vec2(10, 10), stage::Vec2(-10, -10), stage::Vec2(10, -10)}) {
            stage::Vec2 p = t.apply(local);
            Color4B cpu = canvas->getImage().getPixel(static_cast<int>(p.x), 199 - static_cast<int>(p.y));
            EXPECT_TRUE(near(at(p.x, p.y), cpu)) << "triangles turned " << turn;
            // Upright, the quarter at (−10, 10) is the picture's top left and must be red. This
            // pins the orientation itself, not just the agreement of the two targets.
            if (turn == 0 && local.x < 0 && local.y > 0) {
                EXPECT_TRUE(near(cpu, {255, 0, 0, 255}));
            }
        }
    }

    // Turned a quarter clockwise, the top-left (red) quarter is at the top right.
    scene->removeAllChildren();
    auto s = Sprite::createWithTexture(texture);
    s->setPosition(100, 100);
    s->setRotation(90);
    scene->addChild(s);
    drawFrame();
    // The picture covers 80..120, so (110, 110) is its upper-right quarter. The same turn carries
    // the green bottom-left quarter to the upper left.
    EXPECT_TRUE(near(at(110, 110), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(90, 110), {0, 255, 0, 255}));
}

TEST_F(RendererTest, FlipsMirrorThePicture) {
    // Quadrants of 2 × 2 texels (SDL's software renderer mis-samples 1-texel pictures blown up).
    stage::Image img(4, 4);
    const Color4B quadrant[2][2] = {{{255, 0, 0, 255}, {0, 0, 255, 255}},       // top: red, blue
                                    {{0, 255, 0, 255}, {255, 255, 255, 255}}};  // bottom: green, white
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            img.setPixel(x, y, quadrant[y / 2][x / 2]);
    auto texture = stage::Texture::createWithImage(img);
    struct Case {
        bool fx, fy;
        Color4B topLeft;
    };
    // topLeft is the colour that ends up in the upper-left corner: flipping X brings the blue from
    // the right, flipping Y the green from below, and both together the white from the opposite
    // corner.
    const Case cases[] = {{false, false, {255, 0, 0, 255}},
                          {true, false, {0, 0, 255, 255}},
                          {false, true, {0, 255, 0, 255}},
                          {true, true, {255, 255, 255, 255}}};
    auto s = Sprite::createWithTexture(texture);
    s->setScale(25);
    s->setPosition(300, 300);  // covers 250..350
    scene->addChild(s);
    for (const auto& c : cases) {
        // Both flags are set for each case, so one sprite can be reused without carrying a flip
        // over from the case before.
        s->setFlippedX(c.fx);
        s->setFlippedY(c.fy);
        drawFrame();
        EXPECT_TRUE(near(at(260, 340), c.topLeft)) << c.fx << c.fy;
    }
}

TEST_F(RendererTest, AFrameIsDrawnInsideItsSourceSizeShiftedByItsOffset) {
    auto texture = solidTexture(40, 20, {255, 0, 0, 255});
    // The 20 × 20 piece is centred in the 40 × 40 source size and then shifted, with y up: left
    // edge (40 − 20)/2 + 5 = 15, bottom edge (40 − 20)/2 − 5 = 5.
    auto frame = stage::SpriteFrame::create(texture, {0, 0, 20, 20}, {40, 40}, {5, -5}, "f");
    auto s = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(s->getContentSize(), stage::Size(40, 40));
    // With the anchor in the corner, the content rectangle starts exactly at (300, 400), so a
    // probe is that point plus an offset inside the rectangle.
    s->setAnchorPoint({0, 0});
    s->setPosition(300, 400);
    scene->addChild(s);
    drawFrame();
    // The 20 × 20 pixels sit at (15, 5)–(35, 25) inside the 40 × 40 content rectangle.
    EXPECT_TRUE(near(at(316, 406), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(334, 424), {255, 0, 0, 255}));
    // 13 is left of the piece's edge at 15, and 27 in the next check is above its top at 25. Both
    // are inside the content rectangle but must stay empty.
    EXPECT_TRUE(near(at(313, 406), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(316, 427), {0, 0, 0, 255}));
}

TEST_F(RendererTest, SixHundredFortyPointsFillThePixelHeightOfAnyFrame) {
    auto& director = stage::Director::instance();
    auto big = stage::Renderer::createHeadless(1024, 768);
    big->installAsDrawHandler();
    frames(1);                   // the draw handler refits the design area to the output
    director.adoptFrameShape();  // as the scene manager does before it builds a scene
    EXPECT_NEAR(director.getVisibleSize().width, 853.33f, 0.01f);
    EXPECT_FLOAT_EQ(director.getVisibleSize().height, 640);
    auto corner = Sprite::createWithTexture(solidTexture(100, 100, {0, 255, 0, 255}));
    corner->setAnchorPoint({0, 0});
    scene->addChild(corner, 1);
    scene->addChild(stage::LayerColor::create({0, 0, 255, 255}));  // made at the new visible size
    frames(1);
    stage::Image px = big->readPixels();
    // 100 points are 120 pixels, measured from the bottom-left corner.
    EXPECT_TRUE(near(px.getPixel(118, 767), {0, 255, 0, 255}));
    EXPECT_TRUE(near(px.getPixel(118, 649), {0, 255, 0, 255}));
    EXPECT_TRUE(near(px.getPixel(122, 767), {0, 0, 255, 255}));
    EXPECT_TRUE(near(px.getPixel(118, 645), {0, 0, 255, 255}));
    EXPECT_TRUE(near(px.getPixel(1023, 0), {0, 0, 255, 255}));
    big.reset();
    renderer->installAsDrawHandler();
}

TEST_F(RendererTest, AFrameWiderThanTheWidestDesignWidthShowsItCentredBetweenBlackBars) {
    auto& director = stage::Director::instance();
    director.setMaxVisibleWidth(1387);
    auto wide = stage::Renderer::createHeadless(1787, 640);  // 200 points of bar either side
    wide->installAsDrawHandler();
    frames(1);
    director.adoptFrameShape();
    EXPECT_FLOAT_EQ(director.getVisibleSize().width, 1387);
    auto corner = Sprite::createWithTexture(solidTexture(100, 100, {0, 255, 0, 255}));
    corner->setAnchorPoint({0, 0});
    scene->addChild(corner, 1);
    // Wider than the design area, as a node reaching past the background would be.
    auto layer = stage::LayerColor::create({0, 0, 255, 255}, 2000, 640);
    layer->setPosition(-300, 0);
    scene->addChild(layer);
    frames(1);
    stage::Image px = wide->readPixels();
    expectPixelsOf(px, {{"left bar", 100, 320, {0, 0, 0, 255}},
                        {"design area's corner", 205, 5, {0, 255, 0, 255}},
                        {"design area", 1000, 320, {0, 0, 255, 255}},
                        {"right bar", 1700, 320, {0, 0, 0, 255}}});
    director.setMaxVisibleWidth(0);
    wide.reset();
    renderer->installAsDrawHandler();
    frames(1);
}

TEST_F(RendererTest, ScreenshotIsTheCurrentFrameAsPng) {
    add({10, 200, 30, 255}, 568, 320, 0, 200);
    drawFrame();
    test::TempDir dir;
    ASSERT_TRUE(renderer->saveScreenshot(dir.file("shot.png")));
    SDL_Surface* loaded = IMG_Load(dir.file("shot.png").c_str());
    ASSERT_NE(loaded, nullptr);
    stage::Image back = stage::Image::fromSurface(loaded);
    // The surface returned by IMG_Load belongs to the caller. back is read after this point, so it
    // has to hold its own pixels.
    SDL_FreeSurface(loaded);
    ASSERT_EQ(back.getWidth(), 1136);
    ASSERT_EQ(back.getHeight(), 640);
    // PNG is lossless and no frame ran between reading shot and saving, so this comparison is
    // exact, without near()'s tolerance.
    EXPECT_EQ(back.getPixel(568, 320), shot.getPixel(568, 320));
    EXPECT_TRUE(near(back.getPixel(568, 320), {10, 200, 30, 255}));
    EXPECT_TRUE(near(back.getPixel(5, 5), {0, 0, 0, 255}));

    // A failed save must return false and also name the path on stderr. The capture has to start
    // before the call and ends with GetCapturedStderr().
    testing::internal::CaptureStderr();
    EXPECT_FALSE(renderer->saveScreenshot(dir.file("no/such/folder/shot.png")));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no/such/folder/shot.png"), std::string::npos);
}

// Running a frame and drawing it are separate steps in this mode: frames() advances the count, and
// the first read of the pixels does the drawing.
TEST_F(RendererTest, DrawnOnDemandAFrameIsDrawnOnlyWhenItsPixelsAreRead) {
    auto& director = stage::Director::instance();
    director.setDrawOnDemand(true);
    auto square = add({10, 200, 30, 255}, 568, 320, 0, 200);
    frames(3);
    EXPECT_EQ(renderer->getLastFrameBatches(), 0) << "no frame drawn while nothing reads it";
    // The pixels read are those of the latest frame, drawn once for all who read them.
    square->setColor({255, 0, 0});
    frames(1);
    // Noted before the read, to show that reading draws this frame and does not advance to
    // another.
    const std::uint64_t frame = director.getFrameCount();
    shot = renderer->readPixels();
    // The red tint was set after the first three frames. The result (10, 0, 0) keeps only the
    // picture's red channel, so the latest state was drawn.
    EXPECT_TRUE(near(at(568, 320), {10, 0, 0, 255}));
    EXPECT_EQ(director.getDrawnFrame(), frame);
    // Drawing done during a read is still counted in the draw time of the step it belongs to.
    EXPECT_GT(director.getLastStepTimes().draw, 0);
    test::TempDir dir;
    ASSERT_TRUE(renderer->saveScreenshot(dir.file("shot.png")));
    EXPECT_EQ(renderer->getLastFrameBatches(), 1);
    // Another frame passes with no reader: the drawn frame stays at the earlier number and this
    // step's draw time is 0.
    frames(1);
    EXPECT_EQ(director.getDrawnFrame(), frame);
    EXPECT_EQ(director.getLastStepTimes().draw, 0);
    // Switches the shared director back to drawing during each frame, which the last check
    // confirms without reading any pixels.
    director.setDrawOnDemand(false);
    frames(1);
    EXPECT_EQ(director.getDrawnFrame(), director.getFrameCount()) << "every frame drawn again";
}

TEST_F(RendererTest, DemoSceneDrawsEveryKindOfNode) {
    auto demo = test::buildRenderDemoScene();
    stage::Director::instance().replaceScene(demo);
    drawFrame();
    // Background, discs, render texture, shapes, bar: several batches, and not all background.
    EXPECT_GE(renderer->getLastFrameBatches(), 5);
    EXPECT_TRUE(near(at(5, 630), {225, 240, 250, 255}));
    EXPECT_TRUE(near(at(170, 440), {230, 60, 60, 255}, 4));  // the red disc where nothing covers it
    // Saves the picture for viewing when the environment variable is set. The outcome of the save
    // does not affect the test.
    if (const char* out = std::getenv("PELU_RENDER_DEMO_PNG")) renderer->saveScreenshot(out);
}

TEST_F(RendererTest, AWindowRendererDrawsAndScreenshotsTheSameScene) {
    // SDL's dummy video driver gives a window with a software framebuffer.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("render test", 0, 0, 480, 320, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto windowed = stage::Renderer::createForWindow(window);
        windowed->installAsDrawHandler();
        auto s = add({250, 120, 10, 255}, 0, 0, 0, 100);
        s->setAnchorPoint({0, 0});
        frames(1);
        stage::Director::instance().adoptFrameShape();
        frames(1);
        EXPECT_NEAR(stage::Director::instance().getVisibleSize().width, 960, 0.01f);
        EXPECT_EQ(windowed->getLastFrameBatches(), 1);
        test::TempDir dir;
        ASSERT_TRUE(windowed->saveScreenshot(dir.file("window.png")));
        SDL_Surface* loaded = IMG_Load(dir.file("window.png").c_str());
        ASSERT_NE(loaded, nullptr);
        stage::Image back = stage::Image::fromSurface(loaded);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(back.getWidth(), 480);
        // 100 points are 50 pixels at 320 pixels high.
        EXPECT_TRUE(near(back.getPixel(48, 319), {250, 120, 10, 255}));
        EXPECT_TRUE(near(back.getPixel(52, 319), {0, 0, 0, 255}));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    renderer->installAsDrawHandler();
}

TEST_F(RendererTest, AWindowDrawnInSoftwareShowsExactlyTheOffScreenPixels) {
    // Without a GPU the window is drawn on its own surface (here the dummy driver's, without alpha)
    // by the paths that draw off-screen: every kind of node must come out the same.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("software window", 0, 0, 1136, 640, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    auto demo = test::buildRenderDemoScene();
    stage::Director::instance().replaceScene(demo);
    frames(1);
    {
        auto windowed = stage::Renderer::createForWindow(window, stage::Renderer::WindowDrawing::SOFTWARE);
        windowed->drawScene(*demo);
        const stage::Image shown = windowed->readPixels();
        renderer->drawScene(*demo);
        const stage::Image offScreen = renderer->readPixels();
        ASSERT_EQ(shown.getWidth(), offScreen.getWidth());
        ASSERT_EQ(shown.getHeight(), offScreen.getHeight());
        int differing = 0;
        for (int y = 0; y < shown.getHeight(); ++y)
            for (int x = 0; x < shown.getWidth(); ++x) {
                const stage::Color4B a = shown.getPixel(x, y), b = offScreen.getPixel(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_EQ(differing, 0);

        // Half-way through a FADEDOWN, whose capture keeps the old scene's alpha (the window's
        // surface has none, so there it is drawn off the surface): each renderer draws a
        // transition of its own (a capture belongs to the renderer that made it).
        stage::Director::instance().setDrawOnDemand(true);  // only the renderer asked draws
        auto halfWay = [&](stage::Renderer& drawing) {
            auto incoming = stage::Scene::create();
            auto cover = stage::LayerColor::create({20, 90, 200, 255});
            incoming->addChild(cover);
            stage::Director::instance().replaceScene(incoming, "FADEDOWN", 1.0f);
            frames(1);
            advance(0.5);
            drawing.drawScene(*stage::Director::instance().getRunningScene());
            stage::Image picture = drawing.readPixels();
            advance(0.6);
            stage::Director::instance().replaceScene(demo);
            frames(1);
            return picture;
        };
        const stage::Image fadingInWindow = halfWay(*windowed);
        const stage::Image fadingOffScreen = halfWay(*renderer);
        int fadingDiffer = 0;
        for (int y = 0; y < fadingInWindow.getHeight(); ++y)
            for (int x = 0; x < fadingInWindow.getWidth(); ++x) {
                const stage::Color4B a = fadingInWindow.getPixel(x, y), b = fadingOffScreen.getPixel(x, y);
                fadingDiffer += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        stage::Director::instance().setDrawOnDemand(false);
        EXPECT_EQ(fadingDiffer, 0);
        EXPECT_FALSE(fadingOffScreen.getPixel(568, 20) == fadingOffScreen.getPixel(568, 620))
            << "half-way, the top shows the new scene and the bottom the old";
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    renderer->installAsDrawHandler();
}

// The window keeps its last frame: a frame where one picture moved draws and shows only around it,
// a frame where nothing moved draws nothing, and a window uncovered is drawn whole again. The
// window must show exactly what drawing every frame whole shows.
TEST_F(RendererTest, AWindowDrawnInSoftwareDrawsOnlyWhereTheFrameChanged) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("software window", 0, 0, 1136, 640, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    auto demo = test::buildRenderDemoScene();
    auto mover = Sprite::createWithTexture(solidTexture(60, 40, {250, 200, 20, 200}));
    mover->setPosition(700, 200);
    demo->addChild(mover, 9);
    stage::Director::instance().replaceScene(demo);
    stage::Director::instance().setDrawOnDemand(true);  // only the renderer asked draws
    frames(1);
    {
        auto windowed = stage::Renderer::createForWindow(window, stage::Renderer::WindowDrawing::SOFTWARE);
        ASSERT_TRUE(windowed->isDrawingChangesOnly());
        auto drawnArea = [&] {
            std::int64_t area = 0;
            for (const stage::PixelRect& r : windowed->getLastFrameDrawnArea())
                area += static_cast<std::int64_t>(r.w) * r.h;
            return area;
        };
        auto differing = [&] {
            const stage::Image shown = windowed->readPixels();
            renderer->drawScene(*demo);
            const stage::Image offScreen = renderer->readPixels();
            int count = 0;
            for (int y = 0; y < shown.getHeight(); ++y)
                for (int x = 0; x < shown.getWidth(); ++x) {
                    const stage::Color4B a = shown.getPixel(x, y), b = offScreen.getPixel(x, y);
                    count += a.r != b.r || a.g != b.g || a.b != b.b;
                }
            return count;
        };
        windowed->drawScene(*demo);
        EXPECT_EQ(drawnArea(), 1136 * 640) << "the first frame is drawn whole";

        mover->setPosition(730, 190);
        mover->setRotation(12);
        windowed->drawScene(*demo);
        EXPECT_GT(drawnArea(), 0);
        EXPECT_LT(drawnArea(), 1136 * 640 / 20) << "only round the picture that moved";
        EXPECT_EQ(differing(), 0);

        windowed->drawScene(*demo);
        EXPECT_EQ(drawnArea(), 0) << "nothing moved";

        SDL_Event uncovered{};
        uncovered.type = SDL_WINDOWEVENT;
        uncovered.window.event = SDL_WINDOWEVENT_EXPOSED;
        uncovered.window.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&uncovered);
        windowed->drawScene(*demo);
        EXPECT_EQ(drawnArea(), 1136 * 640) << "an uncovered window is drawn whole";
        EXPECT_EQ(differing(), 0);
    }
    stage::Director::instance().setDrawOnDemand(false);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    renderer->installAsDrawHandler();
}

}  // namespace
