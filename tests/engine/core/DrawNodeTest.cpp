/*
 * Checks that a DrawNode keeps its dots in drawing order until clear(), and that two dots still
 * make one Paint command, which points back at the node.
 */
#include "engine/core/DrawList.h"
#include "engine/core/DrawNode.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

class DrawNodeTest : public EngineTest {};

TEST_F(DrawNodeTest, KeepsItsDotsUntilCleared) {
    auto paint = DrawNode::create();
    paint->drawDot({1, 2}, 3, {1, 0, 0, 1});
    paint->drawDot({4, 5}, 6, {0, 1, 0, 1});
    ASSERT_EQ(paint->dots().size(), 2u);
    EXPECT_EQ(paint->dots()[1].pos, Vec2(4, 5));
    EXPECT_EQ(paint->dots()[1].radius, 6.0f);
    DrawList list;
    buildDrawList(*paint, list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].type, DrawCommand::Type::Paint);
    EXPECT_EQ(list.commands[0].paint, paint.get());
    const auto gen = paint->generation();
    paint->clear();
    EXPECT_TRUE(paint->dots().empty());
    EXPECT_NE(paint->generation(), gen);
    // The list is reused from above, so this also shows that buildDrawList drops the commands of
    // the previous build.
    buildDrawList(*paint, list);
    EXPECT_TRUE(list.commands.empty());
}

}  // namespace
}  // namespace engine_test
