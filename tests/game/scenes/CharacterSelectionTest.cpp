// Character selection: free and locked puppies, the watch-video popup, the rewarded unlock.

#include "../GameTest.h"
#include "SceneTestUtil.h"
#include "engine/core/Menu.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/scenes/character_selection.h"

using scene_test::centreOf;
using scene_test::countOf;

namespace {

std::string puppyPicture(int n) {
    return "charactor-" + std::to_string(n) + ".png";
}

// Works on the real scene with taps at the drawn centres of its nodes, so moving a card does not
// break the tests. Locks depend on two things: LockManage, set when the host reports a loaded
// video, and the stored reward.
class CharacterSelectionTest : public GameTest {
protected:
    // The scene with its cards and puppies grown in.
    void open() {
        run(character_selection::scene());
        advance(0.7);
    }
    void tapNode(const engine::Node* n) {
        ASSERT_NE(n, nullptr);
        const engine::Vec2 at = centreOf(n);
        tap(at.x, at.y);
    }
    void tapPuppy(int n) { tapNode(findSprite(puppyPicture(n))); }
    // The popup itself is found through its background picture, whose parent is the node that is
    // moved and scaled. Gives null when that picture is not in the scene.
    engine::Node* popup() {
        engine::Node* bg = find("ad_popup.png");
        return bg ? bg->getParent() : nullptr;
    }
    // Entries may be null, as they are after the scene ends, so the pointer is tested before the
    // node is asked.
    bool locked(int n) { return character_lock[n] && character_lock[n]->isVisible(); }
    // Goes through the host's command channel, as a real report would, and then checks that the
    // flag followed.
    void reportVideoLoaded() {
        std::string error;
        ASSERT_TRUE(host().command({"reward-loaded"}, error)) << error;
        ASSERT_TRUE(LockManage);
    }
};

TEST_F(CharacterSelectionTest, SetUpOrderAndLayout) {
    // open() is not used here, because the puppies have to be seen at scale 0 before the 0.7 s of
    // growing.
    run(character_selection::scene());
    EXPECT_TRUE(scene_test::hasRun(hostOps(),
                                   {"removeBrenvaultRewardListener", "hideBannerAds", "hideIconAd",
                                    "hideRectangleBanner", "isIconADLoaded", "hideIconAd"}));
    engine::Sprite* puppy2 = findSprite(puppyPicture(2));
    ASSERT_NE(puppy2, nullptr);
    EXPECT_EQ(puppy2->getPosition(), engine::Vec2(586, 770));
    EXPECT_FLOAT_EQ(puppy2->getScaleY(), 0.0f);
    advance(0.7);
    EXPECT_FLOAT_EQ(puppy2->getScaleY(), 1.0f);
    EXPECT_EQ(findSprite("home.png")->getPosition(), engine::Vec2(65, 880));
    EXPECT_EQ(popup()->getPosition(), engine::Vec2(2000, 2000)) << "the popup waits out of view";
}

class FreePuppyTest : public CharacterSelectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(FreePuppyTest, WithoutAReportedVideoEveryPuppyIsFreeAndLeadsToTheMenu) {
    const int n = GetParam();
    ASSERT_FALSE(LockManage);
    open();
    // The loop starts at 2 because puppy 1 is free in every case. A badge that is not needed still
    // exists, but is hidden and parked far off screen.
    for (int k = 2; k <= 4; ++k) {
        ASSERT_NE(character_lock[k], nullptr);
        EXPECT_FALSE(character_lock[k]->isVisible());
        EXPECT_EQ(character_lock[k]->getPosition(), engine::Vec2(20000, 2000));
    }
    tapPuppy(n);
    EXPECT_EQ(which_character, n);
    EXPECT_EQ(countOf(soundsPlayed(), "Button_Click.mp3"), 1);
    // The tap is followed by a delay of about half a second: at 0.45 s the selection is still
    // running, at 0.55 s the menu has replaced it.
    advance(0.45);
    EXPECT_EQ(runningClass(), "character_selection");
    advance(0.1);
    EXPECT_EQ(runningClass(), "Level_Screen");
    for (int k = 2; k <= 4; ++k)
        EXPECT_EQ(character_lock[k], nullptr) << "cleared when the scene ends";
}

INSTANTIATE_TEST_SUITE_P(Puppies, FreePuppyTest, ::testing::Values(1, 2, 3, 4));

TEST_F(CharacterSelectionTest, LocksShowOnlyOnceAVideoHasBeenReportedLoaded) {
    open();
    EXPECT_FALSE(locked(2));
    reportVideoLoaded();
    EXPECT_FALSE(locked(2)) << "badges do not come back within the scene";
    // Badges are decided while a scene is being built, so a report that arrives later shows only
    // when the selection is opened again.
    open();
    EXPECT_FALSE(locked(1));
    for (int k = 2; k <= 4; ++k) EXPECT_TRUE(locked(k)) << k;
    // The badge sits in the middle of its puppy.
    const engine::Size s = findSprite(puppyPicture(3))->getContentSize();
    // The badge's position is measured inside its puppy, so the middle is half the picture's size
    // and not a point on the screen.
    EXPECT_EQ(character_lock[3]->getPosition(), engine::Vec2(s.width / 2, s.height / 2));
}

TEST_F(CharacterSelectionTest, LockedPuppyOpensThePopupAndNoKeepsTheLock) {
    reportVideoLoaded();
    open();
    // Counted before the tap, so that sounds played earlier do not matter.
    const auto soundsBefore = soundsPlayed().size();
    tapPuppy(3);
    EXPECT_EQ(which_character, 3) << "set even for a locked puppy";
    EXPECT_EQ(soundsPlayed().size(), soundsBefore) << "no sound for a locked puppy";
    advance(0.35);
    EXPECT_EQ(popup()->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(popup()->getScaleX(), 1.0f);

    tapNode(find("ad_no.png"));
    EXPECT_FLOAT_EQ(popup()->getScaleX(), 0.0f);
    EXPECT_EQ(popup()->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_TRUE(locked(3));
    EXPECT_EQ(countOf(hostOps(), "showRewardAds"), 0);
    // A free puppy changes the scene in about half a second; a full second without a change shows
    // that nothing was left pending.
    advance(1.0);
    EXPECT_EQ(runningClass(), "character_selection");

    // Reopening grows it from nothing.
    tapPuppy(3);
    // The popup takes up to 0.35 s to grow. At 0.15 s it must be somewhere between nothing and
    // full size, which shows that it starts again from 0.
    advance(0.15);
    EXPECT_GT(popup()->getScaleX(), 0.0f);
    EXPECT_LT(popup()->getScaleX(), 1.0f);
    advance(0.2);
    EXPECT_FLOAT_EQ(popup()->getScaleX(), 1.0f);
    tapNode(find("ad_no.png"));

    // The closed popup takes no touches: the free puppy beneath it still answers.
    tapPuppy(1);
    advance(0.6);
    EXPECT_EQ(runningClass(), "Level_Screen");
}

TEST_F(CharacterSelectionTest, OpenPopupKeepsTapsFromThePuppiesBeneath) {
    reportVideoLoaded();
    open();
    tapPuppy(4);
    advance(0.35);
    // The popup's box covers the middle of the screen; a tap on it selects nothing.
    tapNode(find("ad_popup.png"));
    advance(0.6);
    EXPECT_EQ(runningClass(), "character_selection");
    // Still the 4 from the tap that opened the popup; a puppy reached through it would have
    // written its own number.
    EXPECT_EQ(which_character, 4);
}

TEST_F(CharacterSelectionTest, OneEarnedRewardUnlocksAllThreeForEveryLaterRun) {
    // The host now reports a loaded video by itself after 0.1 s, and later plays one when asked,
    // so no reward command is sent by hand.
    configureHost("reward=0.1");
    advance(0.2);
    ASSERT_TRUE(LockManage);
    open();
    ASSERT_TRUE(locked(2));
    tapPuppy(2);
    advance(0.35);
    // Drops the calls made while the scene was built, so both positions below belong to the tap on
    // yes.
    clearTrace();
    tapNode(find("ad_yes.png"));
    const auto ops = hostOps();
    const int set = scene_test::indexOf(ops, "setBrenvaultRewardListener");
    const int show = scene_test::indexOf(ops, "showRewardAds");
    ASSERT_GE(set, 0);
    EXPECT_GT(show, set) << "registered before the video is asked for";
    EXPECT_FLOAT_EQ(popup()->getScaleX(), 0.0f);
    EXPECT_TRUE(locked(2)) << "still locked while the video plays";

    // Waits out the whole video and a little more, so that the reward has reached the scene.
    advance(desktop::DesktopHost::kVideoSeconds + 0.2);
    // Exactly one write: a single reward frees all three puppies through one stored key.
    EXPECT_EQ(traceCount({"\"ev\":\"store\"", "\"key\":\"CharacterLockVideo\"", "\"value\":1"}), 1);
    for (int k = 2; k <= 4; ++k) {
        EXPECT_FALSE(locked(k)) << k;
        EXPECT_EQ(character_lock[k]->getPosition(), engine::Vec2(20000, 2000));
    }
    EXPECT_EQ(brenvaultRewardListener, nullptr) << "the handler removes itself";

    tapPuppy(4);
    advance(0.6);
    EXPECT_EQ(runningClass(), "Level_Screen");
    EXPECT_EQ(which_character, 4);

    // A later run on the same data folder, with a video available again.
    resetGameState();
    director().setStore(reopenStore());
    // Without a loaded video every puppy is free anyway. The flag is set so that only the stored
    // reward can explain the missing locks.
    LockManage = true;
    open();
    for (int k = 2; k <= 4; ++k) EXPECT_FALSE(locked(k)) << k;
}

TEST_F(CharacterSelectionTest, RewardAfterLeavingTheSceneReachesNobody) {
    reportVideoLoaded();
    open();
    tapPuppy(2);
    advance(0.35);
    tapNode(find("ad_yes.png"));
    // Leaves for the title after the video was asked for and before any reward has come.
    key();
    ASSERT_EQ(runningClass(), "HelloWorld");
    EXPECT_EQ(brenvaultRewardListener, nullptr);
    clearTrace();
    std::string error;
    // The host accepts the command even though nobody listens. One frame is then run so that a
    // late delivery would have its chance before the store is checked.
    ASSERT_TRUE(host().command({"reward-earned"}, error)) << error;
    frames(1);
    EXPECT_FALSE(traceHas("\"ev\":\"store\""));
    EXPECT_EQ(store().getInt("CharacterLockVideo", 0), 0);
}

TEST_F(CharacterSelectionTest, VideoChannelIsTestedFirstAndAloneEvenOverOtherButtons) {
    open();
    engine::Sprite* video = findSprite("YoutubeButton.png");
    ASSERT_NE(video, nullptr);
    // Put a puppy right under the button: the tap must still only open the channel.
    findSprite(puppyPicture(1))->setPosition(video->getPositionX(), video->getPositionY() + 50);
    tapNode(video);
    EXPECT_EQ(countOf(soundsPlayed(), "Tap_Button.mp3"), 1);
    EXPECT_EQ(countOf(hostOps(), "showVideoSponsorAds"), 1);
    EXPECT_EQ(countOf(soundsPlayed(), "Button_Click.mp3"), 0);
    // Still 0, the value before any choice, so the puppy under the button never saw the tap.
    EXPECT_EQ(which_character, 0);
    advance(0.6);
    EXPECT_EQ(runningClass(), "character_selection");
}

TEST_F(CharacterSelectionTest, MorePulsesAndOpensMoreApps) {
    open();
    tapNode(findSprite("More.png"));
    EXPECT_EQ(countOf(hostOps(), "showMoreApps"), 1);
    EXPECT_EQ(countOf(soundsPlayed(), "Button_Click.mp3"), 1);
    // The pulse has to end at exactly the normal size, or repeated taps would leave the button
    // larger or smaller.
    advance(0.3);
    EXPECT_FLOAT_EQ(findSprite("More.png")->getScaleX(), 1.0f);
}

TEST_F(CharacterSelectionTest, HomeAndKeyGoBackToTheTitle) {
    open();
    tapNode(findSprite("home.png"));
    EXPECT_EQ(runningClass(), "HelloWorld");
    EXPECT_EQ(countOf(soundsPlayed(), "Button_Click.mp3"), 1);
    // The first half ended on the title, so the selection is opened afresh to try the key.
    open();
    key(engine::KeyCode::Escape);
    EXPECT_EQ(runningClass(), "HelloWorld");
}

}  // namespace
