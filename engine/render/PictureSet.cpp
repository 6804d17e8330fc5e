/*
 * Loads pictures through TextureCache and holds those that arrive in a shared State. Completions
 * keep only a weak pointer to it: once no set refers to the State, it lets its textures go and
 * late completions do nothing.
 */
#include "engine/render/PictureSet.hpp"

#include <utility>

#include "engine/render/TextureCache.hpp"

namespace stage {

PictureSet::State::~State() {
    for (const auto& texture : textures)
        texture->letGo();
}

PictureSet::PictureSet(std::vector<std::string> files) : files_(std::move(files)) {}

void PictureSet::load(std::function<void()> done) {
    state_ = std::make_shared<State>();
    // Set to the full count before the first request, so a completion running inside addImageAsync
    // cannot reach zero early.
    state_->left = files_.size();
    state_->done = std::move(done);
    if (files_.empty()) {
        if (auto call = std::exchange(state_->done, nullptr)) call();
        return;
    }
    for (const auto& file : files_) {
        TextureCache::instance().addImageAsync(file, [weak = std::weak_ptr<State>(state_)](Texture::Ptr t) {
            auto state = weak.lock();
            if (!state) return;
            if (t) {
                t->hold();
                state->textures.push_back(std::move(t));
            }
            // A failed load counts too; the callback is moved out before it runs, so it runs once.
            if (--state->left == 0)
                if (auto call = std::exchange(state->done, nullptr)) call();
        });
    }
}

void PictureSet::release() {
    state_.reset();
}

bool PictureSet::holds(const Texture* texture) const {
    if (!state_) return false;
    for (const auto& held : state_->textures)
        if (held.get() == texture) return true;
    return false;
}

std::size_t PictureSet::getHeldCount() const {
    return state_ ? state_->textures.size() : 0;
}

}  // namespace stage
