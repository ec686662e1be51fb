// The loading screen: slide-in, slow and fast counting, the first-launch flag, the hidden buttons.

#include "../GameTest.h"
#include "SceneTestUtil.h"
#include "engine/core/Label.h"
#include "engine/core/ProgressTimer.h"
#include "game/app/GameState.h"
#include "game/scenes/load_screen.h"

using scene_test::centreOf;

namespace {

// Checks the loading screen against absolute times: the bar slides in, counting begins at 2.0 s,
// and the hundredth step opens the title. The fixture keeps its own clock so that tests can name
// moments since launch, and it reads the count straight from the running layer. Further tests
// change the pace through the host's interstitial state, repeat a launch on the same stored data,
// and press the two parked buttons after moving them into view.
class LoadScreenTest : public GameTest {
protected:
    // Runs until virtual time `t` since the launch.
    void until(double t) {
        // The target is turned into a relative advance, so calls must use rising times. Direct
        // calls to advance() or tap() are not added to now_, and mixing them in would make later
        // targets late.
        advance(t - now_);
        now_ = t;
    }
    int count() {
        auto* s = layerAs<load_screen>();
        // Returns -1 once another scene is running, a value the counter checks cannot mistake for
        // a real step.
        return s ? s->count : -1;
    }
    double now_ = 0;
};

TEST_F(LoadScreenTest, BarAndCounterSlideInThenCountOneStepEveryPointSixSeconds) {
    launch();
    ASSERT_EQ(runningClass(), "load_screen");
    EXPECT_EQ(layerAs<load_screen>()->getTag(), 1000);
    engine::Sprite* frame = findSprite("poitrat_loading_02.png");
    engine::Sprite* plate = findSprite("count_button.png");
    ASSERT_TRUE(frame && plate);
    // Half the 768-point design width to the left of the screen's edge, which is where the slide
    // begins.
    EXPECT_FLOAT_EQ(frame->getPositionX(), -384);

    until(2.0);
    EXPECT_EQ(frame->getPosition(), engine::Vec2(384, 354));
    EXPECT_EQ(plate->getPosition(), engine::Vec2(384, 280));
    EXPECT_EQ(count(), 0) << "counting starts at 2.0 s";

    // Mid-way between steps, the count is the number of 0.6 s steps since 2.0 s.
    for (int k : {1, 2, 10, 37, 60, 99}) {
        // Sampling half a step late avoids frame rounding at the boundary. For k = 2 this is 3.5
        // s, between the second step at 3.2 s and the third at 3.8 s.
        until(2.0 + 0.6 * k + 0.3);
        ASSERT_EQ(count(), k) << "at " << now_ << " s";
    }
    auto* bar = dynamic_cast<engine::ProgressTimer*>(find("poitrat_loading_01.png"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 99);
    bool sawLabel = false;
    for (auto& child : layerAs<load_screen>()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
            sawLabel = true;
            EXPECT_EQ(label->getString(), "99");
            EXPECT_FLOAT_EQ(label->getScaleX(), 1.0f);
        }
    EXPECT_TRUE(sawLabel);

    // The hundredth step falls at 2.0 + 100 * 0.6 = 62.0 s.
    until(62.1);
    EXPECT_EQ(runningClass(), "HelloWorld") << "the hundredth step leaves for the title";
}

TEST_F(LoadScreenTest, ReadyInterstitialSwitchesToTwentyStepsASecondAtTheNextCheck) {
    launch();
    until(24.5);
    // 22.5 s of counting at 0.6 s a step makes 37.5, so 37 whole steps.
    ASSERT_EQ(count(), 37);
    host().setInterstitialReady(true);
    // The check runs on whole seconds; until then the slow pace holds.
    until(24.95);
    // Step 38 was due at 24.8 s, still at the slow pace although the ad became ready at 24.5 s.
    EXPECT_EQ(count(), 38);
    until(26.0);
    const int at26 = count();
    until(27.0);
    EXPECT_EQ(count() - at26, 20);
    // From 38 at 25.0 s the fast pace needs 62 more steps, or 3.1 s, so the scene changes near
    // 28.1 s, between the next two checks.
    until(28.0);
    EXPECT_EQ(runningClass(), "load_screen");
    until(28.2);
    EXPECT_EQ(runningClass(), "HelloWorld");
}

TEST_F(LoadScreenTest, SlowPaceHoldsWhileNoInterstitialIsReady) {
    launch();
    until(10.1);
    // 13 steps at 10.1 s and 18 at 13.1 s; both moments lie mid-step.
    const int before = count();
    until(13.1);
    EXPECT_EQ(count() - before, 5) << "five steps in three seconds";
}

TEST_F(LoadScreenTest, FirstLaunchWritesTheFlagAndTheNextLaunchOffersTheRating) {
    configureHost("interstitial=0");
    launch();
    // Ten seconds is enough to reach the title with this host setting, against about 62 s at the
    // slow pace.
    until(10);
    ASSERT_EQ(runningClass(), "HelloWorld");
    EXPECT_FALSE(RateUsManage) << "no rating prompt in the very first run";
    EXPECT_EQ(traceCount({"\"ev\":\"store\"", "\"key\":\"FirstTimeRateUs\"", "\"value\":true"}), 1);

    // Second run on the same data folder.
    resetGameState();
    // The globals have been reset, so the reopened store is what carries the first run's flag into
    // the second.
    director().setStore(reopenStore());
    EXPECT_TRUE(store().getBool("FirstTimeRateUs", false));
    clearTrace();
    run(load_screen::scene());
    advance(10);
    ASSERT_EQ(runningClass(), "HelloWorld");
    EXPECT_TRUE(RateUsManage);
    EXPECT_FALSE(traceHas("\"ev\":\"store\"")) << "the flag is written only once";
}

TEST_F(LoadScreenTest, PlayAndMoreButtonsAnswerOnlyInsideTheirBoxes) {
    launch();
    const auto before = hostOps().size();
    // Ordinary taps never reach the parked buttons.
    tap(384, 20);
    tap(767, 60);
    EXPECT_EQ(runningClass(), "load_screen");
    EXPECT_EQ(scene_test::countOf(hostOps(), "showMoreApps"), 0);
    EXPECT_EQ(scene_test::countOf(hostOps(), "ShowOverlayAD"), 0);
    EXPECT_GE(hostOps().size(), before);

    // Brought into view, each does its job.
    engine::Sprite* more = findSprite("more_game_button.png");
    ASSERT_NE(more, nullptr);
    more->setPosition(600, 60);
    tap(600, 60);
    EXPECT_EQ(scene_test::countOf(hostOps(), "showMoreApps"), 1);
    EXPECT_EQ(runningClass(), "load_screen");

    engine::Sprite* play = findSprite("play_button.png");
    ASSERT_NE(play, nullptr);
    play->setPosition(384, 500);
    const engine::Vec2 at = centreOf(play);
    // Only the press is sent before the check, which shows that the scene changes without waiting
    // for the release.
    down(at.x, at.y);
    EXPECT_EQ(runningClass(), "HelloWorld") << "leaves at once";
    up();
    EXPECT_EQ(scene_test::countOf(hostOps(), "ShowOverlayAD"), 1);
    const auto sounds = soundsPlayed();
    EXPECT_EQ(scene_test::countOf(sounds, "button 2.mp3"), 1);
}

TEST_F(LoadScreenTest, SetUpClearsTheListenerAndChecksTheBannerEverySecond) {
    launch();
    const auto ops = hostOps();
    const int removed = scene_test::indexOf(ops, "removeBrenvaultRewardListener");
    const int banner = scene_test::indexOf(ops, "getBannerHeight");
    ASSERT_GE(removed, 0);
    EXPECT_GT(banner, removed);
    // Drops the height query made during setup, so three seconds must give exactly three more.
    clearTrace();
    advance(3.0);
    EXPECT_EQ(scene_test::countOf(hostOps(), "getBannerHeight"), 3);
}

}  // namespace
