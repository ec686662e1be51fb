// The activity menu: choosing a frame, the 1.2 s delay, the host calls as the activity opens.

#include "../GameTest.h"
#include "SceneTestUtil.h"
#include "engine/particles/ParticleSystem.h"
#include "game/app/GameState.h"
#include "game/scenes/Level_Screen.h"

using scene_test::centreOf;
using scene_test::countOf;

namespace {

// Exercises the activity menu by tapping a frame sprite and following the choice through its delay
// to the opened scene. A tap sets the layer's chosen number at once, while the global LevelNo, the
// interstitial request and the scene change come 1.2 s later. A parameterised test walks the seven
// frames through that path, and the other tests cover layout, repeated taps, the video button and
// the ways back. Sprites are found by the picture names built here, and taps go to the middle of
// their current boxes.
std::string framePicture(int i) {
    return "level_frame_" + std::to_string(i) + ".png";
}

class LevelScreenTest : public GameTest {
protected:
    void tapNode(const engine::Node* n) {
        ASSERT_NE(n, nullptr);
        const engine::Vec2 at = centreOf(n);
        tap(at.x, at.y);
    }
    // Counts direct children of the layer that are particle systems, so it must be called while
    // Level_Screen is still the running scene.
    int particleCount() {
        int n = 0;
        for (auto& c : layerAs<Level_Screen>()->getChildren())
            n += dynamic_cast<engine::ParticleSystem*>(c.get()) ? 1 : 0;
        return n;
    }
};

struct Route {
    int frame;
    const char* activity;
};

class LevelRouteTest : public LevelScreenTest, public ::testing::WithParamInterface<Route> {};

TEST_P(LevelRouteTest, ChosenFrameOpensItsActivityAfterOnePointTwoSeconds) {
    const Route r = GetParam();
    run(Level_Screen::createScene());
    advance(0.5);
    // Setup itself records host operations such as hideIconAd; emptying the trace keeps them out
    // of the order check at the end.
    clearTrace();
    tapNode(findSprite(framePicture(r.frame)));
    auto* menu = layerAs<Level_Screen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->chosen, r.frame);
    EXPECT_EQ(countOf(soundsPlayed(), "Button_Click.mp3"), 1);
    EXPECT_EQ(particleCount(), 1);
    for (int j = 1; j <= 7; ++j)
        if (j != r.frame)
            EXPECT_EQ(findSprite(framePicture(j))->getPosition(), engine::Vec2(20000, 2000)) << j;
    // The unchosen frames and these two buttons are parked far outside the design area, so they
    // cannot take a tap during the delay.
    EXPECT_EQ(findSprite("back.png")->getPosition(), engine::Vec2(20000, 2000));
    EXPECT_EQ(findSprite("More.png")->getPosition(), engine::Vec2(20000, 2000));

    advance(0.3);
    engine::Sprite* chosen = findSprite(framePicture(r.frame));
    EXPECT_EQ(chosen->getPosition(), engine::Vec2(391.999176f, 655.999939f));
    EXPECT_GT(chosen->getScaleX(), 1.0f);

    // Together with the 0.3 s above this stops just short of the 1.2 s delay, where LevelNo must
    // still hold its old value.
    advance(0.85);  // 1.15 s after the tap
    EXPECT_EQ(runningClass(), "Level_Screen");
    EXPECT_EQ(countOf(hostOps(), "showInterstitialAds"), 0) << "not requested at the tap";
    EXPECT_NE(LevelNo, r.frame);

    // Now 1.25 s after the tap, so the delay has run out.
    advance(0.1);
    EXPECT_EQ(LevelNo, r.frame);
    EXPECT_EQ(runningClass(), r.activity);
    const auto ops = hostOps();
    const int interstitial = scene_test::indexOf(ops, "showInterstitialAds");
    ASSERT_GE(interstitial, 0);
    // The three operations must be neighbours in exactly this order; at() throws if the list ends
    // early, which fails the test instead of reading past the end.
    EXPECT_EQ(ops.at(interstitial + 1), "hideIconAd");
    EXPECT_EQ(ops.at(interstitial + 2), "showBannerAdsTop");
    EXPECT_EQ(countOf(ops, "showInterstitialAds"), 1);
}

