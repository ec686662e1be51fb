/*
 * Tests the director as the owner of screen mapping, clock and scenes. Ticking it advances time,
 * timers and actions, and a replaced scene waits as pending until the end of the frame, so running
 * handlers can finish on the old one. The tests follow what a swap or a stop does to nodes,
 * timers, actions and listeners. The last test works without the fixture and checks that nodes
 * kept beyond one director do not disturb the next.
 */
#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

class DirectorTest : public EngineTest {};

TEST_F(DirectorTest, DesignResolutionIsStretchedOverTheFrame) {
    struct Case {
        Size frame;
        float sx, sy;
    } cases[] = {{{768, 1024}, 1, 1},
                 {{1536, 2048}, 2, 2},
                 {{1080, 1920}, 1080.0f / 768, 1920.0f / 1024},
                 {{384, 1024}, 0.5f, 1}};
    // Exact fit scales each axis by itself, frame size over design size: 1080 / 768 = 1.40625
    // across and 1920 / 1024 = 1.875 down. The visible size therefore stays at the design size
    // whatever the frame's shape.
    for (const auto& c : cases) {
        d().setFrameSize(c.frame);
        d().setDesignResolutionSize({768, 1024}, ResolutionPolicy::ExactFit);
        EXPECT_EQ(d().getFrameSize(), c.frame);
        EXPECT_EQ(d().getVisibleSize(), Size(768, 1024));
        EXPECT_EQ(d().getWinSize(), Size(768, 1024));
        EXPECT_EQ(d().getVisibleOrigin(), Vec2(0, 0));
        EXPECT_FLOAT_EQ(d().getScaleX(), c.sx);
        EXPECT_FLOAT_EQ(d().getScaleY(), c.sy);
        // The frame's bottom-right pixel is the design canvas' bottom-right corner.
        const Vec2 view = d().pixelsToView({c.frame.width, c.frame.height});
        EXPECT_NEAR(view.x, 768, 1e-3f);
        EXPECT_NEAR(view.y, 1024, 1e-3f);
        // View coordinates count y from the top and GL coordinates from the bottom, so y 1024
        // becomes 0.
        EXPECT_EQ(d().convertToGL(view), Vec2(768, 0));
    }
    // Nonsense sizes change nothing.
    d().setFrameSize({0, 100});
    d().setDesignResolutionSize({-1, 5});
    // Still the frame from the last table row, as a size with a zero side was refused.
    EXPECT_EQ(d().getFrameSize(), Size(384, 1024));
    EXPECT_EQ(d().getDesignResolutionSize(), Size(768, 1024));
    EXPECT_EQ(d().convertToUI({10, 1000}), Vec2(10, 24));
}

TEST_F(DirectorTest, FrameIntervalDrivesTheClock) {
    EXPECT_DOUBLE_EQ(d().getAnimationInterval(), 1.0 / 60);
    frames(60);
    EXPECT_EQ(d().getTotalFrames(), 60u);
    EXPECT_NEAR(d().getTotalTime(), 1.0, 1e-9);
    d().setAnimationInterval(1.0 / 30);
    frames(30);
    EXPECT_EQ(d().getTotalFrames(), 90u);
    // 60 frames at 1/60 and 30 at 1/30 make 2 seconds. Multiplying all 90 frames by the current
    // interval would wrongly give 3.
    EXPECT_NEAR(d().getTotalTime(), 2.0, 1e-9) << "a new interval keeps the time already run";
}

TEST_F(DirectorTest, StopAnimationFreezesEverything) {
    Layer* layer = runLayerScene();
    Node* n = layer->addChild(Node::create());
    n->runAction(MoveBy::create(1, {60, 0}));
    int timer = 0;
    // An interval of 0 fires on every frame, so the counter doubles as a count of the frames that
    // really ran.
    n->schedule([&](float) { ++timer; }, 0, "t");
    frames(10);
    d().stopAnimation();
    EXPECT_FALSE(d().isAnimating());
    const Vec2 at = n->getPosition();
    frames(30);
    EXPECT_EQ(n->getPosition(), at);
    EXPECT_EQ(timer, 10);
    EXPECT_EQ(d().getTotalFrames(), 10u);
    d().startAnimation();
    frames(5);
    EXPECT_EQ(timer, 15);
    // The move covers 60 units in a second, one per frame. 10 frames before the stop and 5 after
    // it make 15, so the 30 stopped frames are not caught up.
    EXPECT_NEAR(n->getPositionX(), 15, 1e-3f);
}

// A layer that records its life, and fails its set-up on request.
class ProbeLayer : public Layer {
public:
    // Static, so it outlives a single test: each test that uses it sets it first, and the one that
    // turns it on turns it off again.
    static inline bool fail = false;
    // Counts attempts, since create raises it before init has had a chance to fail.
    static inline int built = 0;
    static std::shared_ptr<ProbeLayer> create() {
        ++built;
        return createLayer<ProbeLayer>();
    }
    bool init() override { return !fail; }
};

