/*
 * Pins down the geometry and the life cycle of Node. The geometry tests build nodes with box(),
 * set anchor, scale and rotation, and compare bounding boxes and converted points with values
 * worked out by hand. Others cover the order of children, which is also the drawing order, and
 * saturating opacity. The last ones check that timers, actions and handles do not outlive the node
 * they belong to. The y axis points up and rotation is clockwise throughout.
 */
#include "engine/actions/Action.h"
#include "engine/core/DrawList.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using engine::Affine;
using engine::Layer;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// The tolerance takes up the rounding of sines, cosines and inverse transforms; x and y are
// reported apart.
void expectNear(Vec2 got, Vec2 want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps) << "x";
    EXPECT_NEAR(got.y, want.y, eps) << "y";
}

// Compares the lower-left corner and the size, so a mirrored node has to come back with a positive
// width and height.
void expectRect(const Rect& got, const Rect& want, float eps = 1e-3f) {
    EXPECT_NEAR(got.minX(), want.minX(), eps);
    EXPECT_NEAR(got.minY(), want.minY(), eps);
    EXPECT_NEAR(got.size.width, want.size.width, eps);
    EXPECT_NEAR(got.size.height, want.size.height, eps);
}

class NodeTest : public EngineTest {};

// The anchor stays at its default of (0.5, 0.5), so pos is the centre of the box until a test sets
// another anchor.
std::shared_ptr<Node> box(Vec2 pos, Size size) {
    auto n = Node::create();
    n->setContentSize(size);
    n->setPosition(pos);
    return n;
}

