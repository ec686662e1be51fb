#pragma once
// What one frame draws, in drawing order, in design coordinates (y up). The engine fills it
// from the scene graph; a backend turns it into pixels.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Texture;
class Label;
class DrawNode;
class Node;

enum class Blend { Alpha, Additive };

struct Vertex {
    Vec2 pos;    // design points
    float u, v;  // 0..1 over the texture, v from the top row
    Color4B color;
};

struct DrawCommand {
    enum class Type { Quad, Text, Paint } type = Type::Quad;
    const Texture* texture = nullptr;  // Quad; null = a plain coloured quad
    Vertex v[4];                       // Quad: bottom-left, bottom-right, top-right, top-left
    Blend blend = Blend::Alpha;
    const Label* label = nullptr;     // Text
    const DrawNode* paint = nullptr;  // Paint
    Affine world;                     // Text and Paint: content space to design space
    Color4B color;                    // Text and Paint: tint and opacity
};

class DrawList {
public:
    void clear() { commands.clear(); }
    // Adds a textured quad covering `rect` of the node's content, with the texture's sub-rectangle
    // `uv` (u0, v0, u1, v1). Skips it when it lies wholly outside the canvas.
    void quad(const Affine& world, const Rect& rect, const Texture* tex, float u0, float v0,
              float u1, float v1, Color4B color, Blend blend = Blend::Alpha);
    std::vector<DrawCommand> commands;
    Size canvas{768, 1024};
};

// Fills `list` with the visible nodes under `root`, in drawing order.
void buildDrawList(const Node& root, DrawList& list);

}  // namespace engine
