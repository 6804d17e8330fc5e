/*
 * Builds a fixed scene that exercises the drawing nodes: blended sprites, a render texture, vector
 * shapes and a progress bar. The textures are computed pixel by pixel, wrapped in sprites, placed
 * and added to the scene, where the z order given to addChild decides which covers which. The
 * canvas and the shapes are placed by the Director's visible width, so that must be set up before
 * the call.
 */
#include "DemoScene.hpp"

#include <cmath>

#include "engine/core/Director.hpp"
#include "engine/render/DrawNode.hpp"
#include "engine/render/LayerColor.hpp"
#include "engine/render/ProgressTimer.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Sprite.hpp"

namespace test {
using namespace stage;
namespace {

// A soft-edged disc of one colour, size × size pixels.
Texture::Ptr discTexture(int size, Color4B color) {
    Image image(size, size);
    float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            // Alpha falls from full to zero over the last pixel before the rim. For size 160 the
            // radius is 80; the pixel at x 159, y 80 has its centre about 79.5 away, so edge is
            // about 0.5 and an alpha of 255 becomes 127.
            float edge = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            image.setPixel(x, y, {color.r, color.g, color.b, static_cast<std::uint8_t>(color.a * edge)});
        }
    return Texture::createWithImage(std::move(image), "(demo disc)");
}

// Horizontal stripes, for the progress bar.
Texture::Ptr stripeTexture(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, ((x / 12) % 2) ? Color4B{255, 200, 60, 255} : Color4B{255, 150, 40, 255});
    return Texture::createWithImage(std::move(image), "(demo stripes)");
}

}  // namespace

std::shared_ptr<Scene> buildRenderDemoScene() {
    auto scene = Scene::create();
    Size visible = Director::instance().getVisibleSize();
    scene->addChild(LayerColor::create({225, 240, 250, 255}));

    // Overlapping discs: normal, half opacity, additive, tinted, and z order against arrival order.
    auto red = Sprite::createWithTexture(discTexture(160, {230, 60, 60, 255}));
    red->setPosition(200, 420);
    auto green = Sprite::createWithTexture(discTexture(160, {60, 200, 90, 255}));
    green->setPosition(290, 420);
    green->setOpacity(128);
    auto blue = Sprite::createWithTexture(discTexture(160, {60, 90, 230, 255}));
    blue->setPosition(245, 330);
    blue->setBlendMode(BlendMode::ADDITIVE);
    auto tinted = Sprite::createWithTexture(discTexture(120, {255, 255, 255, 255}));
    tinted->setPosition(150, 300);
    tinted->setColor({250, 170, 40});
    scene->addChild(red, 1);
    scene->addChild(green, 2);
    scene->addChild(blue, 3);
    // Added last but with z 0, so it lies under the red disc it overlaps.
    scene->addChild(tinted, 0);

    // A render texture with stamps and a hole erased with the replace blend.
    auto canvas = RenderTexture::create(320, 220);
    canvas->clear({255, 255, 255, 255});
    auto stamp = Sprite::createWithTexture(discTexture(70, {120, 60, 200, 255}));
    for (int i = 0; i < 5; ++i) {
        stamp->setPosition(50 + 55 * i, 110 + 50 * std::sin(static_cast<float>(i)));
        canvas->stamp(*stamp);
    }
    // Fully transparent pixels: with the replace blend they overwrite the canvas and cut a hole,
    // while normal blending would leave it as it was.
    auto eraser = Sprite::createWithTexture(discTexture(60, {0, 0, 0, 0}));
    eraser->setPosition(160, 110);
    canvas->stamp(*eraser, BlendMode::REPLACE);
    canvas->setPosition(visible.width / 2, 400);
    scene->addChild(canvas, 1);

    // Vector shapes.
    auto shapes = DrawNode::create();
    shapes->drawFilledRect({0, 0}, {200, 120}, {255, 255, 255, 200}, 4, {40, 40, 60, 255});
    shapes->drawPolygon({{230, 0}, {330, 0}, {280, 110}}, {90, 200, 160, 255}, 3, {30, 90, 70, 255});
    shapes->drawDot({400, 60}, 40, {240, 90, 140, 255});
    shapes->drawSegment({20, 150}, {420, 180}, 6, {60, 60, 90, 255});
    shapes->drawRect({460, 0}, {560, 120}, {200, 40, 40, 255}, 3);
    shapes->setPosition(visible.width - 620, 60);
    scene->addChild(shapes, 1);

    // A progress bar filling from the left, at 60 %.
    auto bar = ProgressTimer::create(Sprite::createWithTexture(stripeTexture(300, 30)));
    // The fill grows from the left edge and only in width, so 60 % shows 180 of the 300 pixels.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(60);
    bar->setPosition(220, 120);
    scene->addChild(bar, 1);
    auto frame = DrawNode::create();
    frame->drawRect({0, 0}, {300, 30}, {60, 40, 20, 255}, 2);
    // The bar's lower left corner: 220 - 300 / 2 = 70 and 120 - 30 / 2 = 105.
    frame->setPosition(70, 105);
    scene->addChild(frame, 2);
    return scene;
}

}  // namespace test
