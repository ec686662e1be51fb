/*
 * Turns a draw list into textured triangles for SDL_RenderGeometry. draw() walks the commands in
 * order, fetches a cached texture for each picture, label or paint node, and queues quads for as
 * long as texture and blend mode stay the same; a change flushes the batch. Canvas coordinates,
 * with y pointing up, become output pixels through sx_, sy_ and canvasH_, which draw() sets before
 * anything else uses them. The caches can be rebuilt from the engine's own data, so they may be
 * dropped between frames.
 */
#include "engine/backends/sdl/Renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/backends/sdl/Fonts.h"
#include "engine/core/DrawNode.h"
#include "engine/core/Label.h"

namespace engine::sdl {

namespace {

constexpr uint64_t kForgetAfterFrames = 300;  // cached text and paint not drawn for this long go
constexpr size_t kMaxBatchQuads = 16384;      // keeps one call's buffers bounded
// Longest side of a paint texture; paintFor() lowers its scale to stay within it.
constexpr int kMaxPaintPixels = 4096;
constexpr float kSoftwareTile = 512;  // pixels

SDL_BlendMode sdlBlend(Blend b) {
    return b == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// A white round picture; alpha from the distance to the centre.
template <class AlphaOf>
SDL_Texture* makeRound(SDL_Renderer* r, int n, AlphaOf alpha) {
    std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
    const float c = n * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Measured from pixel centres. For n = 64 the pixel at (32, 32) has d of about 0.02,
            // while a corner pixel has about 1.39, outside the circle.
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;  // 0 centre, 1 edge
            uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(std::clamp(alpha(d), 0.0f, 1.0f) * 255));
        }
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, n, n);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, px.data(), n * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Color sdlColor(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, const Assets& assets) : sdl_(sdl), assets_(assets) {
    SDL_RendererInfo info{};
    // Switches on the two special paths for SDL's software renderer in pushQuad().
    software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    vertices_.reserve(4 * 256);
}

Renderer::~Renderer() {
    deviceReset();
}

// Forgets every texture; the next draw() uploads, renders or repaints what it needs. A paint entry
// starts again with no dots painted, so the whole node is laid down anew. The SDL renderer must
// still exist, for the destructor too, which calls this.
void Renderer::deviceReset() {
    for (auto& [id, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    textures_.clear();
    for (auto& [l, e] : texts_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    texts_.clear();
    for (auto& [n, e] : paints_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    paints_.clear();
    if (dot_) SDL_DestroyTexture(dot_);
    dot_ = nullptr;
    // Queued quads would refer to a texture that has just been destroyed.
    vertices_.clear();
    batchTex_ = nullptr;
}

SDL_Texture* Renderer::dotTexture() {
    // Particles without a picture: a soft round dot, full in the middle, fading to the rim.
    if (!dot_)
        dot_ = makeRound(sdl_, 64, [](float d) {
            // A smoothstep falloff: full up to d = 0.35, half at d = 0.675 where t is 0.5, and
            // nothing at the rim.
            const float t = std::clamp((d - 0.35f) / 0.65f, 0.0f, 1.0f);
            return 1.0f - t * t * (3 - 2 * t);
        });
    return dot_;
}

SDL_Texture* Renderer::textureFor(const Texture* tex) {
    // Found by id alone, so pixels changed under the same id aren't uploaded again. sweep() leaves
    // these entries alone; they last until deviceReset().
    auto it = textures_.find(tex->id);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    const size_t need = static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height) * 4;
    // A 100x50 picture needs 20000 bytes; a shorter buffer would make the upload read past its
    // end.
    if (!tex->empty() && tex->pixels.size() >= need) {
        t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex->width,
                              tex->height);
        if (t) {
            SDL_UpdateTexture(t, nullptr, tex->pixels.data(), tex->width * 4);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            ++stats_.textureUploads;
        }
    }
    textures_.emplace(tex->id, t);  // a failed upload is remembered too, so it is tried once
    return t;
}

SDL_Texture* Renderer::textFor(const Label& label, float pixelScale) {
    // Rendered at output size to stay sharp: font size 24 on a canvas scaled by 1.5 is rendered at
    // 36 pixels.
    const int pixels = std::max(1, static_cast<int>(std::lround(label.getFontSize() * pixelScale)));
    TextEntry& e = texts_[&label];
    e.used = frame_;
    // Entries are keyed by address, and a new label may sit where a dead one was. An expired owner
    // exposes that. A label not held by a shared_ptr has no owner to watch, so only the comparison
    // of text, font and size protects it.
    const bool stale = e.owned && e.owner.expired();
    if (!stale && e.pixels == pixels && e.size == label.getFontSize() &&
        e.text == label.getString() && e.font == label.getFontName())
        return e.texture;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    e.owner = label.weak_from_this();
    e.owned = !e.owner.expired();
    e.text = label.getString();
    e.font = label.getFontName();
    e.size = label.getFontSize();
    e.pixels = pixels;
    TTF_Font* font = Fonts::get().font(assets_, e.font, static_cast<float>(pixels));
    // The entry already carries the new text and size, so a failure isn't tried again each frame,
    // only once one of them changes.
    if (!font || e.text.empty()) return nullptr;
    // White text, tinted per vertex like every other quad.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, e.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    e.texture = SDL_CreateTextureFromSurface(sdl_, s);
    SDL_FreeSurface(s);
    if (e.texture) {
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        ++stats_.textRenders;
    }
    return e.texture;
}

SDL_Texture* Renderer::paintFor(const DrawNode& node, const Affine& world, PaintEntry*& out) {
    PaintEntry& e = paints_[&node];
    out = &e;
    e.used = frame_;
    const float scale = std::max(sx_, sy_);
    // Between frames dots are expected only to be added at the end. A new generation, another
    // scale or fewer dots than were painted means that the pixels no longer match, so painting
    // starts over.
    const bool stale = (e.owned && e.owner.expired()) || e.generation != node.generation() ||
                       e.scale != scale || e.painted > node.dots().size();
    if (stale || !e.texture) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        e.owner = node.weak_from_this();
        e.owned = !e.owner.expired();
        e.generation = node.generation();
        e.painted = 0;
        e.scale = scale;
        // The texture covers what the canvas shows of the node's content when it is first painted.
        Rect region{0, 0, canvasW_, canvasH_};
        // Maps the canvas back into the node's coordinates: for a node moved 100 to the right, a
        // 768x1024 canvas gives a region starting at x = -100.
        if (world.invertible()) region = world.inverted().applyRect({0, 0, canvasW_, canvasH_});
        float k = scale;
        const float big = std::max(region.size.width, region.size.height) * k;
        // A region 1024 high at scale 5 would need 5120 pixels, so k drops to 4 and the texture is
        // 4096 high.
        if (big > kMaxPaintPixels) k *= kMaxPaintPixels / big;
        e.width = std::max(1, static_cast<int>(std::ceil(region.size.width * k)));
        e.height = std::max(1, static_cast<int>(std::ceil(region.size.height * k)));
        e.region = region;
        // Kept apart from e.scale, which holds the scale asked for. Comparing against the reduced
        // k would make a capped texture look stale on every frame.
        e.pixelScale = k;
        e.pixels.assign(static_cast<size_t>(e.width) * e.height * 4, 0);
        e.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      e.width, e.height);
        if (!e.texture) return nullptr;
        // A new texture's contents are undefined and later uploads cover only touched rows, so the
        // transparent pixels are sent in full once.
        SDL_UpdateTexture(e.texture, nullptr, e.pixels.data(), e.width * 4);
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    const auto& dots = node.dots();
    if (e.painted == dots.size()) return e.texture;
    // New dots are laid into the node's own pixels and only the rows they touched are uploaded:
    // the same result on every renderer, and no render targets to lose.
    int x0 = e.width, y0 = e.height, x1 = 0, y1 = 0;
    const float k = e.pixelScale;
    for (size_t i = e.painted; i < dots.size(); ++i) {
        const DrawNode::Dot& d = dots[i];
        // Node y points up while texture rows run down, hence the distance from the region's top
        // edge.
        const float cx = (d.pos.x - e.region.minX()) * k, cy = (e.region.maxY() - d.pos.y) * k;
        const float r = d.radius * k;
        if (!(r > 0) || !std::isfinite(cx) || !std::isfinite(cy)) continue;
        // The box has a pixel to spare on each side for the soft rim and is clipped to the
        // texture, so the loops below can't index outside e.pixels.
        const int bx0 = static_cast<int>(std::max(0.0f, std::floor(cx - r - 1)));
        const int by0 = static_cast<int>(std::max(0.0f, std::floor(cy - r - 1)));
        const int bx1 = static_cast<int>(std::min(float(e.width), std::ceil(cx + r + 1)));
        const int by1 = static_cast<int>(std::min(float(e.height), std::ceil(cy + r + 1)));
        if (bx0 >= bx1 || by0 >= by1) continue;
        const float cr = std::clamp(d.color.r, 0.0f, 1.0f), cg = std::clamp(d.color.g, 0.0f, 1.0f),
                    cb = std::clamp(d.color.b, 0.0f, 1.0f), ca = std::clamp(d.color.a, 0.0f, 1.0f);
        for (int y = by0; y < by1; ++y)
            for (int x = bx0; x < bx1; ++x) {
                // Coverage falls from 1 to 0 across one pixel around the rim: for r = 5 it is 1 at
                // distance 4.5, 0.5 at 5 and 0 at 5.5.
                const float cover =
                    std::clamp(r - std::hypot(x + 0.5f - cx, y + 0.5f - cy) + 0.5f, 0.0f, 1.0f);
                const float sa = ca * cover;
                if (sa <= 0) continue;
                uint8_t* p = &e.pixels[(static_cast<size_t>(y) * e.width + x) * 4];
                // Straight-alpha "over", so soft rims never darken.
                const float da = p[3] / 255.0f, oa = sa + da * (1 - sa);
                auto mix = [&](uint8_t dst, float src) {
                    return static_cast<uint8_t>(
                        std::lround((src * sa + dst / 255.0f * da * (1 - sa)) / oa * 255));
                };
                p[0] = mix(p[0], cr), p[1] = mix(p[1], cg), p[2] = mix(p[2], cb);
                p[3] = static_cast<uint8_t>(std::lround(oa * 255));
            }
        x0 = std::min(x0, bx0), y0 = std::min(y0, by0), x1 = std::max(x1, bx1),
        y1 = std::max(y1, by1);
    }
    if (x0 < x1 && y0 < y1) {
        // Whole rows are sent, so the source pointer can start at column 0 and use the ordinary
        // row length.
        const SDL_Rect dirty{0, y0, e.width, y1 - y0};
        SDL_UpdateTexture(e.texture, &dirty, &e.pixels[static_cast<size_t>(y0) * e.width * 4],
                          e.width * 4);
    }
    stats_.dotsPainted += dots.size() - e.painted;
    e.painted = dots.size();
    return e.texture;
}

void Renderer::setBatch(SDL_Texture* tex, Blend blend) {
    // The quads already queued belong to the old texture and blend mode, so they are drawn before
    // those change. The size limit is tested before a quad is added, so a quad split into pieces
    // can take the batch somewhat past it.
    if (tex != batchTex_ || blend != batchBlend_ || vertices_.size() >= kMaxBatchQuads * 4) flush();
    batchTex_ = tex;
    batchBlend_ = blend;
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    const size_t quads = vertices_.size() / 4;
    // The index pattern depends only on a quad's position in the batch, so the list only grows and
    // earlier entries stay valid. The second quad gets 4, 5, 6 and 4, 6, 7.
    if (indices_.size() < quads * 6) {
        const size_t have = indices_.size() / 6;
        indices_.resize(quads * 6);
        for (size_t q = have; q < quads; ++q) {
            const int b = static_cast<int>(q * 4);
            int* i = &indices_[q * 6];
            i[0] = b, i[1] = b + 1, i[2] = b + 2, i[3] = b, i[4] = b + 2, i[5] = b + 3;
        }
    }
    // SDL keeps the blend mode on the texture, and one texture may appear in batches of either
    // kind, so it is set for each call.
    if (batchTex_) SDL_SetTextureBlendMode(batchTex_, sdlBlend(batchBlend_));
    SDL_RenderGeometry(sdl_, batchTex_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(quads * 6));
    ++stats_.geometryCalls;
    vertices_.clear();
}

// Corners come in the order bottom left, bottom right, top right, top left; the index pattern and
// the splitting below both rely on it.
void Renderer::pushQuad(const Vertex (&v)[4]) {
    SDL_Vertex o[4];
    // On a 1024-high canvas drawn at twice the size, y = 1000 lands on pixel row 48.
    for (int i = 0; i < 4; ++i)
        o[i] = {{v[i].pos.x * sx_, (canvasH_ - v[i].pos.y) * sy_},
                sdlColor(v[i].color),
                {v[i].u, v[i].v}};
    if (software_ && o[0].position.x == o[1].position.x && o[0].position.y != o[1].position.y) {
        // SDL's software renderer draws a quad lying axis-aligned as a plain copy, which cannot
        // show a quarter turn (the picture's axes swapped). A corner nudged by a thousandth of a
        // pixel keeps such a quad on the triangle path.
        o[1].position.x += 0.001f;
    }
    if (software_) {
        // SDL's software triangle filler samples wrongly in triangles much larger than 768 x 768
        // pixels (a full 768 x 1024 frame loses rows), so large quads go in pieces there.
        float x0 = o[0].position.x, x1 = x0, y0 = o[0].position.y, y1 = y0;
        for (const SDL_Vertex& q : o) {
            x0 = std::min(x0, q.position.x), x1 = std::max(x1, q.position.x);
            y0 = std::min(y0, q.position.y), y1 = std::max(y1, q.position.y);
        }
        // A full 768x1024 frame becomes 2 by 2 pieces. The upper limit bounds the number of
        // vertices when a quad reaches far outside the screen.
        const int nx = std::clamp(static_cast<int>(std::ceil((x1 - x0) / kSoftwareTile)), 1, 64);
        const int ny = std::clamp(static_cast<int>(std::ceil((y1 - y0) / kSoftwareTile)), 1, 64);
        if (nx > 1 || ny > 1) {
            // The quad is affine, so a point at (s, t) across it is bl + s (br - bl) + t (tl - bl).
            auto at = [&o](float s, float t) {
                auto lerp = [s, t](float bl, float br, float tl) {
                    return bl + s * (br - bl) + t * (tl - bl);
                };
                SDL_Vertex r = o[0];
                r.position = {lerp(o[0].position.x, o[1].position.x, o[3].position.x),
                              lerp(o[0].position.y, o[1].position.y, o[3].position.y)};
                r.tex_coord = {lerp(o[0].tex_coord.x, o[1].tex_coord.x, o[3].tex_coord.x),
                               lerp(o[0].tex_coord.y, o[1].tex_coord.y, o[3].tex_coord.y)};
                return r;
            };
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i) {
                    const float s0 = float(i) / nx, s1 = float(i + 1) / nx, t0 = float(j) / ny,
                                t1 = float(j + 1) / ny;
                    vertices_.push_back(at(s0, t0));
                    vertices_.push_back(at(s1, t0));
                    vertices_.push_back(at(s1, t1));
                    vertices_.push_back(at(s0, t1));
                }
            return;
        }
    }
    vertices_.insert(vertices_.end(), o, o + 4);
}

// Texture rows start at the top, so the rectangle's lower edge takes v = 1 and its upper edge v =
// 0.
void Renderer::pushAffineQuad(const Affine& world, const Rect& rect, Color4B color) {
    Vertex v[4];
    v[0] = {world.apply({rect.minX(), rect.minY()}), 0, 1, color};
    v[1] = {world.apply({rect.maxX(), rect.minY()}), 1, 1, color};
    v[2] = {world.apply({rect.maxX(), rect.maxY()}), 1, 0, color};
    v[3] = {world.apply({rect.minX(), rect.maxY()}), 0, 0, color};
    pushQuad(v);
}

void Renderer::draw(const DrawList& list, SDL_Color clear) {
    // Advanced first, so entries used in this pass carry the number that sweep() compares with.
    ++frame_;
    stats_.geometryCalls = 0;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    // The fallback also keeps the two scale divisions below from dividing by zero.
    canvasW_ = list.canvas.width > 0 ? list.canvas.width : 768;
    canvasH_ = list.canvas.height > 0 ? list.canvas.height : 1024;
    sx_ = static_cast<float>(w) / canvasW_;
    sy_ = static_cast<float>(h) / canvasH_;
    SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(sdl_);
    batchTex_ = nullptr;
    for (const DrawCommand& c : list.commands) {
        switch (c.type) {
            case DrawCommand::Type::Quad: {
                SDL_Texture* t = c.texture ? textureFor(c.texture) : dotTexture();
                if (!t) continue;
                setBatch(t, c.blend);
                pushQuad(c.v);
                break;
            }
            case DrawCommand::Type::Text: {
                if (!c.label) continue;
                SDL_Texture* t = textFor(*c.label, sy_);
                if (!t) continue;
                setBatch(t, Blend::Alpha);
                // The quad spans the label's content size, not the texture's, so rounding the font
                // to whole pixels doesn't shift the layout.
                const Size s = c.label->getContentSize();
                pushAffineQuad(c.world, {0, 0, s.width, s.height}, c.color);
                break;
            }
            case DrawCommand::Type::Paint: {
                if (!c.paint) continue;
                PaintEntry* e = nullptr;
                SDL_Texture* t = paintFor(*c.paint, c.world, e);
                if (!t) continue;
                setBatch(t, Blend::Alpha);
                // The texture covers the region recorded when it was created, so that rectangle is
                // placed with the node's present transform.
                pushAffineQuad(c.world, e->region, c.color);
                break;
            }
        }
    }
    // Nothing follows the last batch to push it out, so it is drawn here.
    flush();
    sweep();
}

void Renderer::sweep() {
    // Looks only at every 60th frame. An entry last used in frame 100 survives the pass at 360 and
    // goes at 420, when it is 320 frames old.
    if (frame_ % 60 != 0) return;
    // The key may point to a label that no longer exists, so it is never dereferenced; the entry
    // alone decides.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.used <= kForgetAfterFrames) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = texts_.erase(it);
    }
    for (auto it = paints_.begin(); it != paints_.end();) {
        if (frame_ - it->second.used <= kForgetAfterFrames) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = paints_.erase(it);
    }
}

}  // namespace engine::sdl
