// Coloring page panel: the nine pages, the lock badges, the watch-video popup, the rewarded
// unlock of one page and the way out through the exit popup.

#include "engine/core/Menu.h"
#include "game/scenes/Level_Screen.h"
#include "tests/game/coloring/ColoringTest.h"

namespace {

using engine::Vec2;

// Indexed by page number, so entry 0 is an empty filler. The tests compare against these with
// EXPECT_EQ and no tolerance of their own, so the digits should stay exactly as the scene produces
// them.
const Vec2 kPageAt[10] = {{},
                          {167.999298f, 706.999939f},
                          {373.999146f, 714.999939f},
                          {594.999023f, 714.999939f},
                          {168.999268f, 443.000061f},
                          {373.999146f, 443.000061f},
                          {594.999023f, 443.000061f},
                          {163.999298f, 185.000183f},
                          {373.999146f, 185.000183f},
                          {594.999023f, 185.000183f}};

// Gives the index of the first match, or -1 when the op never ran. A -1 on the left of a "comes
// before" comparison would pass by accident, so a caller has to rule it out first. On the right it
// needs no guard, because no index is below -1.
int indexOf(const std::vector<std::string>& ops, const std::string& op) {
    for (size_t i = 0; i < ops.size(); ++i)
        if (ops[i] == op) return static_cast<int>(i);
    return -1;
}

TEST_F(ColoringTest, SetUpBuildsThePanelWithNinePagesAndAPausedBrushSound) {
    start();
    const auto ops = hostOps();
    // Fatal on purpose, since the next two lines index into the list.
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0], "removeBrenvaultRewardListener");
    EXPECT_EQ(ops[1], "hideIconAd");
    EXPECT_EQ(c->getTag(), 300);
    EXPECT_EQ(c->page, 1);
    EXPECT_EQ(c->panel->getLocalZOrder(), 4);
    EXPECT_EQ(c->panel->getScaleX(), 1.0f);
    // Pages and badges are numbered from 1 in the scene's arrays as well. The global level_lock
    // must hold the same nodes as the scene's own badges, because other tests read the lock state
    // through the global.
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(c->pages[n]->getPosition(), kPageAt[n]) << n;
        EXPECT_EQ(c->pages[n]->getOpacity(), 255) << n;
        EXPECT_EQ(level_lock[n], c->badges[n]) << n;
    }
    EXPECT_GT(c->close_mark->getPositionX(), 1e12f) << "the close mark never comes into view";
    EXPECT_EQ(c->popup->getPosition(), Vec2(2000, 2000));
    EXPECT_EQ(c->popup->getLocalZOrder(), 1000);
    EXPECT_EQ(director().audio().fileOf(c->paint_sound), "paint_sound.mp3");
    EXPECT_TRUE(director().audio().isLooping(c->paint_sound));
    EXPECT_TRUE(paintSoundPaused());
    EXPECT_EQ(c->paint, nullptr) << "no painting view before a page is chosen";
}

TEST_F(ColoringTest, WithoutAReportedVideoNoPageIsLocked) {
    ASSERT_FALSE(LockManage);
    start();
    for (int n = 1; n <= 9; ++n) {
        EXPECT_FALSE(locked(n)) << n;
        // With no video reported, all nine badges are parked here, the free pages included. Once a
        // video is available, the free pages' badges go to (20000, 20000) instead, as the next
        // test checks.
        EXPECT_EQ(level_lock[n]->getPosition(), Vec2(20000, 2000)) << n;
    }
    // Page 8 opens at once.
    tapPage(8);
    EXPECT_TRUE(panelClosed());
    EXPECT_EQ(c->page, 8);
    EXPECT_NE(findSprite("8_w.png"), nullptr);
}

