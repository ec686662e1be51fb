#pragma once
// The game's one placement rule. Every screen is laid out on a 768 x 1024 design page: a design
// point (x, y) stands at (x * sx, y * sy) of the visible area, and sprites are scaled (sx, sy)
// times their own factor.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Scenes hold it as a base, so `winSize`, `sx` and `sy` read as the scene's own members.
struct DesignSpace {
    engine::Size winSize;
    float sx = 1, sy = 1;

    // Takes the director's visible size and the two factors from it; a set-up calls it first.
    void readDesignSize();

    // Adds a sprite of `file` to `layer` at z-order `z`, at design point (x, y), scaled
    // (factor * sx, factor * sy); returns it.
    engine::Sprite* placeSprite(engine::Node* layer, const std::string& file, float x, float y,
                                int z = 0, float factor = 1) const;
};
