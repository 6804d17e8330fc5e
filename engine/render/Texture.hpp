// Texture: a picture that can be drawn, identified by the file it came from (or a chosen key).
//
// The pixels go to the SDL renderer (the GPU copy) the first time the texture is drawn there. A CPU
// copy is kept only where it is needed: for textures made from memory (nothing to reload them from)
// and for file textures once something reads their pixels on the CPU (render-texture stamping);
// a file texture reloads its file for that. Textures are shared through shared_ptr: the
// TextureCache holds one reference, every SpriteFrame and Sprite using it another.
//
// Sampling: smooth on a GPU; nearest texels in SDL's software renderer (headless), where smooth
// scaling and turning cost several times more.
// Units: pixels. One texture pixel is one design point at node scale 1.
// Threads: UI thread only (background loading decodes into an SDL_Surface on a worker and builds
// the Texture on the UI thread).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geometry.hpp"
#include "engine/render/Image.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace stage {

class Texture : public std::enable_shared_from_this<Texture> {
  public:
    using Ptr = std::shared_ptr<Texture>;

    // A texture owning a copy of the image (kept as its CPU copy). key names it in messages.
    static Ptr createWithImage(Image image, const std::string& key = "");
    // A texture from a decoded file: takes ownership of surface (any format); path is where it came
    // from and where the CPU copy is reloaded from when asked for.
    static Ptr createWithSurface(SDL_Surface* surface, const std::string& path);
    // The decoded picture in the pixel format drawing wants, freeing the one given; any thread (the
    // decoder converts there, so the first draw does not). For SDL's software renderer that is its
    // own ARGB8888, which it blends several times faster; for a GPU the RGBA bytes the decoder
    // gives, which GL drivers take as they are (Mesa's software GL uploads them 2.5 times faster).
    static SDL_Surface* inDrawingFormat(SDL_Surface* surface);
    // The SDL pixel format inDrawingFormat gives, for decoders that can write it directly.
    static std::uint32_t drawingFormat();
    // Which of the two inDrawingFormat gives: software (the default, headless runs and tests) or a
    // GPU (a window). Set before pictures load; a picture in the other format still draws, converted
    // when it is sent to the renderer.
    static void setDrawingOnGpu(bool gpu);
    // A texture of a checked picture file (a name for FileUtils) not decoded yet: its size is known
    // (from the file's header); its pixels are decoded when it is first drawn or read, or by a
    // PictureSet that holds it. With onlyWhenHeld they go again when the last set holding it lets
    // go (see letGo); drawn while it has none, it reads its file there and then.
    static Ptr createUnloaded(const std::string& path, int pixelsWide, int pixelsHigh, bool onlyWhenHeld);
    // A texture that lives only on the given SDL renderer as a render target (screen captures of
    // transitions). It has no CPU copy; SDL frees it with that renderer.
    static Ptr createRenderTarget(SDL_Renderer* renderer, int pixelsWide, int pixelsHigh);

    Texture();
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Size in points at scale 1 (= pixels).
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The file (or key) it was made from.
    const std::string& getPath() const { return path_; }

    // The CPU copy, made (reloading the file if needed) on first use and kept afterwards. Null when
    // the pixels cannot be had (a render target, or a file that vanished).
    const Image* getCpuImage();
    bool hasCpuImage() const { return cpu_ != nullptr; }
    // Replaces the pixels (same or new size); the GPU copy is refreshed at its next use.
    void updateImage(const Image& image);

    // The SDL texture for this renderer, uploading (again) when the pixels changed or the renderer
    // is another one. Null when there are no pixels. Renderer internals use it.
    SDL_Texture* getSdlTexture(SDL_Renderer* renderer);
    // Every pixel is fully opaque (known for a decoded file at once, for others once getSdlTexture()
    // has uploaded them):
    // drawn untinted and unfaded, such a picture can be copied instead of blended.
    bool isOpaque() const { return opaque_; }
    // Whether any copy of the pixels is held (decoded, on the CPU or on a renderer).
    bool hasPixels() const { return pending_ || cpu_ || gpu_; }
    // Takes decoded pixels of its file when it has none (freeing them otherwise).
    void fill(SDL_Surface* surface);
    // Holding counts the PictureSets that want the pixels now; a texture made with
    // createUnloaded lets every copy of them go when the last set lets go.
    void hold() { ++holds_; }
    void letGo();
    bool isPixelsOnlyWhenHeld() const { return onlyWhenHeld_; }
    // Times a file was read on the UI thread because a picture was drawn without its pixels.
    static std::size_t drawReloadCount();

    // Which pixels it holds: a number no other texture, and no earlier content of this one, has
    // had (new pixels from updateImage or fill take a new one). Render targets change without it.
    std::uint64_t getRevision() const { return revision_; }
    bool isRenderTarget() const { return renderTarget_; }

    // Forgets the GPU copy (the renderer is going away and frees it itself).
    void dropGpuCopy();
    // Forgets every texture's GPU copy made on that renderer (called before it is destroyed).
    static void dropGpuCopies(SDL_Renderer* renderer);

    // Number of Texture objects alive (purge tests, leak checks).
    static std::int64_t liveCount();
    // Bytes of pixels all textures hold now: CPU copies, decoded files waiting for their upload and
    // copies on an SDL renderer, 4 bytes a pixel each (frame statistics).
    static std::int64_t pixelBytesHeld();
    // Seconds spent so far sending pictures to SDL renderers (frame statistics count it as
    // loading, not drawing).
    static double secondsUploading();

  private:
    bool upload(SDL_Renderer* renderer);
    static std::uint64_t nextRevision();

    int width_ = 0;
    int height_ = 0;
    std::string path_;
    std::unique_ptr<Image> cpu_;
    SDL_Surface* pending_ = nullptr;  // decoded pixels waiting for their first upload
    SDL_Texture* gpu_ = nullptr;
    SDL_Renderer* gpuOwner_ = nullptr;
    bool gpuStale_ = false;
    bool renderTarget_ = false;
    bool opaque_ = false;
    bool onlyWhenHeld_ = false;
    int holds_ = 0;
    std::uint64_t revision_;
};

}  // namespace stage
