/*
 * Draws part of a sprite's picture as a bar that grows with a percentage. The sprite is only a
 * source of texture and size; visibleRect() works out the part to show, and draw() maps it to the
 * matching part of the texture, so the picture is cut off and not squeezed.
 */
#include "engine/core/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/core/DrawList.h"

namespace engine {

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite) {
    return std::make_shared<ProgressTimer>(std::move(sprite));
}

ProgressTimer::ProgressTimer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {
    if (!sprite_) sprite_ = Sprite::create();
    setContentSize(sprite_->getContentSize());
}

void ProgressTimer::setPercentage(float p) {
    // The finite test comes first because clamp would let NaN through.
    percentage_ = std::isfinite(p) ? std::clamp(p, 0.0f, 100.0f) : 0.0f;
}

// At 25 percent with rate (1, 0) and size 200x20, fx is 0.25 and fy is 1, a piece 50 wide and 20
// high. Midpoint x 0 puts it at x 0, and midpoint x 1 at x 150.
Rect ProgressTimer::visibleRect() const {
    const Size s = getContentSize();
    const float p = percentage_ / 100.0f;
    const float fx = 1.0f - std::clamp(rate_.x, 0.0f, 1.0f) * (1.0f - p);
    const float fy = 1.0f - std::clamp(rate_.y, 0.0f, 1.0f) * (1.0f - p);
    const float x0 = std::clamp(midpoint_.x, 0.0f, 1.0f) * (1.0f - fx);
    const float y0 = std::clamp(midpoint_.y, 0.0f, 1.0f) * (1.0f - fy);
    return {x0 * s.width, y0 * s.height, fx * s.width, fy * s.height};
}

void ProgressTimer::draw(DrawList& list, const Affine& world) const {
    const auto& tex = sprite_->getTexture();
    if (!tex || tex->empty() || getOpacity() == 0 || percentage_ <= 0.0f) return;
    const Size s = getContentSize();
    const Rect vis = visibleRect();
    const Rect& tr = sprite_->getTextureRect();
    const float w = float(tex->width), h = float(tex->height);
    // Content y runs up, picture rows run down.
    const float u0 = (tr.minX() + vis.minX() / s.width * tr.size.width) / w;
    const float u1 = (tr.minX() + vis.maxX() / s.width * tr.size.width) / w;
    // With only the lowest quarter visible, v0 lies 0.75 down the texture rectangle and v1 at its
    // end.
    const float v0 = (tr.minY() + (1.0f - vis.maxY() / s.height) * tr.size.height) / h;
    const float v1 = (tr.minY() + (1.0f - vis.minY() / s.height) * tr.size.height) / h;
    const Color3B c = getColor();
    list.quad(world, vis, tex.get(), u0, v0, u1, v1,
              {c.r, c.g, c.b, static_cast<uint8_t>(getOpacity())});
}

}  // namespace engine
