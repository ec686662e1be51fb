/*
 * Shows a rectangle of a texture as one quad. Pictures are looked up by file name through the
 * current director, so without one the file-based setters change nothing. The texture rectangle
 * sets both the content size and the texture coordinates that draw passes on.
 */
#include "engine/core/Sprite.h"

#include "engine/assets/Texture.h"
#include "engine/core/Director.h"
#include "engine/core/DrawList.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create() {
    return std::make_shared<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
    auto s = std::make_shared<Sprite>();
    s->setSpriteFrame(file);
    return s;
}

void Sprite::setTexture(const std::string& file) {
    if (Director* d = Director::current()) setTexture(d->textures().get(file));
}

void Sprite::setTexture(std::shared_ptr<Texture> tex) {
    // Read before the move below replaces texture_; afterwards the old picture's state would be
    // lost.
    const bool first = !texture_ || texture_->empty();
    texture_ = std::move(tex);
    // A sprite that had no usable picture takes the new one whole.
    if (first && texture_) setTextureRect({0, 0, float(texture_->width), float(texture_->height)});
}

void Sprite::setSpriteFrame(const std::string& file) {
    Director* d = Director::current();
    if (!d) return;
    texture_ = d->textures().get(file);
    setTextureRect({0, 0, float(texture_->width), float(texture_->height)});
}

void Sprite::setTextureRect(const Rect& r) {
    rect_ = r;
    setContentSize(r.size);
}

std::string Sprite::pictureName() const {
    return texture_ ? texture_->name : std::string();
}

void Sprite::draw(DrawList& list, const Affine& world) const {
    if (!texture_ || texture_->empty() || getOpacity() == 0) return;
    const float w = float(texture_->width), h = float(texture_->height);
    // Pixels become fractions of the picture: a rectangle from x 16 to 48 in a picture 64 wide
    // gives u 0.25 to 0.75, and a horizontal flip swaps the two.
    float u0 = rect_.minX() / w, u1 = rect_.maxX() / w;
    float v0 = rect_.minY() / h, v1 = rect_.maxY() / h;
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    const Color3B c = getColor();
    list.quad(world, {0, 0, rect_.size.width, rect_.size.height}, texture_.get(), u0, v0, u1, v1,
              {c.r, c.g, c.b, static_cast<uint8_t>(getOpacity())}, blend_);
}

}  // namespace engine
