/*
 * Checks when node timers fire, in which order, and what happens when they are replaced or
 * cancelled. Tests request timers on nodes in a running scene, step whole frames of 1/60 s and
 * compare the frame numbers recorded by the callbacks. A timer is identified by its target
 * together with its member function or name, so a second request with the same identity replaces
 * the first. Several tests end by comparing the scheduler's count with the fixture's baseline to
 * show that no timer is left behind.
 */
#include "engine/core/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

// A node whose member timers record the frame they ran in and the elapsed time they were given.
class Ticker : public Node {
public:
    struct Run {
        uint64_t frame;
        float dt;
    };
    void a(float dt) {
        // The run is recorded before the hook is called, so it is kept even when the hook replaces
        // or cancels this timer.
        runsA.push_back({Director::get().getTotalFrames(), dt});
        if (onA) onA();
    }
    void b(float dt) { runsB.push_back({Director::get().getTotalFrames(), dt}); }
    std::vector<Run> runsA, runsB;
    // Optional hook that lets a test change timers from inside a running callback.
    std::function<void()> onA;
};

class SchedulerTest : public EngineTest {
protected:
    Ticker* ticker() {
        // The scene is created on first use and then shared, so a second ticker does not replace
        // the scene of the first. The layer owns the nodes; callers get plain pointers.
        if (!layer_) layer_ = runLayerScene();
        return layer_->addChild(std::make_shared<Ticker>());
    }
    static std::vector<uint64_t> framesOf(const std::vector<Ticker::Run>& runs) {
        std::vector<uint64_t> f;
        for (const auto& r : runs) f.push_back(r.frame);
        return f;
    }
    Layer* layer_ = nullptr;
};

// Frames are counted from 0: the first tick is frame 0.
TEST_F(SchedulerTest, RunTimesFollowIntervalRepeatAndDelay) {
    // The expected frames are relative to the request. At 60 frames a second 0.5 s takes 30 ticks,
    // and counting from 0 the 30th is frame 29. The repeat value counts extra runs after the
    // first. A delay stands in for the first interval: 0.1 s of delay gives frame 5, then 0.5 s
    // steps give 35 and 65.
    struct Case {
        const char* what;
        float interval;
        unsigned repeat;
        float delay;
        int ticks;
        std::vector<uint64_t> want;
    } cases[] = {
        {"one-shot after 0.5 s", 0, 0, 0.5f, 120, {29}},
        {"repeat 1 means two runs", 0.25f, 1, 0, 120, {14, 29}},
        {"repeat 3 means four runs", 0.1f, 3, 0, 120, {5, 11, 17, 23}},
        {"delay then interval", 0.5f, 2, 0.1f, 200, {5, 35, 65}},
        {"interval 0 runs every frame", 0, 4, 0, 30, {0, 1, 2, 3, 4}},
        {"for ever", 1, Node::kRepeatForever, 0, 241, {59, 119, 179, 239}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ticker* t = ticker();
        // The cases share one director whose frame counter keeps running, so each subtracts its
        // own starting frame.
        const uint64_t start = d().getTotalFrames();
        t->schedule(&Ticker::a, c.interval, c.repeat, c.delay);
        frames(c.ticks);
        std::vector<uint64_t> got;
        for (auto f : framesOf(t->runsA)) got.push_back(f - start);
        EXPECT_EQ(got, c.want);
        // Removing the node takes its timers out of play; the endless one would otherwise keep
        // running.
        t->removeFromParent();
    }
}

TEST_F(SchedulerTest, CallbacksGetTheElapsedTime) {
    Ticker* t = ticker();
    t->schedule(&Ticker::a, 0.25f, 2, 0.5f);
    t->schedule(&Ticker::b, 0.0f);
    frames(70);
    ASSERT_EQ(t->runsA.size(), 3u);
    // The first call reports the 0.5 s delay, the later ones the 0.25 s interval. The runs fall on
    // ticks 30, 45 and 60, all within the 70 frames.
    EXPECT_NEAR(t->runsA[0].dt, 0.5f, 1e-4f);
    EXPECT_NEAR(t->runsA[1].dt, 0.25f, 1e-4f);
    EXPECT_NEAR(t->runsA[2].dt, 0.25f, 1e-4f);
    ASSERT_EQ(t->runsB.size(), 70u);
    for (const auto& r : t->runsB) EXPECT_NEAR(r.dt, 1.0f / 60, 1e-6f);
}

TEST_F(SchedulerTest, ANewRequestReplacesAndCountsFromItself) {
    Ticker* t = ticker();
    t->scheduleOnce(&Ticker::a, 0.5f);
    frames(20);
    t->scheduleOnce(&Ticker::a, 0.5f);  // re-requested while pending
    EXPECT_EQ(d().scheduler().count(), baseTimers + 1);
    frames(100);
    // The first request alone would have fired at frame 29. The second is made after 20 frames and
    // needs 30 more ticks, which gives frame 49.
    EXPECT_EQ(framesOf(t->runsA), (std::vector<uint64_t>{49}))
        << "runs once, 0.5 s after the second request";
    // A one-shot request replaces a repeating timer too.
    t->schedule(&Ticker::b, 0.1f);
    // 0.1 s is 6 ticks, so 13 frames hold the runs at ticks 6 and 12.
    frames(13);
    EXPECT_EQ(t->runsB.size(), 2u);
    t->scheduleOnce(&Ticker::b, 0.05f);
    frames(60);
    // Only the one-shot adds a run; had the repeating timer survived, 60 frames would have added
    // about ten.
    EXPECT_EQ(t->runsB.size(), 3u);
    EXPECT_FALSE(t->isScheduled(&Ticker::b));
    EXPECT_EQ(d().scheduler().count(), baseTimers);
}

TEST_F(SchedulerTest, NamedTimersAreKeyedByNameAndTarget) {
    Ticker* t = ticker();
    Ticker* other = ticker();
    int x = 0, y = 0, z = 0;
    t->scheduleOnce([&](float) { ++x; }, 0.1f, "n");
    t->scheduleOnce([&](float) { x += 10; }, 0.1f, "n");  // replaces
    other->scheduleOnce([&](float) { ++y; }, 0.1f, "n");  // another target: its own
    t->schedule([&](float) { ++z; }, 0, "every");
    frames(10);
    // 10 rather than 11 shows that the replaced callback did not run as well.
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 10);
    t->unschedule("every");
    frames(5);
    EXPECT_EQ(z, 10);
}

