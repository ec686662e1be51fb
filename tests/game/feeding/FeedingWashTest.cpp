/*
 * Plays the bowl washing of the feeding scene through taps and simulated time, then checks states,
 * positions, pictures and the sound trace. One wash takes bowl_wash_state from 1 (popup open)
 * through 2 (bowl sent to the basin) and 3 (water running) to 4 (washed). After the bone and food
 * steps it is back at 0, and a second wash starts from the milk-and-water bowl instead of the food
 * bowl tool. Later tests reach their starting point with firstWash, boneStep and foodStep, in that
 * order.
 */
#include "tests/game/feeding/FeedingTest.h"

namespace {

using FeedingWash = FeedingTest;

TEST_F(FeedingWash, FoodBowlToolOpensThePopupAndTheHandPointsDownAtTheBowl) {
    start();
    advance(1.1);
    // Emptying the trace makes the sound counts below cover just the taps that follow.
    clearTrace();
    tap(kFoodBowlToolX, kFoodBowlToolY);
    EXPECT_EQ(sounds("button_press.mp3"), 1);
    EXPECT_EQ(sounds("pop_up_open.mp3"), 1);
    EXPECT_FALSE(f->hand->isVisible());
    EXPECT_EQ(f->hand->getRotation(), -90);
    advance(0.5);
    EXPECT_EQ(f->wash_popup->getScaleX(), 1);
    EXPECT_EQ(at(f->wash_popup).x, 0);
    EXPECT_EQ(at(f->wash_popup).y, 0);
    EXPECT_EQ(f->touch_lock, 0);
    EXPECT_TRUE(f->hand->isVisible());
    EXPECT_NEAR(at(f->hand).y, 684, 1e-3);
    // The kitchen's tools are not tested while the popup is open.
    tap(kFoodBowlToolX, kFoodBowlToolY);
    EXPECT_EQ(f->bowl_wash_state, 1);
    // The trace was not cleared between the two taps, so a second opening would raise this count
    // to 2.
    EXPECT_EQ(sounds("pop_up_open.mp3"), 1);
}

TEST_F(FeedingWash, BowlHopsIntoTheBasinAndTheTapWashesIt) {
    start();
    advance(1.1);
    tap(kFoodBowlToolX, kFoodBowlToolY);
    advance(0.6);
    tap(kTapX, kTapY);  // the bowl is not in the basin yet
    EXPECT_EQ(f->bowl_wash_state, 1);
    tap(kPopupBowlX, kPopupBowlY);
    EXPECT_EQ(f->bowl_wash_state, 2);
    EXPECT_EQ(f->hand->getRotation(), 0);
    advance(0.5);
    EXPECT_EQ(at(f->popup_bowl).x, 271);
    EXPECT_EQ(at(f->popup_bowl).y, 590);
    EXPECT_EQ(sounds("splash_on_water.mp3"), 1);
    EXPECT_TRUE(f->hand->isVisible());
    EXPECT_NEAR(at(f->hand).y, 768, 1e-3);

    clearTrace();
    // This tap is time zero for the times noted below: 0.5 + 1.75 = 2.25 s, then 2.85, 3.35 and
    // 3.65 s.
    tap(kTapX, kTapY);
    EXPECT_EQ(f->bowl_wash_state, 3);
    EXPECT_EQ(sounds("water_fill.mp3"), 1);
    EXPECT_TRUE(f->water_stream->isVisible());
    advance(0.5);
    EXPECT_NE(f->bursts.latest(), nullptr) << "foam at 0.4 s";
    advance(1.75);  // 2.25 s: praised, washed
    EXPECT_EQ(f->bowl_wash_state, 4);
    EXPECT_EQ(sounds("shiny_02.mp3"), 1);
    EXPECT_FALSE(f->water_stream->isVisible());
    // State 4 comes before the lock is released: at 2.25 s the bowl counts as washed, yet
    // touch_lock stays 1 until some point before 2.85 s.
    EXPECT_EQ(f->touch_lock, 1);
    advance(0.6);  // 2.85 s
    EXPECT_EQ(f->touch_lock, 0);
    EXPECT_EQ(sounds("pop_up_close.mp3"), 1);
    EXPECT_EQ(at(f->popup_bowl).x, kPopupBowlX);
    EXPECT_FALSE(f->bowl_down->isVisible());
    advance(0.5);  // 3.35 s
    EXPECT_EQ(f->wash_popup->getScaleX(), 0);
    // A closed popup is both scaled to 0 and moved away from the (0, 0) it has when open.
    EXPECT_EQ(at(f->wash_popup).x, -300);
    EXPECT_EQ(at(f->wash_popup).y, 450);
    EXPECT_TRUE(f->bowl_down->isVisible());
    EXPECT_TRUE(f->bowl_up->isVisible());
    EXPECT_FALSE(f->hand->isVisible());
    advance(0.3);  // 3.65 s
    EXPECT_NEAR(f->think[1]->getScaleX(), 0.8f, 1e-6);
    EXPECT_TRUE(f->hand->isVisible());
    EXPECT_NEAR(at(f->hand).y, 697, 1e-3);
    EXPECT_EQ(f->bowl_down->pictureName(), "food_bowl_down.png");
}

TEST_F(FeedingWash, BoneToolWaitsForTheHandAfterTheWash) {
    start();
    advance(1.1);
    tap(kFoodBowlToolX, kFoodBowlToolY);
    advance(0.6);
    tap(kPopupBowlX, kPopupBowlY);
    advance(0.6);
    tap(kTapX, kTapY);
    // 3.4 s lies between 3.35 s, when the hand is still hidden, and 3.65 s, when it shows again.
    // The lock and wash state alone would let the bone tool through here.
    advance(3.4);  // unlocked and washed, the popup gone, the hand not back yet
    ASSERT_EQ(f->touch_lock, 0);
    ASSERT_EQ(f->bowl_wash_state, 4);
    tap(kBoneToolX, kBoneToolY);
    EXPECT_EQ(f->bone_state, 0);
    advance(0.3);
    tap(kBoneToolX, kBoneToolY);
    EXPECT_EQ(f->bone_state, 1);
}

TEST_F(FeedingWash, SecondWashGivesTheBowlTheMilkAndWaterPictures) {
    start();
    firstWash();
    boneStep();
    foodStep();
    ASSERT_EQ(f->bowl_wash_state, 0);
    clearTrace();
    tap(kMilkWaterBowlX, kMilkWaterBowlY);
    EXPECT_EQ(f->milk_water_bowl_state, 1);
    EXPECT_EQ(sounds("pop_up_open.mp3"), 1);
    EXPECT_FALSE(f->bowl_down->isVisible());
    EXPECT_EQ(f->popup_bowl->pictureName(), "water_milk_bowl.png");
    advance(0.6);
    tap(kPopupBowlX, kPopupBowlY);
    advance(0.6);
    tap(kTapX, kTapY);
    // The kitchen bowl's pictures change with the tap itself, before the wash has run, while
    // bowl_down is still hidden behind the popup's turn.
    EXPECT_EQ(f->bowl_down->pictureName(), "water_and_milk_bowl_use_down.png");
    EXPECT_EQ(f->bowl_up->pictureName(), "water_and_milk_bowl_use_up.png");
    advance(3.7);
    EXPECT_EQ(f->bowl_wash_state, 4);
    EXPECT_TRUE(f->bowl_up->isVisible());
    EXPECT_NEAR(f->think[4]->getScaleX(), 0.8f, 1e-6);
    EXPECT_NEAR(at(f->hand).x, 142, 11);
    EXPECT_NEAR(at(f->hand).y, 359, 1e-3);
    EXPECT_EQ(f->think[1]->getScaleX(), 0);
}

TEST_F(FeedingWash, FoodBowlToolNeverOpensAWashAfterTheFood) {
    start();
    firstWash();
    boneStep();
    foodStep();
    // With the wash state at 0 and the hand showing, neither an unfinished wash nor a hidden hand
    // can explain why the tool refuses the tap.
    ASSERT_EQ(f->bowl_wash_state, 0);
    ASSERT_TRUE(f->hand->isVisible());
    clearTrace();
    tap(kFoodBowlToolX, kFoodBowlToolY);
    EXPECT_EQ(f->bowl_wash_state, 0);
    EXPECT_EQ(f->touch_lock, 0);
    EXPECT_EQ(f->wash_popup->getScaleX(), 0);
    EXPECT_EQ(sounds("pop_up_open.mp3"), 0);
    EXPECT_NEAR(at(f->hand).y, 847, 1e-3) << "the hand still points at the milk-and-water bowl";
    // The second wash still opens from the milk-and-water bowl.
    tap(kMilkWaterBowlX, kMilkWaterBowlY);
    EXPECT_EQ(f->milk_water_bowl_state, 1);
}

TEST_F(FeedingWash, AClosedPopupsBowlCannotBeTapped) {
    start();
    firstWash();
    boneStep();
    foodStep();
    secondWash();
    // Where the popup's bowl stood is the puppy's face now; with the popup closed a tap there
    // must not start a hidden wash.
    clearTrace();
    // The two points are the bowl's starting place in the popup and its place in the basin after
    // the hop.
    for (auto [x, y] : {std::pair{kPopupBowlX, kPopupBowlY}, std::pair{271.0f, 590.0f}}) tap(x, y);
    EXPECT_EQ(f->bowl_wash_state, 4);
    EXPECT_EQ(f->touch_lock, 0);
    EXPECT_TRUE(f->hand->isVisible());
    EXPECT_EQ(sounds("button_press.mp3"), 0);
    tap(kTapX, kTapY);
    EXPECT_EQ(f->bowl_wash_state, 4);
}

}  // namespace
