// The interstitial loading screen: 2 % steps, the percentage text, the rating prompt, routing.

#include <cstdio>

#include "../GameTest.h"
#include "SceneTestUtil.h"
#include "engine/core/Label.h"
#include "engine/core/ProgressTimer.h"
#include "game/app/GameState.h"
#include "game/scenes/Loading_AD.h"

using scene_test::centreOf;
using scene_test::countOf;

namespace {

// Follows the interstitial loading screen from its slide-in through the 2 % steps to the scene
// chosen by LevelNo. The progress bar first moves after 2 s and is full after fifty steps; one
// further step handles the full bar, so routing happens just after 7 s. LevelNo and RateUsManage
// are globals that tests set before running the scene, and the fixture finds the bar by picture
// and the two labels by font size. The remaining tests cover the rating prompt, levels without an
// activity, and taps during loading.
class LoadingADTest : public GameTest {
protected:
    engine::ProgressTimer* bar() {
        return dynamic_cast<engine::ProgressTimer*>(find("loading_progress_front.png"));
    }
    // The argument is a keyword: "percent" selects the label of size 40, and another value the one
    // of size 45. Returns null if the layer has no such label, and the layer must be a running
    // Loading_AD.
    engine::Label* label(const std::string& font_size_text) {
        for (auto& c : layerAs<Loading_AD>()->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(c.get()))
                if (font_size_text == "percent" ? l->getFontSize() == 40 : l->getFontSize() == 45)
                    return l;
        return nullptr;
    }
    // The total since the trace was last cleared, not the number for the current visit.
    int rateCalls() { return countOf(hostOps(), "RateGame"); }
};

TEST_F(LoadingADTest, SetUpRequestsTheInterstitialAndSlidesThePlateIn) {
    LevelNo = 2;
    run(Loading_AD::createScene());
    EXPECT_TRUE(scene_test::hasRun(hostOps(),
                                   {"removeBrenvaultRewardListener", "hideIconAd", "hideBannerAds",
                                    "showInterstitialAds", "isIconADLoaded", "hideIconAd"}));
    EXPECT_EQ(findSprite("Icon_Frame.png")->getPosition(), engine::Vec2(200000, 200000));
    engine::Sprite* plate = findSprite("loading_progress_back.png");
    EXPECT_EQ(plate->getPosition(), engine::Vec2(-384, 230.366409f));
    advance(1.0);
    EXPECT_FLOAT_EQ(plate->getPositionX(), -384) << "waits one second";
    // At 1.55 s the plate has landed, but the labels stay hidden and the bar empty until counting
    // starts.
    advance(0.55);
    EXPECT_EQ(plate->getPosition(), engine::Vec2(385.199188f, 310.366409f));
    EXPECT_FALSE(label("percent")->isVisible());
    EXPECT_FALSE(label("title")->isVisible());
    EXPECT_EQ(label("title")->getString(), "Loading....");
    EXPECT_FLOAT_EQ(bar()->getPercentage(), 0);
}

TEST_F(LoadingADTest, FillsTwoPercentEveryTenthOfASecondFromTwoSeconds) {
    LevelNo = 3;
    run(Loading_AD::createScene());
    // Stopping 0.05 s past the start puts the following 0.1 s advances between steps, where frame
    // rounding cannot move a check across one.
    advance(2.05);
    EXPECT_FLOAT_EQ(bar()->getPercentage(), 0);
    for (int step = 1; step <= 50; ++step) {
        advance(0.1);
        ASSERT_FLOAT_EQ(bar()->getPercentage(), 2.0f * step) << "step " << step;
        char want[16];
        // The number is padded to three places, so the text keeps four characters: "  2%", " 50%"
        // and "100%".
        std::snprintf(want, sizeof want, "%3d%%", 2 * step);
        ASSERT_EQ(label("percent")->getString(), want);
        ASSERT_TRUE(label("percent")->isVisible());
        ASSERT_TRUE(label("title")->isVisible());
    }
    EXPECT_EQ(runningClass(), "Loading_AD");
    clearTrace();
    // Filling the bar does not leave by itself; the next step finds 100 % and then routes.
    advance(0.1);
    EXPECT_EQ(runningClass(), "dressup_section");
    EXPECT_TRUE(scene_test::hasRun(hostOps(), {"hideRectangleBanner", "showBannerAdsTop"}));
}

TEST_F(LoadingADTest, PercentageTextAtTheFirstAndLastStep) {
    LevelNo = 1;
    run(Loading_AD::createScene());
    advance(2.15);
    EXPECT_EQ(label("percent")->getString(), "  2%");
    // 7.05 s in total: fifty steps are done and the one that would leave the scene is still to
    // come.
    advance(4.9);
    EXPECT_EQ(label("percent")->getString(), "100%");
}

TEST_F(LoadingADTest, ReturningPlayerIsAskedOncePerVisitWhenTheBarPassesHalf) {
    RateUsManage = true;
    LevelNo = 2;
    for (int visit = 1; visit <= 2; ++visit) {
        run(Loading_AD::createScene());
        // The prompt depends on the value a step finds before adding its own 2 %. Step 26 finds 50
        // and does not ask, while step 27 finds 52 and does.
        advance(2.05 + 0.1 * 26);  // 26 steps: 52 %
        ASSERT_FLOAT_EQ(bar()->getPercentage(), 52);
        // The trace is not cleared between visits, so the second visit starts with the first one's
        // call already counted.
        EXPECT_EQ(rateCalls(), visit - 1) << "not yet at 52 %";
        advance(0.1);
        EXPECT_EQ(rateCalls(), visit) << "asked at the step that finds 52 %";
        EXPECT_TRUE(layerAs<Loading_AD>()->rating_asked);
        // Runs past the full bar at about 7.15 s, so the rest of the visit is covered.
        advance(2.5);
        EXPECT_EQ(rateCalls(), visit) << "once per visit";
    }
}

TEST_F(LoadingADTest, FirstRunIsNeverAskedForARating) {
    ASSERT_FALSE(RateUsManage);
    LevelNo = 2;
    run(Loading_AD::createScene());
    advance(8.0);
    EXPECT_EQ(rateCalls(), 0);
    EXPECT_EQ(runningClass(), "doctor_section");
}

struct LevelRoute {
    int level;
    const char* scene;
};

class LoadingRouteTest : public LoadingADTest, public ::testing::WithParamInterface<LevelRoute> {};

TEST_P(LoadingRouteTest, RoutesByLevelNoWhenFull) {
    LevelNo = GetParam().level;
    run(Loading_AD::createScene());
    // Just beyond the fifty-first step at about 7.1 s, where the full bar is handled.
    advance(7.2);
    EXPECT_EQ(runningClass(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LoadingRouteTest,
    ::testing::Values(LevelRoute{1, "care_section"}, LevelRoute{2, "doctor_section"},
                      LevelRoute{3, "dressup_section"}, LevelRoute{4, "Room_Cleanup"},
                      LevelRoute{5, "Eating_View"}, LevelRoute{6, "house_making"},
                      LevelRoute{7, "Coloring_View"}, LevelRoute{0, "Loading_AD"},
                      LevelRoute{8, "Loading_AD"}, LevelRoute{-3, "Loading_AD"}),
    [](const auto& info) {
        // Test names may not contain a minus sign, so -3 becomes "minus3_Loading_AD". The number
        // also keeps the three Loading_AD cases apart.
        const int n = info.param.level;
        return (n < 0 ? "minus" + std::to_string(-n) : std::to_string(n)) + "_" + info.param.scene;
    });

TEST_F(LoadingADTest, UnknownLevelStopsTheBarAndStays) {
    LevelNo = 8;
    run(Loading_AD::createScene());
    advance(7.2);
    ASSERT_EQ(runningClass(), "Loading_AD");
    EXPECT_FALSE(label("percent")->isVisible());
    // With no scene to open, the step callback must unschedule itself, or it would find the full
    // bar again every tenth of a second.
    EXPECT_FALSE(layerAs<Loading_AD>()->isScheduled(&Loading_AD::progress_done));
    clearTrace();
    advance(2.0);
    EXPECT_EQ(countOf(hostOps(), "showBannerAdsTop"), 0) << "the full bar is handled once";
}

TEST_F(LoadingADTest, TouchesOnlyOpenTheirPagesAndNeverSpeedUpTheBar) {
    LevelNo = 4;
    run(Loading_AD::createScene());
    advance(1.0);
    const engine::Vec2 more = centreOf(findSprite("load_more.png"));
    const engine::Vec2 video = centreOf(findSprite("YoutubeButton.png"));
    tap(more.x, more.y);
    tap(video.x, video.y);
    // This point is where the plate comes to rest later on, so the bar's own area is tried as
    // well.
    tap(384, 310);
    EXPECT_EQ(countOf(hostOps(), "showMoreApps"), 1);
    EXPECT_EQ(countOf(hostOps(), "showVideoSponsorAds"), 1);
    EXPECT_TRUE(soundsPlayed().empty()) << "no sound on this screen";
    advance(1.95);  // 3.05 s since start (the three taps took six frames): ten steps
    EXPECT_FLOAT_EQ(bar()->getPercentage(), 20);
}

}  // namespace