TEST_F(SchedulerTest, ATimerRequestedDuringAFrameNeverFiresInThatFrame) {
    Ticker* t = ticker();
    std::vector<uint64_t> innerRuns;
    int chained = 0;
    // Every-frame timers requested from inside a callback, before and after the caller in order.
    t->scheduleOnce(
        [&](float) {
            t->schedule([&](float) { innerRuns.push_back(d().getTotalFrames()); }, 0, "inner");
            t->scheduleOnce([&](float) { ++chained; }, 0, "chain");
        },
        0.1f, "outer");
    // 0.1 s is 6 ticks, so the outer timer fires in the last of these frames, frame 5. The new
    // timers have interval 0 and could run at once, but must wait for frame 6.
    frames(6);
    EXPECT_TRUE(innerRuns.empty());
    EXPECT_EQ(chained, 0);
    frames(1);
    EXPECT_EQ(innerRuns, (std::vector<uint64_t>{6}));
    EXPECT_EQ(chained, 1);
}

TEST_F(SchedulerTest, ATimerReplacedFromItsOwnCallbackStartsOver) {
    Ticker* t = ticker();
    int n = 0;
    t->onA = [&] {
        // Each run asks for the next one 6 ticks later, giving 5, 11 and 17; on the third run n
        // reaches 3 and the chain ends.
        if (++n < 3) t->scheduleOnce(&Ticker::a, 0.1f);
    };
    t->scheduleOnce(&Ticker::a, 0.1f);
    frames(60);
    EXPECT_EQ(framesOf(t->runsA), (std::vector<uint64_t>{5, 11, 17}));
    // A repeating timer that re-requests itself restarts its count.
    t->runsA.clear();
    // Each run replaces the timer, so its single repeat is never used up and it continues every
    // 0.2 s, which is 12 ticks.
    t->onA = [&] { t->schedule(&Ticker::a, 0.2f, 1, 0); };
    t->schedule(&Ticker::a, 0.1f, 0, 0);
    frames(60);
    // at() throws if nothing has run, where plain indexing would read past the end, as the size
    // check comes only after this.
    const uint64_t f0 = t->runsA.at(0).frame;
    ASSERT_GE(t->runsA.size(), 3u);
    EXPECT_EQ(t->runsA[1].frame - f0, 12u);
    EXPECT_EQ(t->runsA[2].frame - f0, 24u);
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleItselfOrItsTargetsOtherTimers) {
    Ticker* t = ticker();
    t->onA = [&] {
        t->unschedule(&Ticker::a);
        t->unschedule(&Ticker::b);
    };
    t->schedule(&Ticker::a, 0.1f);
    t->schedule(&Ticker::b, 0.1f);  // due in the same frame, after a
    frames(60);
    EXPECT_EQ(t->runsA.size(), 1u);
    EXPECT_TRUE(t->runsB.empty()) << "unscheduled before its turn in the same frame";
    EXPECT_EQ(d().scheduler().count(), baseTimers);

    int all = 0;
    t->schedule(
        [&](float) {
            ++all;
            t->unscheduleAllCallbacks();
        },
        0, "x");
    // Requested after x and so due after it in the same frame. Had it still run, 100 would have
    // been added to the total.
    t->schedule([&](float) { all += 100; }, 0, "y");
    frames(10);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(d().scheduler().count(), baseTimers);
}

