#pragma once
// Dots painted on a canvas node. Dots only accumulate (until clear), so a renderer can keep the
// paint in a texture and add just the dots it has not drawn yet.

#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    struct Dot {
        Vec2 pos;
        float radius;
        Color4F color;
    };
    static std::shared_ptr<DrawNode> create() { return std::make_shared<DrawNode>(); }
    void drawDot(Vec2 pos, float radius, Color4F color) { dots_.push_back({pos, radius, color}); }
    void clear() {
        dots_.clear();
        ++generation_;
    }
    const std::vector<Dot>& dots() const { return dots_; }
    // Changes on every clear: a renderer's cached paint of an older generation is stale.
    uint64_t generation() const { return generation_; }

    void draw(DrawList& list, const Affine& world) const override;
    const char* kind() const override { return "draw"; }

private:
    std::vector<Dot> dots_;
    uint64_t generation_ = 0;
};

}  // namespace engine
