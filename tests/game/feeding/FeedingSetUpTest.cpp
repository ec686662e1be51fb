/*
 * Checks the feeding scene at its start: host calls, layout, the pointing hand, and which touches
 * and keys are answered before and during the first wash. The hand marks when tools respond, and
 * touch_lock blocks the play area while an animation runs but leaves the buttons working.
 */
#include "tests/game/feeding/FeedingTest.h"

namespace {

using FeedingSetUp = FeedingTest;

// Recognises a popup by its z-order of 100, so any other child placed at that level would be
// counted too.
int popupsOn(engine::Node* layer) {
    int n = 0;
    for (const auto& child : layer->getChildren())
        if (child->getLocalZOrder() == 100) ++n;
    return n;
}

TEST_F(FeedingSetUp, BridgeCallsThenLayoutInItsPlaces) {
    // Cleared before start(), so the first three host calls are those of this scene.
    clearTrace();
    start(2);
    const auto ops = hostOps();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[0], "removeBrenvaultRewardListener");
    EXPECT_EQ(ops[1], "hideRectangleBanner");
    EXPECT_EQ(ops[2], "hideIconAd");
    EXPECT_EQ(f->getTag(), 600);
    EXPECT_EQ(sounds("dog_hi.mp3"), 1);

    // The rig sits 200 right and 120 down; its hands over the head, the blink overlay on.
    EXPECT_EQ(at(f->pet.part(PetRig::head)).x, 586);
    EXPECT_EQ(at(f->pet.part(PetRig::head)).y, 496);
    EXPECT_EQ(f->pet.part(PetRig::left_hand)->getLocalZOrder(), 1);
    ASSERT_NE(f->pet.blink(), nullptr);
    EXPECT_EQ(mouth(), "charactor-2-mouth-exp-3.png");

    // The thought bubbles start at scale 0 with their anchor at the lower right corner, so they
    // will grow up and to the left from x 688.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(at(f->think[n]).x, 688) << n;
        EXPECT_EQ(f->think[n]->getAnchorPoint().x, 1) << n;
        EXPECT_EQ(f->think[n]->getAnchorPoint().y, 0) << n;
        EXPECT_EQ(f->think[n]->getScaleX(), 0) << n;
    }
    EXPECT_EQ(at(f->more_button).x, 156);
    EXPECT_NEAR(f->more_button->getScaleX(), 0.7f, 1e-6);
    // Parked 1025 points to the right of its final place at x 700, so it cannot be tapped before
    // the end.
    EXPECT_EQ(at(f->next_button).x, 1725);
    EXPECT_EQ(f->bowl_down->getLocalZOrder(), 5);
    EXPECT_EQ(f->bowl_up->getLocalZOrder(), 8);
    EXPECT_FALSE(f->bowl_down->isVisible());
    EXPECT_EQ(f->inside_milk->getParent(), f->bowl_down);
    EXPECT_EQ(at(f->inside_food).x, 166);
    EXPECT_EQ(f->inside_food->getOpacity(), 0);
    EXPECT_EQ(at(f->milk_pour).y, 259);
    EXPECT_EQ(f->milk_pour->getLocalZOrder(), 6);
    EXPECT_EQ(at(f->bones[1]).x, kBoneX);
    EXPECT_EQ(at(f->bones[1]).y, kBoneY);
    EXPECT_EQ(at(f->bones[2]).x, 2000);
    EXPECT_EQ(f->bones[1]->getOpacity(), 0);
    EXPECT_EQ(f->wash_popup->getScaleX(), 0);
    EXPECT_EQ(at(f->wash_popup).x, -300);
    EXPECT_EQ(f->wash_popup->getLocalZOrder(), 10);
    EXPECT_EQ(f->tap_hotspot->getScaleX(), 2);
    EXPECT_FALSE(f->tap_hotspot->isVisible());
    EXPECT_EQ(f->hand->getLocalZOrder(), 15);
}

TEST_F(FeedingSetUp, HandComesAfterASecondAndPokesLeftByTen) {
    start();
    advance(0.9);
    EXPECT_FALSE(f->hand->isVisible());
    advance(0.2);
    EXPECT_TRUE(f->hand->isVisible());
    float lo = 1e9f, hi = -1e9f;
    // Forty frames must cover a full poke, since both ends, 174 and 184, have to be met exactly
    // while y stays put.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        lo = std::min(lo, at(f->hand).x);
        hi = std::max(hi, at(f->hand).x);
        ASSERT_EQ(at(f->hand).y, 513);
    }
    EXPECT_EQ(lo, 174);
    EXPECT_EQ(hi, 184);
}

TEST_F(FeedingSetUp, ToolTapsWaitForTheHand) {
    start();
    // An early tap is ignored entirely: no state change, no popup movement, no sound. This is why
    // firstWash() waits 1.1 s first.
    tap(kFoodBowlToolX, kFoodBowlToolY);  // the hand is not there yet
    EXPECT_EQ(f->bowl_wash_state, 0);
    EXPECT_EQ(f->wash_popup->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sounds("button_press.mp3"), 0);
    advance(1.0);
    tap(kFoodBowlToolX, kFoodBowlToolY);
    EXPECT_EQ(f->bowl_wash_state, 1);
}

TEST_F(FeedingSetUp, WhileLockedOnlyTheButtonsAnswer) {
    start();
    advance(1.1);
    tap(kFoodBowlToolX, kFoodBowlToolY);
    ASSERT_EQ(f->touch_lock, 1);
    advance(0.3);  // the popup is still growing, its bowl already under the finger
    tap(kPopupBowlX, kPopupBowlY);
    EXPECT_EQ(f->bowl_wash_state, 1);
    tap(156, 865);
    // The more-apps and back buttons still work although the bowl tap has just been refused.
    EXPECT_EQ(hostOps().back(), "showMoreApps");
    tap(49, 866);
    EXPECT_EQ(Which_View_Redirect, 7);
    EXPECT_EQ(open_check, 1);
    EXPECT_EQ(popupsOn(f), 1);
}

TEST_F(FeedingSetUp, AnyKeyOpensOnePopupAndAlwaysWritesTheCode) {
    start();
    key(engine::KeyCode::Other);
    EXPECT_EQ(Which_View_Redirect, 7);
    EXPECT_EQ(open_check, 1);
    Which_View_Redirect = 10;
    key();
    EXPECT_EQ(Which_View_Redirect, 7) << "written even when no popup is added";
    EXPECT_EQ(popupsOn(f), 1);
    tap(636, 80);  // NO
    EXPECT_EQ(open_check, 0);
    tap(49, 866);
    EXPECT_EQ(open_check, 1);
    // The one click belongs to the back button; neither the keys nor NO makes that sound.
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
}

TEST_F(FeedingSetUp, NextButtonLiesOffScreenUntilTheEnd) {
    start();
    advance(1.1);
    // Taps at and beside the button's final place at (700, 875) must do nothing, so LevelNo keeps
    // the 5 from start().
    for (float x : {700.0f, 725.0f, 767.0f}) tap(x, 875);
    EXPECT_EQ(LevelNo, 5);
    EXPECT_EQ(runningClass(), "Eating_View");
    EXPECT_EQ(sounds("Button_Click.mp3"), 0);
}

}  // namespace