TEST_F(SchedulerTest, TimersRunInTheOrderTheyWereFirstRequested) {
    Ticker* t = ticker();
    Ticker* u = ticker();
    std::string order;
    u->schedule([&](float) { order += 'u'; }, 0, "k");
    t->schedule([&](float) { order += 't'; }, 0, "k");
    t->schedule([&](float) { order += 's'; }, 0, "j");
    u->schedule([&](float) { order += 'U'; }, 0, "k");  // replacing keeps the place
    frames(2);
    // U is the replacement callback in u's original first place; neither the old callback nor a
    // place at the end shows up.
    EXPECT_EQ(order, "UtsUts");
}

TEST_F(SchedulerTest, TimersPauseWhileTheTargetIsNotInTheRunningScene) {
    auto loose = std::make_shared<Ticker>();
    loose->scheduleOnce(&Ticker::a, 0.1f);
    frames(30);
    EXPECT_TRUE(loose->runsA.empty());
    // Taken before the move below leaves loose empty.
    Ticker* t = loose.get();
    runLayerScene()->addChild(std::move(loose));
    // 0.1 s is 6 ticks: five must not be enough and the sixth fires, so the 30 frames spent
    // outside the scene did not count.
    frames(5);
    EXPECT_TRUE(t->runsA.empty()) << "the clock starts when the node runs";
    frames(1);
    EXPECT_EQ(t->runsA.size(), 1u);
}

TEST_F(SchedulerTest, AReplacedScenesTimersNeverFireAgain) {
    Ticker* t = ticker();
    auto keep = t->shared_from_this();  // outlives its scene, to read its record afterwards
    int fired = 0;
    t->schedule(&Ticker::a, 0.0f);
    t->scheduleOnce([&](float) { ++fired; }, 0.5f, "late");
    frames(3);
    ASSERT_EQ(t->runsA.size(), 3u);
    d().replaceScene(Scene::create());
    // The old scene stays valid and running until the end of the frame.
    EXPECT_TRUE(t->isRunning());
    frames(1);
    EXPECT_EQ(t->runsA.size(), 4u) << "the frame that swaps still runs the old timers";
    frames(120);
    EXPECT_EQ(fired, 0);
    // The node itself is still alive through keep, so its timers are dropped when its scene goes,
    // not when it is destroyed.
    EXPECT_EQ(d().scheduler().count(), baseTimers);
}

TEST_F(SchedulerTest, UnscheduleOfUnknownTimersDoesNothing) {
    Ticker* t = ticker();
    t->unschedule(&Ticker::a);
    t->unschedule("nothing");
    // A null target is accepted and, like the unknown names above, must leave the other timers
    // alone.
    d().scheduler().unscheduleAll(nullptr);
    EXPECT_FALSE(t->isScheduled(&Ticker::a));
    EXPECT_EQ(d().scheduler().count(), baseTimers);
}

}  // namespace
}  // namespace engine_test
