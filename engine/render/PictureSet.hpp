// PictureSet: the pictures a scene (or a part of one) will show, decoded in the background before
// it is built and held while it can appear.
//
// A scene built from pictures that are already in the TextureCache decodes nothing on the UI
// thread, and the purge of unused textures leaves held pictures alone even while nothing shows
// them yet (a celebration's confetti, the next treatment's tools). release() lets them go, so the
// next purge can drop them. A picture that keeps pixels only while held (Texture::createUnloaded)
// is decoded by load() and lets its pixels go when the last set holding it lets go.
//
// Ownership: a plain value that owns its textures; completions of loads still under way when it
// goes run harmlessly. Threads: UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.hpp"

namespace stage {

class PictureSet {
  public:
    PictureSet() = default;
    explicit PictureSet(std::vector<std::string> files);

    // Starts the background loads of the files; done runs on the UI thread once every file has
    // completed (missing ones too, each with its console error), or at once when there are none.
    void load(std::function<void()> done = nullptr);
    // Drops the held textures (and forgets loads still under way).
    void release();

    const std::vector<std::string>& getFiles() const { return files_; }
    // Files whose texture is held now.
    std::size_t getHeldCount() const;
    // Whether this set holds that texture.
    bool holds(const Texture* texture) const;
    bool isLoaded() const { return state_ && state_->left == 0; }

  private:
    struct State {
        ~State();
        std::vector<Texture::Ptr> textures;
        std::size_t left = 0;
        std::function<void()> done;
    };
    std::vector<std::string> files_;
    std::shared_ptr<State> state_;
};

}  // namespace stage