TEST_F(DirectorTest, ReplaceSceneBuildsAtOnceAndSwapsAtTheEndOfTheFrame) {
    ProbeLayer::fail = false;
    ProbeLayer::built = 0;
    Layer* first = runLayerScene();
    Scene* firstScene = d().getRunningScene();
    Node* child = first->addChild(Node::create());
    bool oldValid = false;
    child->scheduleOnce(
        [&](float) {
            auto next = sceneWith<ProbeLayer>();
            EXPECT_EQ(ProbeLayer::built, 1) << "the factory runs at once";
            d().replaceScene(next);
            EXPECT_EQ(d().getPendingScene(), next.get());
            // The rest of the handler may still use the old scene.
            oldValid = d().getRunningScene() == firstScene && child->isRunning() &&
                       child->getParent() == first;
        },
        0.1f, "go");
    // The 0.1 second timer fires in the sixth frame, and the swap has to follow at the end of that
    // same frame, with no seventh needed.
    frames(6);
    EXPECT_TRUE(oldValid);
    ASSERT_NE(d().getRunningScene(), firstScene);
    // The scene reports the class name of the layer it was built around.
    EXPECT_EQ(d().getRunningScene()->className(), "ProbeLayer");
    EXPECT_EQ(d().getPendingScene(), nullptr);
    EXPECT_EQ(countLines(trace(), {"\"ev\":\"scene\"", "\"class\":\"ProbeLayer\""}), 1);
}

TEST_F(DirectorTest, AFailedFactoryOrANullSceneChangesNothing) {
    ProbeLayer::fail = true;
    Layer* layer = runLayerScene();
    Scene* running = d().getRunningScene();
    auto none = sceneWith<ProbeLayer>();
    EXPECT_EQ(none, nullptr);
    // A failed factory yields a null scene, so callers may pass its result straight on without
    // checking it.
    d().replaceScene(none);
    d().replaceScene(nullptr);
    frames(2);
    EXPECT_EQ(d().getRunningScene(), running);
    EXPECT_TRUE(layer->isRunning());
    ProbeLayer::fail = false;
}

TEST_F(DirectorTest, TheOldScenesActionsAndListenersEndWithIt) {
    writePng("p.png", 10, 10);
    Layer* layer = runLayerScene();
    auto sprite = Sprite::create("p.png");
    Sprite* s = sprite.get();
    // This second owner keeps the raw pointer s valid once the scene has let go of the sprite.
    auto keep = sprite;  // read it after the scene is gone
    layer->addChild(std::move(sprite));
    int calls = 0, touches = 0;
    s->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
    auto l = TouchListener::create();
    l->onTouchBegan = [&](Touch*, Event*) { return ++touches, true; };
    d().events().addListener(l, s);
    d().replaceScene(Scene::create());
    frames(1);
    tap({1, 1});
    // One second is twice the delay, so the callback would have fired if the old scene's actions
    // still ran.
    frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(touches, 0);
    EXPECT_FALSE(s->isRunning());
    // Compared with the fixture's own starting counts rather than zero, so anything registered
    // before the test does not matter.
    EXPECT_EQ(d().actions().targetCount(), baseTargets);
    EXPECT_EQ(d().scheduler().count(), baseTimers);
}

TEST_F(DirectorTest, EndIsARequest) {
    EXPECT_FALSE(d().isEndRequested());
    d().end();
    EXPECT_TRUE(d().isEndRequested());
    frames(1);
    // The request only sets a flag; frames still run until the caller acts on it.
    EXPECT_EQ(d().getTotalFrames(), 1u);
}

TEST_F(DirectorTest, OnSceneChangeSeesEveryNewScene) {
    int changes = 0;
    d().onSceneChange = [&](Scene&) { ++changes; };
    runLayerScene();
    d().replaceScene(Scene::create());
    frames(1);
    // The fixture's own scene start counts as the first change and the replacement as the second.
    EXPECT_EQ(changes, 2);
}

TEST(DirectorLifetime, NodesOutlivingTheDirectorAreSafe) {
    // Nodes the game still holds when the director goes (actions, timers, listeners registered)
    // must not reach into a later director.
    std::shared_ptr<Node> loose, attached;
    {
        Director d;
        loose = Node::create();
        loose->runAction(MoveBy::create(1, {1, 1}));
        loose->scheduleOnce([](float) {}, 1, "t");
        auto scene = Scene::create();
        // addChild returns a raw pointer, so shared ownership is taken here to keep the node alive
        // after its scene and director are gone.
        attached = scene->addChild(Node::create())->shared_from_this();
        attached->runAction(MoveBy::create(1, {1, 1}));
        d.replaceScene(scene);
        // Swaps by direct call, so the scene is already running when the first tick comes.
        d.swapScene();
        d.tick();
    }
    Director next;
    auto scene = Scene::create();
    Node* other = scene->addChild(Node::create());
    other->runAction(MoveBy::create(1, {60, 0}));
    next.replaceScene(scene);
    next.swapScene();
    // The nodes die only now, with the second director in place, so any clean-up they do happens
    // while its actions are live.
    loose.reset();
    attached.reset();
    for (int i = 0; i < 30; ++i) next.tick();
    EXPECT_NEAR(other->getPositionX(), 30, 1e-3f) << "the new director's actions are intact";
    // Only the new node counts; an action carried over from the first director would raise this.
    EXPECT_EQ(next.actions().targetCount(), 1u);
}

}  // namespace
}  // namespace engine_test
