/*
 * Draws the director's current frame into a memory surface with SDL's software renderer, and can
 * save it as PNG or read single pixels back. collectFrame() builds the command list, which the
 * desktop window uses too; render() sizes the target through ensure() and draws the list. The
 * surface, its renderer and their texture caches stay alive between calls as long as the frame
 * size doesn't change.
 */
#include "engine/backends/sdl/Offscreen.h"

#include <png.h>

#include <cmath>

#include "engine/backends/sdl/Renderer.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine::sdl {

bool writePng(const SDL_Surface& surface, const std::string& file) {
    // RGBA32 means bytes in the order R, G, B, A on any machine, which is what PNG_FORMAT_RGBA
    // expects; other formats are refused rather than converted.
    if (!surface.format || surface.format->format != SDL_PIXELFORMAT_RGBA32 || surface.w <= 0 ||
        surface.h <= 0)
        return false;
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(surface.w);
    img.height = static_cast<png_uint_32>(surface.h);
    img.format = PNG_FORMAT_RGBA;
    const bool ok =
        png_image_write_to_file(&img, file.c_str(), 0, surface.pixels, surface.pitch, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

void collectFrame(Director& director, const Node* overlay, DrawList& out, DrawList& scratch) {
    out.clear();
    out.canvas = director.getDesignResolutionSize();
    if (Scene* s = director.getRunningScene()) buildDrawList(*s, out);
    if (!overlay) return;
    // buildDrawList starts a fresh list, so the overlay is gathered on its own and appended.
    scratch.canvas = out.canvas;
    buildDrawList(*overlay, scratch);
    // Commands are drawn in list order, so appending puts the overlay on top.
    out.commands.insert(out.commands.end(), scratch.commands.begin(), scratch.commands.end());
}

Offscreen::Offscreen() = default;

Offscreen::~Offscreen() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool Offscreen::ensure(Director& director, int w, int h) {
    if (surface_ && surface_->w == w && surface_->h == h) return true;
    // Taken apart from the inside out: cached textures, then the SDL renderer, then the surface it
    // draws into.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    sdl_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return false;
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        SDL_FreeSurface(surface_);
        // Reset because the size check at the top looks at surface_ alone; a leftover surface
        // would pass for a ready renderer.
        surface_ = nullptr;
        return false;
    }
    renderer_ = std::make_unique<Renderer>(sdl_, director.assets());
    return true;
}

const SDL_Surface* Offscreen::render(Director& director, const Node* overlay) {
    const Size f = director.getFrameSize();
    const int w = static_cast<int>(std::lround(f.width)),
              h = static_cast<int>(std::lround(f.height));
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384 || !ensure(director, w, h)) return nullptr;
    collectFrame(director, overlay, list_, scratch_);
    renderer_->draw(list_);
    // Still owned here: the next render overwrites it, and a change of frame size frees it.
    return surface_;
}

bool Offscreen::screenshot(Director& director, const std::string& file, const Node* overlay) {
    const SDL_Surface* s = render(director, overlay);
    return s && writePng(*s, file);
}

Color4B Offscreen::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows are pitch bytes apart, which may be more than 4 bytes per pixel times the width. With a
    // pitch of 400, pixel (3, 2) starts at byte 812.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) +
                    static_cast<size_t>(y) * surface_->pitch + static_cast<size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine::sdl
