/*
 * Reads four counts from the engine's shared objects into one snapshot, which a caller can print
 * or compare with an earlier one to see growth.
 */
#include "tools/PlayCounts.hpp"

#include "engine/audio/AudioEngine.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/TextureCache.hpp"

namespace {

// The node itself counts too, so a leaf gives 1.
std::size_t subtreeSize(const stage::Node& node) {
    std::size_t n = 1;
    for (const auto& child : node.getChildren())
        n += subtreeSize(*child);
    return n;
}

}  // namespace

PlayCounts PlayCounts::now(const stage::Node* root, const stage::PictureSet* heldAhead) {
    auto& director = stage::Director::instance();
    PlayCounts counts;
    if (!root) root = director.getRunningScene();
    // With neither a root nor a running scene, the node count stays 0.
    if (root) counts.nodes = subtreeSize(*root);
    counts.textures = stage::TextureCache::instance().getTextureInUseCount(heldAhead);
    counts.sounds = stage::AudioEngine::shared().getLoopingEffectCount();
    counts.actions = director.actionManager().getNumberOfRunningActions();
    return counts;
}

std::string PlayCounts::text() const {
    return "nodes " + std::to_string(nodes) + " textures " + std::to_string(textures) + " sounds " +
           std::to_string(sounds) + " actions " + std::to_string(actions);
}

// One higher count is enough, whatever the others do: nodes 10 to 8 with textures 5 to 6 is
// growth.
bool PlayCounts::grewFrom(const PlayCounts& before) const {
    return nodes > before.nodes || textures > before.textures || sounds > before.sounds ||
           actions > before.actions;
}