TEST_F(ColoringTest, BadgesFollowTheStoredKeysOnceAVideoIsAvailable) {
    // Only exactly 1 unlocks; the free pages never show a badge whatever the store holds.
    store().setInt("ColorKey5", 1);
    // A stored 2 does not count as unlocked, so page 8 is expected to stay locked below.
    store().setInt("ColorKey8", 2);
    store().setInt("ColorKey2", 0);
    // The keys and the video report both come before start(), so the scene is built with them
    // already in place.
    reportVideoLoaded();
    start();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(level_lock[n]->getPosition(), Vec2(20000, 20000)) << "out of view: " << n;
    }
    // Page 5 is the one entry from 4 up that is open, because its key is exactly 1. Page 8 holds
    // 2, and 4, 6, 7 and 9 get no key here, so they are locked. Entries 0 to 3 are fillers that
    // the loop does not read.
    const bool expect_locked[10] = {false, false, false, false, true, false, true, true, true, true};
    for (int n = 4; n <= 9; ++n) {
        EXPECT_EQ(locked(n), expect_locked[n]) << n;
        EXPECT_EQ(level_lock[n]->getPosition(), kPageAt[n]) << "the badge sits on its page " << n;
    }
}

TEST_F(ColoringTest, ALockedPageOnlyOpensThePopupAndNoKeepsItLocked) {
    reportVideoLoaded();
    start();
    clearTrace();
    tapPage(7);
    EXPECT_EQ(WhichLock, 7);
    // Even a refused tap moves the page number, so c->page alone does not prove that a page was
    // opened; the closed panel does.
    EXPECT_EQ(c->page, 7);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    EXPECT_FALSE(panelClosed());
    EXPECT_EQ(c->pages[7]->getOpacity(), 255);
    advance(0.35);
    EXPECT_EQ(c->popup->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(c->popup->getScaleX(), 1.0f);

    tapOn(find("ad_no.png"));
    EXPECT_FLOAT_EQ(c->popup->getScaleX(), 0.0f);
    EXPECT_EQ(c->popup->getPosition(), Vec2(10000, 10000));
    EXPECT_EQ(WhichLock, 7) << "kept even though NO was pressed";
    EXPECT_TRUE(locked(7));
    EXPECT_EQ(indexOf(hostOps(), "showRewardAds"), -1);
    EXPECT_EQ(fulladmanage[7], 0);

    // The popup opens again as often as the page is tapped.
    tapPage(7);
    // This opening starts from scale 0 at (10000, 10000), where NO left the popup, and not from
    // the position it had when the scene was built.
    advance(0.35);
    EXPECT_FLOAT_EQ(c->popup->getScaleX(), 1.0f);
}

TEST_F(ColoringTest, AWatchedVideoUnlocksThatPageOnlyAndForLaterRuns) {
    reportVideoLoaded();
    start();
    tapPage(7);
    advance(0.35);
    clearTrace();
    tapOn(find("ad_yes.png"));
    // The scene is both a node and a listener, so the cast picks the listener part that the global
    // points to.
    EXPECT_EQ(brenvaultRewardListener, static_cast<BrenvaultRewardListener*>(c));
    const auto ops = hostOps();
    ASSERT_NE(indexOf(ops, "setBrenvaultRewardListener"), -1);
    // The listener has to be registered before the video is requested, or the reward could be
    // reported while nobody is listening.
    EXPECT_LT(indexOf(ops, "setBrenvaultRewardListener"), indexOf(ops, "showRewardAds"));
    EXPECT_FLOAT_EQ(c->popup->getScaleX(), 0.0f);

    advance(3.5);  // the stand-in video runs, then reports the reward
    EXPECT_FALSE(locked(7));
    for (int n : {4, 5, 6, 8, 9}) EXPECT_TRUE(locked(n)) << n;
    EXPECT_EQ(brenvaultRewardListener, nullptr);
    EXPECT_EQ(reopenStore()->getInt("ColorKey7", 0), 1);
    for (int n : {4, 5, 6, 8, 9}) EXPECT_EQ(reopenStore()->getInt("ColorKey" + std::to_string(n), 0), 0);

    // Now the page opens; the panel is gone.
    openPage(7);
    EXPECT_NE(findSprite("7_ot.png"), nullptr);
    // The count rises when the page really opens. The earlier tap that only showed the popup must
    // not be included, so the value is 1 and not 2.
    EXPECT_EQ(fulladmanage[7], 1);

    // A later visit finds it open.
    start();
    EXPECT_FALSE(locked(7));
    // Page 4 still being locked shows that locking is still in force, so page 7 is open because of
    // its stored key and not because the badges were switched off.
    EXPECT_TRUE(locked(4));
}

TEST_F(ColoringTest, ARewardAfterTheSceneWasLeftReachesNobody) {
    reportVideoLoaded();
    start();
    tapPage(6);
    advance(0.35);
    tapOn(find("ad_yes.png"));
    ASSERT_EQ(brenvaultRewardListener, static_cast<BrenvaultRewardListener*>(c));
    // The scene behind c ends here. Until start() sets c again, only globals and the store may be
    // read.
    run(Level_Screen::createScene());
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(level_lock[n], nullptr) << "cleared when the scene ends: " << n;
    hostSays("reward-earned");
    EXPECT_EQ(reopenStore()->getInt("ColorKey6", 0), 0);
    start();
    EXPECT_TRUE(locked(6));
}

TEST_F(ColoringTest, ARewardForNoRealPageStoresNothing) {
    reportVideoLoaded();
    start();
    // Values on both sides of the range 1 to 9; 0 and 10 are its nearest neighbours. The reward
    // callback is called directly, without popup or video, so WhichLock is all it has to go by.
    for (int stray : {0, -3, 10, 19, 1000000}) {
        WhichLock = stray;
        c->onUserEarnedReward();
    }
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(reopenStore()->getInt("ColorKey" + std::to_string(n), 0), 0) << n;
    for (int n = 4; n <= 9; ++n) EXPECT_TRUE(locked(n)) << n;
}

class ColoringFreePageTest : public ColoringTest, public ::testing::WithParamInterface<int> {};

TEST_P(ColoringFreePageTest, AFreePageClosesThePanelAndBuildsItsPaintingView) {
    const int n = GetParam();
    reportVideoLoaded();
    store().setInt("ColorKey4", 1);  // page 4 was unlocked in an earlier run
    start();
    clearTrace();
    openPage(n);
    EXPECT_EQ(c->page, n);
    EXPECT_EQ(WhichLock, n);
    // Opening a page lowers its opacity from 255 to 254, while a refused tap leaves it at 255.
    EXPECT_EQ(c->pages[n]->getOpacity(), 254);
    EXPECT_EQ(c->panel->getPosition(), Vec2(20000, 2000));
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    const std::string k = std::to_string(n);
    // For page 2 the names are 2_w.png, 2_ot.png, 2_p.png and the shared border2.png.
    for (const std::string& file : {k + "_w.png", k + "_ot.png", k + "_p.png", std::string("border2.png")}) {
        engine::Sprite* s = findSprite(file);
        ASSERT_NE(s, nullptr) << file;
        EXPECT_EQ(s->getPosition(), Vec2(473.999115f, 510.000031f)) << file;
    }
    // Only pages from 4 up are counted; opening page 1, 2 or 3 leaves its counter at 0.
    EXPECT_EQ(fulladmanage[n], n >= 4 ? 1 : 0);
    EXPECT_EQ(traceCount({"\"missing\""}), 0);
    // The panel is closed for good: a tap where the page was does not open another.
    tap(kPageAt[5].x, kPageAt[5].y);
    EXPECT_EQ(c->page, n);
}

// Pages 1 to 3 are free by themselves; page 4 is open only through the key stored in the test.
INSTANTIATE_TEST_SUITE_P(Pages, ColoringFreePageTest, ::testing::Values(1, 2, 3, 4));

TEST_F(ColoringTest, OpenedPagesAreCountedAcrossVisits) {
    for (int visit = 1; visit <= 2; ++visit) {
        start();
        openPage(9);
        // The counter outlives the scene: each visit builds a new one, yet the second visit reads
        // 2.
        EXPECT_EQ(fulladmanage[9], visit);
    }
    EXPECT_EQ(fulladmanage[8], 0);
}

TEST_F(ColoringTest, AKeyOnThePanelOpensOneExitPopupWithCode9) {
    start();
    key();
    EXPECT_EQ(Which_View_Redirect, 9);
    EXPECT_EQ(open_check, 1);
    EXPECT_EQ(findAll("Lt_exit_box.png").size(), 1u);
    key();
    // The second key press must leave the open popup alone and not stack another on top of it.
    EXPECT_EQ(findAll("Lt_exit_box.png").size(), 1u) << "no second popup while one is open";
    tap(132, 80);  // YES
    advance(0.1);
    EXPECT_EQ(runningClass(), "Level_Screen");
}

}  // namespace