// The generator names each case after its activity, which works because the seven names are
// distinct and contain only letters and underscores.
INSTANTIATE_TEST_SUITE_P(Frames, LevelRouteTest,
                         ::testing::Values(Route{1, "care_section"}, Route{2, "doctor_section"},
                                           Route{3, "dressup_section"}, Route{4, "Room_Cleanup"},
                                           Route{5, "Eating_View"}, Route{6, "house_making"},
                                           Route{7, "Coloring_View"}),
                         [](const auto& info) { return std::string(info.param.activity); });

TEST_F(LevelScreenTest, SetUpOrderLayoutAndSway) {
    run(Level_Screen::createScene());
    EXPECT_TRUE(scene_test::hasRun(
        hostOps(), {"removeBrenvaultRewardListener", "hideRectangleBanner", "hideIconAd",
                    "hideBannerAds", "isIconADLoaded", "hideIconAd"}));
    EXPECT_EQ(findSprite("Icon_Frame.png")->getPosition(), engine::Vec2(2000, 2000));
    engine::Sprite* frame5 = findSprite(framePicture(5));
    EXPECT_EQ(frame5->getPosition(), engine::Vec2(377.999176f, 317.000122f));
    EXPECT_EQ(frame5->getAnchorPoint(), engine::Vec2(0.5f, 1));
    // With the anchor at the top centre the frame swings like a hanging sign, reaching -5 degrees
    // after one second and +5 after two.
    advance(1.0);
    EXPECT_FLOAT_EQ(frame5->getRotation(), -5.0f);
    advance(1.0);
    EXPECT_FLOAT_EQ(frame5->getRotation(), 5.0f);
}

TEST_F(LevelScreenTest, ReadyIconAdGoesBesideTheFrames) {
    configureHost("icon=yes");
    run(Level_Screen::createScene());
    EXPECT_EQ(findSprite("Icon_Frame.png")->getPosition(), engine::Vec2(98, 462));
    // The rectangle's top of 502 gives a centre of 1024 - 502 - 50 = 472 in y-up points, ten above
    // the frame's own 462.
    EXPECT_TRUE(traceHas({"\"op\":\"showIconAd\"", "[48,502,100,100]"}));
}

TEST_F(LevelScreenTest, TappingTheChosenFrameAgainRepeatsTheChoiceAndRestartsTheDelay) {
    run(Level_Screen::createScene());
    tapNode(findSprite(framePicture(2)));
    advance(0.9);
    ASSERT_EQ(findSprite(framePicture(2))->getPosition(), engine::Vec2(391.999176f, 655.999939f));
    // The frame now hangs from y 656, so y 600 lies inside its picture.
    tap(392, 600);
    EXPECT_EQ(countOf(soundsPlayed(), "Button_Click.mp3"), 2);
    EXPECT_EQ(particleCount(), 2);
    advance(0.5);  // 1.4 s after the first tap
    EXPECT_EQ(runningClass(), "Level_Screen");
    // The first choice would have opened the activity 1.2 s after its tap; the second tap
    // restarted the wait, which ends within this advance.
    advance(0.7);
    EXPECT_EQ(runningClass(), "doctor_section");
}

TEST_F(LevelScreenTest, VideoChannelNeverSelectsAFrame) {
    run(Level_Screen::createScene());
    advance(0.6);
    engine::Sprite* video = findSprite("YoutubeButton.png");
    // Slide a frame under the button: the channel still takes the tap alone.
    findSprite(framePicture(6))->setPosition(video->getPositionX(), video->getPositionY() + 100);
    tapNode(video);
    EXPECT_EQ(countOf(hostOps(), "showVideoSponsorAds"), 1);
    // Zero is the value of a menu where no frame has been chosen.
    EXPECT_EQ(layerAs<Level_Screen>()->chosen, 0);
    EXPECT_EQ(particleCount(), 0);
}

TEST_F(LevelScreenTest, BackMoreAndKey) {
    run(Level_Screen::createScene());
    tapNode(findSprite("More.png"));
    EXPECT_EQ(countOf(hostOps(), "showMoreApps"), 1);
    EXPECT_EQ(runningClass(), "Level_Screen");
    tapNode(findSprite("back.png"));
    EXPECT_EQ(runningClass(), "character_selection");
    // The back button has already left the menu, so it is started again to try the key on its own.
    run(Level_Screen::createScene());
    key();
    EXPECT_EQ(runningClass(), "character_selection");
}

}  // namespace
