#pragma once
// A bar that shows part of a picture: the visible part grows from `midpoint` along the axes
// whose bar change rate is 1, by the percentage (0..100).

#include <memory>

#include "engine/core/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Bar };
    static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);
    explicit ProgressTimer(std::shared_ptr<Sprite> sprite);

    void setType(Type t) { type_ = t; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 getBarChangeRate() const { return rate_; }
    // Clamped to 0..100.
    void setPercentage(float p);
    float getPercentage() const { return percentage_; }
    Sprite* getSprite() const { return sprite_.get(); }
    // The shown part of the content rectangle, in content coordinates (y up).
    Rect visibleRect() const;

    void draw(DrawList& list, const Affine& world) const override;
    const char* kind() const override { return "progress"; }
    std::string pictureName() const override {
        return sprite_ ? sprite_->pictureName() : std::string();
    }

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0, 0};
    Vec2 rate_{1, 0};
    float percentage_ = 0;
};

}  // namespace engine
