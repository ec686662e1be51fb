#pragma once
// Draws a frame's DrawList onto an SDL_Renderer (the window's or a software one over a surface).
// Design points (y up) map onto the renderer's output with the exact-fit scale. Every quad goes
// through SDL_RenderGeometry, so any affine transform, tint and opacity are drawn as given.
// Uploads are cached for the renderer's life: pictures per Texture::id, text per label and
// string, paint per drawing node (only new dots are added each frame).

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DrawList.h"

namespace engine {
class Assets;
class Node;
}  // namespace engine

namespace engine::sdl {

class Renderer {
public:
    // `sdl` is borrowed and must outlive this object; `assets` resolves label fonts.
    Renderer(SDL_Renderer* sdl, const Assets& assets);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to `clear` and draws `list` over the whole output; does not present.
    void draw(const DrawList& list, SDL_Color clear = {0, 0, 0, 255});
    // Drops every cached upload (SDL_RENDER_DEVICE_RESET).
    void deviceReset();

    SDL_Renderer* sdl() const { return sdl_; }
    // Counters for tests and benchmarks.
    struct Stats {
        size_t geometryCalls = 0;   // SDL_RenderGeometry calls of the last frame
        size_t textRenders = 0;     // text textures rendered so far
        size_t textureUploads = 0;  // pictures uploaded so far
        size_t dotsPainted = 0;     // paint dots laid into paint textures so far
    };
    const Stats& stats() const { return stats_; }
    size_t cachedTextures() const { return textures_.size(); }
    size_t cachedTexts() const { return texts_.size(); }
    size_t cachedPaints() const { return paints_.size(); }

private:
    struct TextEntry {
        std::weak_ptr<const Node> owner;
        bool owned = false;
        std::string text, font;
        float size = 0;
        int pixels = 0;
        SDL_Texture* texture = nullptr;
        uint64_t used = 0;
    };
    struct PaintEntry {
        std::weak_ptr<const Node> owner;
        bool owned = false;
        uint64_t generation = 0;
        size_t painted = 0;
        Rect region;           // content space covered by the texture
        float scale = 0;       // frame pixels per design point when it was made
        float pixelScale = 0;  // texture pixels per content point
        int width = 0, height = 0;
        std::vector<uint8_t> pixels;  // RGBA, straight alpha, rows from the top
        SDL_Texture* texture = nullptr;
        uint64_t used = 0;
    };

    SDL_Texture* textureFor(const Texture* tex);
    SDL_Texture* dotTexture();
    SDL_Texture* textFor(const Label& label, float pixelScale);
    SDL_Texture* paintFor(const DrawNode& node, const Affine& world, PaintEntry*& out);
    void flush();
    void pushQuad(const Vertex (&v)[4]);
    void pushAffineQuad(const Affine& world, const Rect& rect, Color4B color);
    void setBatch(SDL_Texture* tex, Blend blend);
    void sweep();

    SDL_Renderer* sdl_;
    const Assets& assets_;
    bool software_ = false;
    float sx_ = 1, sy_ = 1, canvasW_ = 768, canvasH_ = 1024;
    std::unordered_map<uint64_t, SDL_Texture*> textures_;
    std::unordered_map<const Label*, TextEntry> texts_;
    std::unordered_map<const DrawNode*, PaintEntry> paints_;
    SDL_Texture* dot_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTex_ = nullptr;
    Blend batchBlend_ = Blend::Alpha;
    uint64_t frame_ = 0;
    Stats stats_;
};

}  // namespace engine::sdl
