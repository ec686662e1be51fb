/*
 * Checks that replacing scenes releases what they set up. BusyLayer registers sprites with actions
 * and timers, a menu, listeners, particles and a looping sound, and counts its live instances. The
 * tests replace such scenes many times, or before they ever ran, then compare the instance, timer
 * and action target counts with earlier values. replaceScene() only queues the new scene, so a
 * frame must run before the old one can be expected to be gone.
 */
#include "engine/actions/Action.h"
#include "engine/core/Menu.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

// A scene of everything a game scene uses, counting its live instances.
class BusyLayer : public Layer {
public:
    // Both counters are static and outlive a test, so a test that relies on them sets them to 0
    // first.
    static inline int alive = 0;
    static inline int timerRuns = 0;
    BusyLayer() { ++alive; }
    ~BusyLayer() override { --alive; }
    static std::shared_ptr<BusyLayer> create() { return createLayer<BusyLayer>(); }
    bool init() override {
        for (int i = 0; i < 5; ++i) {
            auto s = Sprite::create("pic.png");
            s->setPosition(100.0f + float(i) * 50, 300);
            s->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1))));
            Sprite* raw = addChild(std::move(s));
            // The raw pointer in the lambda is sound because the timer belongs to the same sprite
            // and ends with it.
            raw->schedule([raw](float) { raw->setRotation(raw->getRotation() + 1); }, 0, "spin");
        }
        auto item = MenuItemImage::create("pic.png", "pic.png", [](Node*) {});
        item->setPosition(50, 50);
        addChild(Menu::create(item));
        auto l = TouchListener::create();
        l->onTouchBegan = [](Touch*, Event*) { return true; };
        Director::get().events().addListener(l, this);
        auto k = KeyListener::create();
        k->onKeyReleased = [](KeyCode, Event*) {};
        Director::get().events().addListener(k, this);
        auto burst = ParticleSystem::create("burst.plist");
        burst->setPosition(200, 200);
        addChild(std::move(burst));
        scheduleOnce([](float) { ++timerRuns; }, 0.05f, "once");
        // The layer is passed along as the sound's owner, which is what lets the loop stop when
        // the layer goes.
        Director::get().audio().play2d("loop.mp3", true, 1, this);
        return true;
    }
};

class SceneTest : public EngineTest {};

TEST_F(SceneTest, AThousandSceneReplacementsLeaveNothingBehind) {
    writePng("pic.png", 20, 20);
    writeFile("loop.mp3", std::string("ID3"));
    writeFile("burst.plist",
              std::string("<plist version=\"1.0\"><dict><key>duration</key><real>0.05</real>"
                          "<key>emissionRate</key><real>200</real><key>life</key><real>0.1</real>"
                          "</dict></plist>"));
    BusyLayer::alive = 0;
    BusyLayer::timerRuns = 0;
    runScene(sceneWith<BusyLayer>());
    frames(7);  // as long as the last scene of the loop below will have run
    const size_t timers = d().scheduler().count();
    const size_t targets = d().actions().targetCount();
    // One target for each of the five pulsing sprites; a sprite's sequence counts as one, however
    // many steps it has.
    EXPECT_EQ(targets, baseTargets + 5);
    for (int i = 0; i < 1000; ++i) {
        d().replaceScene(sceneWith<BusyLayer>());
        // Half the scenes also touch and end mid-way through their effects.
        if (i % 2) {
            down({50, 50});
            up({50, 50});
        }
        // Runs 1 to 5 frames. The last round has i = 999 and runs 5, and the two frames after the
        // loop make 7, the same age at which the reference counts were taken.
        frames(1 + i % 5);
        // Two layers exist for a moment, as the new one is built before the old one goes; after
        // the swap one must be left.
        EXPECT_EQ(BusyLayer::alive, 1) << i;
    }
    frames(2);
    EXPECT_EQ(d().scheduler().count(), timers);
    EXPECT_EQ(d().actions().targetCount(), targets);
    // Guards the test itself: the one-shot timer must have fired in many scenes, so replacements
    // happened both before and after it ran.
    EXPECT_GT(BusyLayer::timerRuns, 100);
    // Every loop but the running scene's has stopped.
    int plays = 0, stops = 0;
    for (const auto& c : audio->calls) {
        plays += c.op == "play";
        stops += c.op == "stop";
    }
    EXPECT_EQ(plays - stops, 1);
    d().replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(BusyLayer::alive, 0);
    EXPECT_EQ(d().scheduler().count(), baseTimers);
    EXPECT_EQ(d().actions().targetCount(), baseTargets);
}

TEST_F(SceneTest, ClassNameIsTheFirstLayersClass) {
    EXPECT_EQ(Scene::create()->className(), "Scene");
    writePng("pic.png", 2, 2);
    writeFile("burst.plist", std::string("<plist/>"));
    auto s = sceneWith<BusyLayer>();
    EXPECT_EQ(s->className(), "BusyLayer");
    // The namespace is stripped as well, so names can be compared without it.
    EXPECT_EQ(demangle(typeid(engine::Sprite).name()), "Sprite");
}

TEST_F(SceneTest, ReplacingAPendingSceneBeforeTheSwapDropsItCleanly) {
    writePng("pic.png", 2, 2);
    writeFile("burst.plist", std::string("<plist/>"));
    BusyLayer::alive = 0;
    runLayerScene();
    d().replaceScene(sceneWith<BusyLayer>());
    // The first pending layer has already run init() and registered its timers, actions and
    // listeners, but it never becomes the running scene. Dropping it must undo all that, as the
    // counts at the end show.
    d().replaceScene(sceneWith<BusyLayer>());
    frames(1);
    EXPECT_EQ(BusyLayer::alive, 1);
    EXPECT_EQ(d().getRunningScene()->className(), "BusyLayer");
    d().replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(BusyLayer::alive, 0);
    EXPECT_EQ(d().scheduler().count(), baseTimers);
    EXPECT_EQ(d().actions().targetCount(), baseTargets);
}

}  // namespace
}  // namespace engine_test
