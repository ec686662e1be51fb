/*
 * Emits one paint command per node, however many dots it holds; the command points back to the
 * node instead of copying them.
 */
#include "engine/core/DrawNode.h"

#include "engine/core/DrawList.h"

namespace engine {

void DrawNode::draw(DrawList& list, const Affine& world) const {
    if (dots_.empty() || getOpacity() == 0) return;
    DrawCommand c;
    c.type = DrawCommand::Type::Paint;
    c.paint = this;
    c.world = world;
    const Color3B col = getColor();
    c.color = {col.r, col.g, col.b, static_cast<uint8_t>(getOpacity())};
    list.commands.push_back(c);
}

}  // namespace engine
