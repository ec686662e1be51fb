/*
 * Checks who hears touches and keys, and in what order. Listeners are tied to nodes, and the
 * dispatcher asks them from the topmost drawn node down; a listener that returns true from began
 * claims the touch and gets the later phases. Most touch tests use a helper whose callbacks append
 * to one shared log, so a single comparison covers both the recipients and the order. Scene
 * changes and node destruction take effect at the end of a frame, so the tests run a frame where
 * they need them to have happened.
 */
#include "engine/core/Scene.h"
#include "engine/events/Events.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

class EventsTest : public EngineTest {
protected:
    // A listener on `node` that logs "<name>:<phase>" and claims when `claim` says so.
    std::shared_ptr<TouchListener> listen(Node* node, const std::string& name, bool claim = true,
                                          bool swallow = false) {
        // The callbacks copy name and claim because they run long after this call has returned;
        // the log is reached through the fixture.
        auto l = TouchListener::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        // The node decides both the place in the asking order and whether the listener is heard at
        // all, since it must be in the running scene.
        d().events().addListener(l, node);
        return l;
    }
    // Shared by the listeners of a test; a test that loops over cases has to clear it between
    // them.
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventsTest, BeganClaimsAndMovedAndEndedGoToTheClaimants) {
    Layer* layer = runLayerScene();
    Node* a = layer->addChild(Node::create());
    Node* b = layer->addChild(Node::create());
    listen(a, "a", true);
    listen(b, "b", false);
    down({10, 10});
    move({11, 11});
    move({11, 11});
    up({12, 12});
    // b was added later and so is asked first. It returns false, which is why it is missing from
    // the moved and ended entries, and the two moves to the same point are both delivered.
    EXPECT_EQ(log, (Log{"b:began", "a:began", "a:moved", "a:moved", "a:ended"}));
}