TEST_F(NodeTest, DefaultsAreThoseOfAPlainNode) {
    auto n = Node::create();
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(n->getScaleX(), 1.0f);
    EXPECT_EQ(n->getScaleY(), 1.0f);
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_EQ(n->getColor(), engine::Color3B::white());
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getTag(), engine::kNoTag);
    EXPECT_EQ(n->getParent(), nullptr);
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float sx, sy, rot;
        // The box around the transformed node. Mirroring x about a left anchor turns 100..140 into
        // 60..100. A clockwise quarter turn about the lower-left corner sends the width downwards,
        // so y runs from 160 to 200. At 45 degrees half the diagonal of a 40 square, 28.2843,
        // reaches out to each side.
        Rect want;
    } cases[] = {
        {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, {80, 180, 40, 40}},
        {"lower-left anchor", {0, 0}, 1, 1, 0, {100, 200, 40, 40}},
        {"upper-right anchor", {1, 1}, 1, 1, 0, {60, 160, 40, 40}},
        {"doubled", {0.5f, 0.5f}, 2, 2, 0, {60, 160, 80, 80}},
        {"per axis", {0.5f, 0.5f}, 2, 0.5f, 0, {60, 190, 80, 20}},
        {"mirrored x", {0, 0}, -1, 1, 0, {60, 200, 40, 40}},
        {"mirrored y", {0, 0}, 1, -1, 0, {100, 160, 40, 40}},
        {"quarter turn about lower-left", {0, 0}, 1, 1, 90, {100, 160, 40, 40}},
        {"45 degrees",
         {0.5f, 0.5f},
         1,
         1,
         45,
         {100 - 28.2843f, 200 - 28.2843f, 56.5685f, 56.5685f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto n = box({100, 200}, {40, 40});
        n->setAnchorPoint(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rot);
        expectRect(n->getBoundingBox(), c.want);
    }
}

TEST_F(NodeTest, RotationIsClockwise) {
    // A point to the right of a node's anchor ends below it after a quarter turn.
    auto n = box({0, 0}, {0, 0});
    n->setRotation(90);
    expectNear(n->nodeToParentTransform().apply({10, 0}), {0, -10});
}

TEST_F(NodeTest, BoundingBoxIgnoresVisibility) {
    auto n = box({10, 10}, {20, 20});
    const Rect shown = n->getBoundingBox();
    // Callers may use a hidden node's box for collisions or layout, so hiding must not empty it.
    n->setVisible(false);
    EXPECT_EQ(n->getBoundingBox(), shown);
}

TEST_F(NodeTest, ScaleZeroGivesAnEmptyBoxAtThePositionThatStillIntersects) {
    auto n = box({300, 400}, {50, 80});
    n->setScale(0);
    const Rect b = n->getBoundingBox();
    EXPECT_EQ(b.size, Size(0, 0));
    // All corners collapse onto the position, so the box has no size but still has a place, and
    // the inclusive comparisons below can find it.
    EXPECT_EQ(b.origin, Vec2(300, 400));
    EXPECT_TRUE(Rect(250, 350, 100, 100).intersectsRect(b));
    EXPECT_TRUE(b.intersectsRect(Rect(250, 350, 100, 100)));
    EXPECT_TRUE(Rect(300, 400, 10, 10).intersectsRect(b)) << "a corner on the position";
    // Starts one unit beyond the point on both axes, so not even an edge touches.
    EXPECT_FALSE(Rect(301, 401, 10, 10).intersectsRect(b));
}

TEST_F(NodeTest, RectanglesTouchingAtAnEdgeIntersectAndContainmentIsInclusive) {
    const Rect a(0, 0, 10, 10);
    struct Case {
        const char* what;
        Rect other;
        bool intersects;
    } cases[] = {
        {"shared right edge", {10, 0, 5, 5}, true},
        {"shared top edge", {0, 10, 5, 5}, true},
        {"shared left edge", {-5, 2, 5, 5}, true},
        {"shared bottom edge", {2, -5, 5, 5}, true},
        {"corner only", {10, 10, 5, 5}, true},
        {"overlap", {5, 5, 10, 10}, true},
        {"gap right", {10.01f, 0, 5, 5}, false},
        {"gap above", {0, 10.01f, 5, 5}, false},
        {"inside", {2, 2, 1, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(a.intersectsRect(c.other), c.intersects);
        // Asked both ways round, because the answer must not depend on which rectangle is the
        // receiver.
        EXPECT_EQ(c.other.intersectsRect(a), c.intersects);
    }
    EXPECT_TRUE(a.containsPoint({0, 0}));
    EXPECT_TRUE(a.containsPoint({10, 10}));
    EXPECT_TRUE(a.containsPoint({10, 5}));
    EXPECT_FALSE(a.containsPoint({10.001f, 5}));
    EXPECT_FALSE(a.containsPoint({5, -0.001f}));
}

TEST_F(NodeTest, OpacitySaturatesAtBothEnds) {
    auto n = Node::create();
    struct Case {
        // The setter takes an int and clamps it. Cut down to a byte, 256 would become 0 and -1
        // would become 255, so a fade that runs one step too far would flash.
        int set, want;
    } cases[] = {{-1, 0},       {0, 0},       {128, 128},       {255, 255},    {256, 255},
                 {100000, 255}, {-100000, 0}, {INT32_MAX, 255}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        n->setOpacity(c.set);
        EXPECT_EQ(n->getOpacity(), c.want) << c.set;
    }
    n->setOpacity(200);
    // 200 + 100 = 300 must stop at 255; wrapped to a byte it would be 44. The subtraction below
    // reaches -45 and must stop at 0.
    n->setOpacity(n->getOpacity() + 100);
    EXPECT_EQ(n->getOpacity(), 255);
    n->setOpacity(n->getOpacity() - 300);
    EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(NodeTest, OpacityIsNotCascadedToChildren) {
    auto parent = Node::create();
    auto* child = parent->addChild(Node::create());
    // Fading a parent leaves its children as they are; a caller who wants the whole subtree to
    // fade has to set each node.
    parent->setOpacity(10);
    EXPECT_EQ(child->getOpacity(), 255);
}

TEST_F(NodeTest, TintTagNameAndContentSizeAreKept) {
    auto n = Node::create();
    n->setColor({1, 2, 3});
    n->setTag(42);
    n->setName("bowl");
    n->setContentSize({12, 34});
    EXPECT_EQ(n->getColor(), (engine::Color3B{1, 2, 3}));
    EXPECT_EQ(n->getTag(), 42);
    EXPECT_EQ(n->getName(), "bowl");
    EXPECT_EQ(n->getContentSize(), Size(12, 34));
}

TEST_F(NodeTest, ChildrenSortByLocalZThenByOrderOfCreation) {
    auto parent = Node::create();
    // Declarators are initialised from left to right, so a is the oldest node and e the youngest.
    // The test relies on this for its ties.
    auto a = Node::create(), b = Node::create(), c = Node::create(), e = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -2);
    parent->addChild(c, 1);
    parent->addChild(e, 0);
    const auto& kids = parent->getChildren();
    ASSERT_EQ(kids.size(), 4u);
    // Sorted by z this gives b (-2), e (0), a (1), c (1); a and c tie, and a is older.
    EXPECT_EQ(kids[0], b);
    EXPECT_EQ(kids[1], e);
    EXPECT_EQ(kids[2], a);
    EXPECT_EQ(kids[3], c);
    // Changing z reorders; equal z keeps the earlier node first.
    c->setLocalZOrder(-5);
    EXPECT_EQ(parent->getChildren().front(), c);
    // The order is now c (-5), a (-2), b (-2), e (0). Node a got this z later than b did, yet
    // comes first, so the tie is not settled by when z was set.
    a->setLocalZOrder(-2);
    EXPECT_EQ(parent->getChildren()[1], a) << "a was created before b";
    EXPECT_EQ(parent->getChildren()[2], b);
}

TEST_F(NodeTest, DrawOrderPutsNegativeZChildrenBehindTheirParent) {
    writePng("p.png", 4, 4);
    auto root = engine::Sprite::create("p.png");
    root->setPosition(100, 100);
    auto back = engine::Sprite::create("p.png");
    // The red values serve as marks that tell the three sprites apart in the draw list.
    back->setColor({1, 0, 0});
    auto front = engine::Sprite::create("p.png");
    front->setColor({2, 0, 0});
    root->setColor({3, 0, 0});
    root->addChild(front, 1);
    root->addChild(back, -1);
    engine::DrawList list;
    engine::buildDrawList(*root, list);
    ASSERT_EQ(list.commands.size(), 3u);
    // Commands are in painting order: the child with negative z, then the parent, then the child
    // with positive z.
    EXPECT_EQ(list.commands[0].v[0].color.r, 1);
    EXPECT_EQ(list.commands[1].v[0].color.r, 3);
    EXPECT_EQ(list.commands[2].v[0].color.r, 2);
    // An invisible node hides its subtree.
    root->setVisible(false);
    engine::buildDrawList(*root, list);
    EXPECT_TRUE(list.commands.empty());
}

TEST_F(NodeTest, TagsNamesAndRemoval) {
    auto parent = Node::create();
    auto* a = parent->addChild(Node::create(), 0, 7);
    auto* b = parent->addChild(Node::create());
    b->setName("b");
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName("b"), b);
    EXPECT_EQ(a->getParent(), parent.get());
    // The parent may have held the last reference, so a is not used after this.
    a->removeFromParent();
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildren().size(), 1u);
    parent->removeAllChildren();
    EXPECT_TRUE(parent->getChildren().empty());
    frames(1);
}

TEST_F(NodeTest, ParentTransformsComposeAndPointsConvertBothWays) {
    auto root = box({100, 50}, {200, 100});
    root->setAnchorPoint({0, 0});
    root->setScale(2);
    auto* mid = root->addChild(box({10, 10}, {20, 20}));
    mid->setAnchorPoint({0, 0});
    mid->setRotation(90);
    auto* leaf = mid->addChild(box({5, 0}, {4, 4}));
    leaf->setAnchorPoint({0, 0});
    leaf->setScaleX(-1);

    // leaf (1, 0): mirrored -> (-1, 0), placed -> (4, 0); mid rotates clockwise -> (0, -4) + (10,
    // 10); root doubles and places at (100, 50).
    const Vec2 world = leaf->convertToWorldSpace({1, 0});
    // In root's space the point is (0, -4) + (10, 10) = (10, 6). Doubled that is (20, 12), and
    // root's position makes it (120, 62).
    expectNear(world, {100 + 2 * 10, 50 + 2 * 6});
    // The way back has to undo the steps in reverse order, the mirroring and the turn included.
    expectNear(leaf->convertToNodeSpace(world), {1, 0});
    // From one node's space to another's through the world.
    const Vec2 inMid = mid->convertToNodeSpace(leaf->convertToWorldSpace({0, 0}));
    // The leaf's anchor is its lower-left corner, so its own origin lies at its position in mid's
    // space.
    expectNear(inMid, {5, 0});
    expectNear(root->convertToNodeSpace({100, 50}), {0, 0});
}

TEST_F(NodeTest, BoundingBoxIsInTheParentsSpace) {
    auto parent = box({500, 500}, {100, 100});
    parent->setScale(3);
    auto* child = parent->addChild(box({10, 20}, {4, 6}));
    // The parent's scale of 3 plays no part: the centre (10, 20) less half of 4 x 6 gives (8, 17).
    // Boxes of nodes with different parents can't be compared without converting them first.
    expectRect(child->getBoundingBox(), {8, 17, 4, 6});
}

TEST_F(NodeTest, FullScreenLayerAtScaleZeroIsAPointAtItsCentre) {
    auto layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    layer->setPosition(304, -10);
    layer->setScale(0);
    const Rect b = layer->getBoundingBox();
    EXPECT_EQ(b.size, Size(0, 0));
    // The layer shrinks towards its centre, which lies at (304 + 384, -10 + 512), and not towards
    // the position it was given.
    expectNear(b.origin, {688, 502});
    expectNear(layer->convertToWorldSpace({0, 0}), {688, 502});
    expectNear(layer->convertToWorldSpace({768, 1024}), {688, 502});
}

TEST_F(NodeTest, LayerIsPlacedByItsLowerLeftCornerAndScalesAboutItsAnchor) {
    auto layer = Layer::create();
    layer->setPosition(10, 20);
    expectRect(layer->getBoundingBox(), {10, 20, 768, 1024});
    layer->setScale(0.5f);
    // Half the size leaves 384 x 512, and the margin is shared out evenly: (768 - 384) / 2 = 192
    // and (1024 - 512) / 2 = 256.
    expectRect(layer->getBoundingBox(), {10 + 192, 20 + 256, 384, 512});
    // Anchored at the bottom middle, a shorter layer keeps its bottom edge.
    auto squeezed = Layer::create();
    squeezed->setAnchorPoint({0.5f, 0});
    squeezed->setScaleY(0.25f);
    // Anchor y is 0, so the height shrinks to 1024 * 0.25 = 256 from above while the bottom stays
    // at 0; x keeps its full width.
    expectRect(squeezed->getBoundingBox(), {0, 0, 768, 256});
    expectNear(squeezed->convertToWorldSpace({384, 1024}), {384, 256});
}

TEST_F(NodeTest, PositionsFarAwayStayFloats) {
    // Far outside the range of a 32-bit int, so passing through an int anywhere would spoil the
    // value.
    auto n = box({1e13f, -1e13f}, {10, 10});
    auto* child = n->addChild(box({5, 5}, {1, 1}));
    EXPECT_EQ(n->getPositionX(), 1e13f);
    const Vec2 w = child->convertToWorldSpace({0, 0});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
    // Compared as a ratio, since neighbouring floats near 1e13 are about a million apart and the
    // child's offset is lost in the rounding.
    EXPECT_NEAR(w.x / 1e13f, 1.0f, 1e-6f);
    engine::DrawList list;
    engine::buildDrawList(*n, list);
    EXPECT_TRUE(list.commands.empty());
}

TEST_F(NodeTest, ANodeNeverAttachedLeavesNothingBehind) {
    {
        auto n = Node::create();
        n->runAction(engine::Sequence::create(engine::DelayTime::create(1)));
        n->scheduleOnce([](float) {}, 1, "t");
        auto l = engine::TouchListener::create();
        d().events().addListener(l, n.get());
        // Timers and actions are registered even though the node is in no scene, so its
        // destruction alone has to take them out again.
        EXPECT_EQ(d().scheduler().count(), baseTimers + 1);
        EXPECT_EQ(d().actions().targetCount(), baseTargets + 1);
    }
    EXPECT_EQ(d().scheduler().count(), baseTimers);
    EXPECT_EQ(d().actions().targetCount(), baseTargets);
    // Runs frames after the node's death, so that a leftover timer, action or listener would get
    // the chance to misbehave.
    frames(2);
}

TEST_F(NodeTest, WeakHandleReadsEmptyOnceTheNodeIsRemovedOrGone) {
    auto* layer = runLayerScene();
    auto* child = layer->addChild(Node::create());
    engine::WeakHandle<Node> h(child);
    EXPECT_EQ(h.get(), child);
    child->removeFromParent();
    // The handle reads empty as soon as the node is removed, before any frame has run, so code
    // holding one can't go on using a detached node.
    EXPECT_FALSE(h);
    EXPECT_EQ(h.operator->(), nullptr);
    frames(1);
    EXPECT_FALSE(h);
    engine::WeakHandle<Node> none;
    EXPECT_FALSE(none);
}

}  // namespace
}  // namespace engine_test
