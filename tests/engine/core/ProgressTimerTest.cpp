/*
 * Checks how a ProgressTimer turns a percentage, a midpoint and a change rate into the visible
 * part of its sprite. visibleRect() is tested first in content coordinates, then the draw list
 * shows that vertex positions and texture coordinates are cut by the same amount. The picture is
 * not squeezed into the smaller area; the hidden part is left out.
 */
#include "engine/core/DrawList.h"
#include "engine/core/ProgressTimer.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

class ProgressTimerTest : public EngineTest {
protected:
    // The bar is 200 x 40 and centred on (300, 300), so its lower-left corner is at (200, 280), to
    // which the drawn positions are relative.
    std::shared_ptr<ProgressTimer> bar() {
        writePng("bar.png", 200, 40);
        auto p = ProgressTimer::create(Sprite::create("bar.png"));
        p->setPosition(300, 300);
        return p;
    }
};

TEST_F(ProgressTimerTest, PercentageIsClampedToZeroToHundred) {
    auto p = bar();
    EXPECT_EQ(p->getContentSize(), Size(200, 40));
    for (auto [set, want] : std::vector<std::pair<float, float>>{
             {-5, 0}, {0, 0}, {30, 30}, {100, 100}, {100.5f, 100}, {1e9f, 100}, {-1e9f, 0}}) {
        p->setPercentage(set);
        EXPECT_EQ(p->getPercentage(), want) << set;
    }
}

TEST_F(ProgressTimerTest, VisibleRectGrowsFromTheMidpointAlongTheRatedAxes) {
    struct Case {
        const char* what;
        Vec2 mid, rate;
        // On each axis the visible share is 1 - rate * (1 - 0.3). Rate 1 leaves 0.3, rate 0 the
        // full length and rate 0.5 leaves 0.65, or 130 of 200. The hidden rest is split by the
        // midpoint: from the right it starts at 1 * 0.7 * 200 = 140, from the centre at 70.
        Rect want;  // at 30 %
    } cases[] = {
        {"left to right", {0, 0.5f}, {1, 0}, {0, 0, 60, 40}},
        {"right to left", {1, 0.5f}, {1, 0}, {140, 0, 60, 40}},
        {"from the centre", {0.5f, 0.5f}, {1, 0}, {70, 0, 60, 40}},
        {"bottom to top", {0.5f, 0}, {0, 1}, {0, 0, 200, 12}},
        {"top to bottom", {0.5f, 1}, {0, 1}, {0, 28, 200, 12}},
        {"both axes from a corner", {0, 0}, {1, 1}, {0, 0, 60, 12}},
        {"half rate", {0, 0}, {0.5f, 0}, {0, 0, 130, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = bar();
        p->setMidpoint(c.mid);
        p->setBarChangeRate(c.rate);
        p->setPercentage(30);
        const Rect r = p->visibleRect();
        EXPECT_NEAR(r.minX(), c.want.minX(), 1e-3f);
        EXPECT_NEAR(r.minY(), c.want.minY(), 1e-3f);
        EXPECT_NEAR(r.size.width, c.want.size.width, 1e-3f);
        EXPECT_NEAR(r.size.height, c.want.size.height, 1e-3f);
    }
}

TEST_F(ProgressTimerTest, DrawsOnlyTheVisiblePartWithMatchingTextureCoordinates) {
    auto p = bar();
    p->setMidpoint({1, 0});
    p->setBarChangeRate({1, 1});
    p->setPercentage(30);
    DrawList list;
    buildDrawList(*p, list);
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& q = list.commands[0];
    // Content (140..200, 0..12) placed with the centre at (300, 300).
    EXPECT_NEAR(q.v[0].pos.x, 300 - 100 + 140, 1e-3f);
    // Vertex 0 is the lower-left corner and vertex 2 the upper-right one.
    EXPECT_NEAR(q.v[0].pos.y, 300 - 20, 1e-3f);
    EXPECT_NEAR(q.v[2].pos.x, 300 + 100, 1e-3f);
    EXPECT_NEAR(q.v[2].pos.y, 300 - 20 + 12, 1e-3f);
    // The bottom-right part of the picture: u 0.7..1, v (rows down) 0.7..1.
    EXPECT_NEAR(q.v[0].u, 0.7f, 1e-5f);
    EXPECT_NEAR(q.v[0].v, 1.0f, 1e-5f);
    EXPECT_NEAR(q.v[2].u, 1.0f, 1e-5f);
    EXPECT_NEAR(q.v[2].v, 0.7f, 1e-5f);
    // At 0 % both sides shrink to nothing, and then no command may be added.
    p->setPercentage(0);
    buildDrawList(*p, list);
    EXPECT_TRUE(list.commands.empty());
}

TEST_F(ProgressTimerTest, ASubRectangleOfThePictureMapsIntoThatRectangle) {
    writePng("sheet.png", 400, 100);
    auto s = Sprite::create("sheet.png");
    s->setTextureRect({200, 50, 200, 50});  // the lower-right quarter
    auto p = ProgressTimer::create(s);
    p->setPosition(300, 300);
    p->setMidpoint({0, 0});
    p->setBarChangeRate({1, 0});
    p->setPercentage(50);
    DrawList list;
    buildDrawList(*p, list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_NEAR(list.commands[0].v[0].u, 0.5f, 1e-5f);
    // The sprite shows columns 200..400 of a 400 wide picture. Half of that ends at column 300, so
    // u is 300 / 400 = 0.75; measured over the whole picture it would be 0.5.
    EXPECT_NEAR(list.commands[0].v[1].u, 0.75f, 1e-5f);
    EXPECT_NEAR(list.commands[0].v[0].v, 1.0f, 1e-5f);
    EXPECT_NEAR(list.commands[0].v[2].v, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine_test