TEST_F(EventsTest, SwallowingStopsLowerListenersAndIsReadAfterBeganReturns) {
    struct Case {
        const char* what;
        bool swallowBefore, swallowSetInBegan;
        Log want;
    } cases[] = {
        {"not swallowing", false, false, {"top:began", "low:began", "top:ended", "low:ended"}},
        {"swallowing", true, false, {"top:began", "top:ended"}},
        {"switched on inside began", false, true, {"top:began", "top:ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        Layer* layer = runLayerScene();
        Node* low = layer->addChild(Node::create(), 0);
        Node* top = layer->addChild(Node::create(), 1);
        listen(low, "low");
        auto l = listen(top, "top", true, c.swallowBefore);
        if (c.swallowSetInBegan) {
            // Copy the original callback before replacing it, since the wrapper still calls it to
            // log and claim.
            auto plain = l->onTouchBegan;
            // A raw pointer, because a shared one captured in the listener's own callback would
            // make the listener own itself and never be freed.
            TouchListener* raw = l.get();
            l->onTouchBegan = [plain, raw](Touch* t, Event* e) {
                // Set while began is running, so the lower listener is shut out only if the flag
                // is read after the callback returns.
                raw->setSwallowTouches(true);
                return plain(t, e);
            };
        }
        tap({1, 1});
        EXPECT_EQ(log, c.want);
        frames(1);
    }
}

// Swallowing takes effect only together with a claim: top asks to swallow but returns false, so
// low still gets its began and its ended.
TEST_F(EventsTest, AListenerThatDoesNotClaimDoesNotSwallow) {
    Layer* layer = runLayerScene();
    listen(layer->addChild(Node::create(), 0), "low");
    listen(layer->addChild(Node::create(), 1), "top", false, true);
    tap({1, 1});
    EXPECT_EQ(log, (Log{"top:began", "low:began", "low:ended"}));
}

TEST_F(EventsTest, WhatIsDrawnOnTopIsAskedFirst) {
    // Drawing order: z, then order of arrival; negative z children are drawn before their parent.
    auto scene = Scene::create();
    Layer* layer = scene->addChild(Layer::create());
    Node* p = layer->addChild(Node::create(), 0);
    Node* under = p->addChild(Node::create(), -1);
    Node* deepUnder = under->addChild(Node::create(), 5);
    Node* over = p->addChild(Node::create(), 2);
    Node* mid = p->addChild(Node::create(), 0);
    Node* sibling = layer->addChild(Node::create(), -3);
    Node* late = layer->addChild(Node::create(), 0);  // same z as p, added later: above p's subtree
    runScene(std::move(scene));
    // Nobody claims or swallows, so every node is asked once and the log shows the full order.
    // Listeners are added in a different order from the expected one, which rules out registration
    // order as the explanation.
    for (auto [n, name] : std::vector<std::pair<Node*, const char*>>{{layer, "layer"},
                                                                     {p, "p"},
                                                                     {under, "under"},
                                                                     {deepUnder, "deepUnder"},
                                                                     {over, "over"},
                                                                     {mid, "mid"},
                                                                     {sibling, "sibling"},
                                                                     {late, "late"}})
        listen(n, name, false);
    down({5, 5});
    // This is the drawing order reversed. Drawn first to last: sibling (-3), layer, under (-1)
    // with its child deepUnder, p, mid (0), over (2), late. The z of 5 on deepUnder counts only
    // among the children of under, so it stays below p.
    EXPECT_EQ(log, (Log{"late:began", "over:began", "mid:began", "p:began", "deepUnder:began",
                        "under:began", "layer:began", "sibling:began"}));
}

TEST_F(EventsTest, OneTouchAtATime) {
    Layer* layer = runLayerScene();
    listen(layer, "l");
    down({1, 1});
    down({2, 2});  // a second finger is ignored
    // Any lift ends the one tracked touch, even at the second finger's position, so the next lift
    // finds nothing to end.
    up({2, 2});
    up({3, 3});  // nothing is down any more
    move({4, 4});
    EXPECT_EQ(log, (Log{"l:began", "l:ended"}));
    EXPECT_FALSE(d().events().isTouchDown());
}

TEST_F(EventsTest, EveryMoveIsDeliveredAndTraced) {
    Layer* layer = runLayerScene();
    listen(layer, "l");
    down({0, 0});
    // All 25 moves arrive within one frame and none may be merged, neither in the callbacks nor in
    // the trace.
    for (int i = 1; i <= 25; ++i) move({float(i), 0});
    up({25, 0});
    EXPECT_EQ(std::count(log.begin(), log.end(), "l:moved"), 25);
    EXPECT_EQ(countLines(trace(), {"\"ev\":\"input\"", "\"phase\":\"moved\""}), 25);
    EXPECT_EQ(countLines(trace(), {"\"phase\":\"began\"", "\"x\":0.0", "\"y\":0.0"}), 1);
    EXPECT_EQ(countLines(trace(), {"\"phase\":\"ended\"", "\"x\":25.0"}), 1);
}

TEST_F(EventsTest, LocationInViewGlAndNodeSpace) {
    Layer* layer = runLayerScene();
    Node* n = layer->addChild(Node::create());
    n->setContentSize({100, 100});
    n->setAnchorPoint({0, 0});
    n->setPosition(200, 300);
    n->setScale(2);
    Vec2 view, gl, local, start, previous;
    auto l = TouchListener::create();
    l->onTouchBegan = [&](Touch* t, Event*) { return true; };
    l->onTouchMoved = [&](Touch* t, Event*) {
        view = t->getLocationInView();
        gl = t->getLocation();
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        // Node space undoes position and scale: (240 - 200) / 2 = 20 and (340 - 300) / 2 = 20.
        local = n->convertToNodeSpace(t->getLocation());
    };
    d().events().addListener(l, n);
    down({210, 320});
    move({240, 340});
    EXPECT_EQ(gl, Vec2(240, 340));
    // View space counts y down from the top of the 1024 point high view, so y 340 becomes 684.
    EXPECT_EQ(view, Vec2(240, 1024 - 340));
    EXPECT_EQ(start, Vec2(210, 320));
    // Only one move was sent, so the previous location is still the point where the touch began.
    EXPECT_EQ(previous, Vec2(210, 320));
    EXPECT_EQ(local, Vec2(20, 20));
}

TEST_F(EventsTest, ListenersOutsideTheRunningSceneOrRemovedHearNothing) {
    Layer* layer = runLayerScene();
    auto loose = Node::create();
    listen(loose.get(), "loose");
    Node* child = layer->addChild(Node::create());
    listen(child, "child");
    auto disabled = listen(layer->addChild(Node::create()), "disabled");
    disabled->setEnabled(false);
    // Covers a listener whose node was in the scene and then left it, next to one that never
    // entered and one that is switched off.
    child->removeFromParent();
    tap({1, 1});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, AClaimantRemovedDuringTheTouchHearsNoMore) {
    Layer* layer = runLayerScene();
    Node* a = layer->addChild(Node::create());
    Node* b = layer->addChild(Node::create());
    listen(a, "a");
    auto lb = listen(b, "b");
    // b is asked first, so it removes a while the same move is still being delivered; a has
    // claimed the touch but must not hear even that move.
    lb->onTouchMoved = [&](Touch*, Event*) {
        log.push_back("b:moved");
        if (a) a->removeFromParent();
        // Cleared so that the second move does not call into a node that has been destroyed by
        // then.
        a = nullptr;
    };
    down({1, 1});
    move({2, 2});
    frames(1);  // a is destroyed at the end of the frame
    move({3, 3});
    up({3, 3});
    EXPECT_EQ(log, (Log{"b:began", "a:began", "b:moved", "b:moved", "b:ended"}));
}

TEST_F(EventsTest, KeyReleasedReachesRunningListenersAndIsTraced) {
    Layer* layer = runLayerScene();
    std::vector<KeyCode> got;
    auto k = KeyListener::create();
    k->onKeyReleased = [&](KeyCode c, Event*) { got.push_back(c); };
    d().events().addListener(k, layer);
    auto loose = Node::create();
    auto k2 = KeyListener::create();
    // The loose node is outside the scene; if its listener were heard, an extra Other would show
    // up in got.
    k2->onKeyReleased = [&](KeyCode, Event*) { got.push_back(KeyCode::Other); };
    d().events().addListener(k2, loose.get());
    d().events().keyReleased(KeyCode::Back);
    d().events().keyReleased(KeyCode::Escape);
    EXPECT_EQ(got, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Escape}));
    EXPECT_EQ(countLines(trace(), {"\"kind\":\"key\"", "\"key\":\"back\""}), 1);
    EXPECT_EQ(countLines(trace(), {"\"kind\":\"key\"", "\"key\":\"escape\""}), 1);
    // A stopped event goes no further.
    auto k3 = KeyListener::create();
    int later = 0;
    // k was added to the layer before k3 and is asked first, so stopping the event there keeps it
    // from k3.
    k->onKeyReleased = [&](KeyCode, Event* e) { e->stopPropagation(); };
    k3->onKeyReleased = [&](KeyCode, Event*) { ++later; };
    d().events().addListener(k3, layer);
    d().events().keyReleased(KeyCode::Back);
    EXPECT_EQ(later, 0);
}

TEST_F(EventsTest, ASceneSwapDuringATouchEndsItsListeners) {
    Layer* layer = runLayerScene();
    listen(layer, "old");
    down({1, 1});
    d().replaceScene(Scene::create());
    move({2, 2});  // the old scene is still running in this frame
    frames(1);
    move({3, 3});
    up({3, 3});
    // The old listener gets neither ended nor cancelled for the touch it had claimed, so a scene
    // cannot count on a closing event when it is replaced mid-touch.
    EXPECT_EQ(log, (Log{"old:began", "old:moved"}));
}

}  // namespace
}  // namespace engine_test
