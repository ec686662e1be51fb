#pragma once
// A picture on screen. A missing or corrupt picture gives an empty sprite of size 0.

#include <memory>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Node.h"

namespace engine {

struct Texture;

class Sprite : public Node {
public:
    static std::shared_ptr<Sprite> create(const std::string& file);
    static std::shared_ptr<Sprite> create();
    Sprite() = default;

    // Swaps the picture and keeps the texture rectangle (the dress-up items rely on it).
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> tex);
    // Swaps the picture and takes its whole size (frame animation).
    void setSpriteFrame(const std::string& file);
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    // The part of the picture shown, in picture pixels with y down from the top; sets the content
    // size.
    void setTextureRect(const Rect& r);
    const Rect& getTextureRect() const { return rect_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    void setBlend(Blend b) { blend_ = b; }

    void draw(DrawList& list, const Affine& world) const override;
    const char* kind() const override { return "sprite"; }
    std::string pictureName() const override;

protected:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    Blend blend_ = Blend::Alpha;
};

}  // namespace engine
