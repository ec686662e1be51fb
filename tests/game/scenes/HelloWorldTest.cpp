// The title screen: entry animations, Play, More, the title pulse, the video channel, the key.

#include "../GameTest.h"
#include "SceneTestUtil.h"
#include "game/scenes/HelloWorld.h"

using scene_test::centreOf;
using scene_test::countOf;

namespace {

// Drives the title scene on virtual time: a test runs the scene, advances the clock, sends a tap
// or key, then reads sprite state, the recorded host operations, the played sounds and the class
// of the running scene. Elapsed time decides what can be asserted, since the buttons settle before
// the title does, so the advance calls add up and changing one shifts the later checks in that
// test. Sprites are looked up by picture name, and a second fixture repeats the key test for
// several key codes.
class HelloWorldTest : public GameTest {};

TEST_F(HelloWorldTest, SetUpHidesEveryAdAndSettlesTheButtons) {
    run(HelloWorld::scene());
    EXPECT_TRUE(scene_test::hasRun(
        hostOps(), {"hideRectangleBanner", "removeBrenvaultRewardListener", "hideBannerAds",
                    "hideIconAd", "isIconADLoaded", "hideIconAd"}));
    advance(1.0);
    EXPECT_EQ(findSprite("Play.png")->getPosition(), engine::Vec2(635, 235));
    EXPECT_EQ(findSprite("More.png")->getPosition(), engine::Vec2(635, 90));
    EXPECT_FLOAT_EQ(findSprite("Play.png")->getScaleX(), 1.0f);
    EXPECT_EQ(findSprite("main_Character.png")->getPosition(), engine::Vec2(159, 244));
    EXPECT_EQ(findSprite("Icon_Frame.png")->getPosition(), engine::Vec2(200000, 200000))
        << "no icon ad ready";
    // This makes 2.3 s in total; at 1.0 s the buttons were already at rest but the title was still
    // entering.
    advance(1.3);
    engine::Sprite* title = findSprite("Tittle_01.png");
    EXPECT_EQ(title->getPosition(), engine::Vec2(385, 758));
    EXPECT_FLOAT_EQ(title->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(title->getRotation(), 0.0f);
}

TEST_F(HelloWorldTest, ReadyIconAdMovesTheFrameAndShowsTheAdInIt) {
    configureHost("icon=yes");
    run(HelloWorld::scene());
    EXPECT_EQ(findSprite("Icon_Frame.png")->getPosition(), engine::Vec2(624, 408));
    // The host rectangle counts y from the top: left is 624 - 50 = 574 and top is 1024 - 418 - 50
    // = 556.
    ASSERT_TRUE(traceHas({"\"op\":\"showIconAd\"", "[574,556,100,100]"}))
        << "centre (624, 418), size 100 on a 768 x 1024 frame";
}

TEST_F(HelloWorldTest, BarkAndBreathingStartAfterOneSecond) {
    run(HelloWorld::scene());
    advance(0.9);
    EXPECT_EQ(countOf(soundsPlayed(), "dog_a.mp3"), 0);
    // The two advances bracket the one-second mark, at 0.9 s and 1.1 s, so the bark is pinned to
    // it from both sides.
    advance(0.2);
    EXPECT_EQ(countOf(soundsPlayed(), "dog_a.mp3"), 1);
    advance(0.9);
    EXPECT_GT(findSprite("main_Character.png")->getScaleX(), 1.0f);
}

TEST_F(HelloWorldTest, PlayLeavesForCharacterSelectionHalfASecondAfterTheTap) {
    run(HelloWorld::scene());
    advance(1.0);  // the title's entry is still running
    tap(635, 235);
    EXPECT_EQ(countOf(soundsPlayed(), "Button_Click.mp3"), 1);
    advance(0.4);
    EXPECT_EQ(runningClass(), "HelloWorld");
    advance(0.1);
    EXPECT_EQ(runningClass(), "character_selection");
}

TEST_F(HelloWorldTest, MorePulsesAndOpensTheMoreAppsPage) {
    run(HelloWorld::scene());
    advance(1.0);
    tap(635, 90);
    EXPECT_EQ(countOf(hostOps(), "showMoreApps"), 1);
    EXPECT_EQ(countOf(soundsPlayed(), "Button_Click.mp3"), 1);
    advance(0.5);
    EXPECT_FLOAT_EQ(findSprite("More.png")->getScaleX(), 1.0f);
    EXPECT_EQ(runningClass(), "HelloWorld");
}

TEST_F(HelloWorldTest, TitleTapOnlyPulsesAndReturnsToOne) {
    run(HelloWorld::scene());
    advance(2.5);
    // Sampled after the entry, so the bark is already in the count and a difference could come
    // only from the tap.
    const auto sounds = soundsPlayed().size();
    tap(385, 758);
    EXPECT_GT(findSprite("Tittle_01.png")->getScaleX(), 1.0f);
    advance(0.5);
    EXPECT_FLOAT_EQ(findSprite("Tittle_01.png")->getScaleX(), 1.0f) << "not back to 1.2";
    EXPECT_EQ(soundsPlayed().size(), sounds);
    EXPECT_EQ(countOf(hostOps(), "showMoreApps"), 0);
}

TEST_F(HelloWorldTest, VideoChannelPulsesAndOpensTheSponsorVideos) {
    run(HelloWorld::scene());
    advance(2.25);
    engine::Sprite* video = findSprite("YoutubeButton.png");
    // The scale is checked as a range, so the test does not depend on the exact phase of the
    // animation at 2.25 s.
    EXPECT_GE(video->getScaleX(), 0.5f);
    EXPECT_LE(video->getScaleX(), 0.6f);
    EXPECT_EQ(video->getLocalZOrder(), 12);
    const engine::Vec2 at = centreOf(video);
    tap(at.x, at.y);
    EXPECT_EQ(countOf(hostOps(), "showVideoSponsorAds"), 1);
    EXPECT_EQ(countOf(soundsPlayed(), "Button_Click.mp3"), 1);
}

class HelloWorldKeyTest : public GameTest, public ::testing::WithParamInterface<engine::KeyCode> {};

TEST_P(HelloWorldKeyTest, AnyKeyReleaseEndsTheApp) {
    run(HelloWorld::scene());
    // Checked first, so the request seen afterwards must come from the key and not from starting
    // the scene.
    ASSERT_FALSE(director().isEndRequested());
    key(GetParam());
    EXPECT_TRUE(director().isEndRequested());
}

INSTANTIATE_TEST_SUITE_P(Keys, HelloWorldKeyTest,
                         ::testing::Values(engine::KeyCode::Back, engine::KeyCode::Escape,
                                           engine::KeyCode::Other));

}  // namespace
