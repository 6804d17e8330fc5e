#include "engine/render/Transitions.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.hpp"
#include "engine/render/Renderer.hpp"

namespace stage {
namespace {

// Share of the transition over which one row fades; rows start one after another so the last
// one is gone just before the end.
constexpr float ROW_FADE = 0.4f;

}  // namespace

void registerTransitionStyles() {
    TransitionScene::registerStyle("FADEDOWN", [](float duration, std::shared_ptr<Scene> in) {
        return std::make_shared<TransitionFadeDown>(duration, std::move(in));
    });
    TransitionScene::registerStyle("MOVEINB", [](float duration, std::shared_ptr<Scene> in) {
        return std::make_shared<TransitionMoveInB>(duration, std::move(in));
    });
}

// --- FADEDOWN ------------------------------------------------------------------------------------

TransitionFadeDown::TransitionFadeDown(float duration, std::shared_ptr<Scene> in)
    : TransitionScene(duration, std::move(in)) {}

float TransitionFadeDown::rowOpacity(int row, int rows, float progress) {
    float start =
        rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1) * (1 - ROW_FADE - 0.05f) : 0;
    return 1 - std::clamp((progress - start) / ROW_FADE, 0.0f, 1.0f);
}

void TransitionFadeDown::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    float p = getProgress();
    if (Scene* in = getInScene()) in->visit(renderer, parentToWorld);
    Scene* out = getOutScene();
    if (!out) return;
    if (!capture_ || capture_->getPixelsWide() != renderer.getPixelWidth() ||
        capture_->getPixelsHigh() != renderer.getPixelHeight())
        capture_ = renderer.createCaptureTarget();
    if (!capture_) {
        // No off-screen target here (CPU canvas): the old scene shows until half-way.
        if (p < 0.5f) out->visit(renderer, parentToWorld);
        return;
    }
    renderer.beginCapture(capture_);
    out->visit(renderer, parentToWorld);
    renderer.endCapture();

    // Square tiles, ROWS across the height; each shrinks to its centre as it fades.
    Size visible = Director::instance().getVisibleSize();
    float tile = visible.height / ROWS;
    int cols = static_cast<int>(std::ceil(visible.width / tile));
    // The capture holds the whole frame, the design area between its bars.
    const float scale = Director::instance().getContentScale(),
                bottomBar = Director::instance().getBottomBar();
    for (int row = 0; row < ROWS; ++row) {
        float o = rowOpacity(row, ROWS, p);
        if (o <= 0) continue;
        auto alpha = static_cast<std::uint8_t>(std::lround(o * 255));
        float y = visible.height - static_cast<float>(row + 1) * tile;
        for (int col = 0; col < cols; ++col) {
            float x = static_cast<float>(col) * tile;
            float w = std::min(tile, visible.width - x);
            Rect src((x + Director::instance().getLeftBar()) * scale,
                     (static_cast<float>(row) * tile + bottomBar) * scale, w * scale, tile * scale);
            // The tile shrinks about its centre, showing the middle of its picture.
            float sw = w * o, sh = tile * o;
            Rect dst(x + (w - sw) / 2, y + (tile - sh) / 2, sw, sh);
            Rect shownSrc(src.origin.x + (src.size.width - src.size.width * o) / 2,
                          src.origin.y + (src.size.height - src.size.height * o) / 2, src.size.width * o,
                          src.size.height * o);
            renderer.drawTexturedQuad(*capture_, shownSrc, dst, AffineTransform::identity(),
                                      {255, 255, 255, alpha}, BlendMode::NORMAL);
        }
    }
}

// --- MOVEINB -------------------------------------------------------------------------------------

TransitionMoveInB::TransitionMoveInB(float duration, std::shared_ptr<Scene> in)
    : TransitionScene(duration, std::move(in)) {}

void TransitionMoveInB::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    float p = getProgress();
    if (Scene* out = getOutScene()) out->visit(renderer, parentToWorld);
    Scene* in = getInScene();
    if (!in) return;
    // Eased out: fast from the edge, settling into place.
    float eased = 1 - (1 - p) * (1 - p);
    float height = Director::instance().getVisibleSize().height;
    in->visit(renderer, concat(parentToWorld, AffineTransform::translation(0, -height * (1 - eased))));
}

}  // namespace stage
