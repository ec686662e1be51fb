/*
 * Flattens the scene graph into drawing commands by walking it depth first, composing transforms
 * on the way down. Nodes append their own commands, and quads that cannot show are dropped before
 * they reach the list.
 */
#include "engine/core/DrawList.h"

#include "engine/core/Node.h"

namespace engine {

void DrawList::quad(const Affine& world, const Rect& rect, const Texture* tex, float u0, float v0,
                    float u1, float v1, Color4B color, Blend blend) {
    DrawCommand c;
    c.type = DrawCommand::Type::Quad;
    c.texture = tex;
    c.blend = blend;
    const Vec2 p[4] = {
        world.apply({rect.minX(), rect.minY()}), world.apply({rect.maxX(), rect.minY()}),
        world.apply({rect.maxX(), rect.maxY()}), world.apply({rect.minX(), rect.maxY()})};
    // Takes the bounding box of the transformed corners, because a rotation can make any corner
    // the extreme one.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    // With a 768 wide canvas, a box from -50 to -1 is dropped while one from -50 to 0 stays.
    if (x1 < 0 || y1 < 0 || x0 > canvas.width || y0 > canvas.height || x1 - x0 <= 0 || y1 - y0 <= 0)
        return;
    // v runs down the picture while y runs up: the bottom edge samples v1.
    c.v[0] = {p[0], u0, v1, color};
    c.v[1] = {p[1], u1, v1, color};
    c.v[2] = {p[2], u1, v0, color};
    c.v[3] = {p[3], u0, v0, color};
    commands.push_back(c);
}

namespace {
void visit(const Node& n, const Affine& parent, DrawList& list) {
    if (!n.isVisible()) return;
    const Affine world = parent * n.drawTransform();
    const auto& children = n.getChildren();
    size_t i = 0;
    // Relies on children being sorted by z order: the loop stops at the first non-negative one,
    // and the rest draw over the node.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visit(*children[i], world, list);
    n.draw(list, world);
    for (; i < children.size(); ++i) visit(*children[i], world, list);
}
}  // namespace

void buildDrawList(const Node& root, DrawList& list) {
    list.clear();
    visit(root, Affine::identity(), list);
}

}  // namespace engine
