/*
 * Plays the bone, food, water and milk steps of the feeding scene, including early, missed and
 * repeated grabs. Each step has a state that goes to 1 when its tool is tapped, 2 while the finger
 * holds the bone or bowl, and 3 once that reaches the mouth; letting go early returns it to 1. The
 * steps build on each other, so a test first runs the fixture's helpers in order: firstWash,
 * boneStep, foodStep, secondWash, waterStep. The timings lie just before or after the scene's own
 * animations, so changing a duration there means revisiting them.
 */
#include <algorithm>

#include "game/pet/praise.h"
#include "tests/game/feeding/FeedingTest.h"

namespace {

using FeedingFood = FeedingTest;

TEST_F(FeedingFood, BoneFadesInAndCanBeTakenOnlyWhenFullyThere) {
    start();
    firstWash();
    clearTrace();
    tap(kBoneToolX, kBoneToolY);
    EXPECT_EQ(f->bone_state, 1);
    EXPECT_EQ(sounds("button_press.mp3"), 1);
    EXPECT_FALSE(f->hand->isVisible());
    advance(0.5);
    EXPECT_EQ(f->think[1]->getScaleX(), 0);
    EXPECT_LT(f->bones[1]->getOpacity(), 255);
    // Lifting the lock by hand leaves the bone's opacity as the thing that refuses the touch.
    f->touch_lock = 0;  // even unlocked, a half-faded bone is not taken
    down(kBoneX, kBoneY);
    EXPECT_EQ(f->bone_state, 1);
    up();
    advance(0.6);
    EXPECT_EQ(f->bones[1]->getOpacity(), 255);
    EXPECT_EQ(f->bones[2]->getOpacity(), 255);
    EXPECT_EQ(at(f->bones[2]).x, 2000) << "bone 2 never comes on screen";
    EXPECT_TRUE(f->hand->isVisible()) << "the hand shows the way to the mouth";
    down(kBoneX, kBoneY);
    EXPECT_EQ(f->bone_state, 2);
    // The held bone is raised to z 9; letting it go puts it back to 6, as the next test checks.
    EXPECT_EQ(f->bones[1]->getLocalZOrder(), 9);
    up();
}

TEST_F(FeedingFood, BoneLetGoAnywhereButTheMouthGoesHome) {
    start();
    firstWash();
    tap(kBoneToolX, kBoneToolY);
    advance(1.1);
    clearTrace();
    down(kBoneX, kBoneY);
    // The path keeps well away from the mouth at (587, 366) and ends at x 700, where the bone must
    // have followed.
    for (auto [x, y] :
         {std::pair{300.0f, 700.0f}, std::pair{420.0f, 200.0f}, std::pair{700.0f, 900.0f}})
        move(x, y);
    EXPECT_EQ(f->bone_state, 2);
    EXPECT_EQ(at(f->bones[1]).x, 700);
    up();
    EXPECT_EQ(f->bone_state, 1);
    EXPECT_EQ(sounds("return_tool.mp3"), 1);
    EXPECT_EQ(f->bones[1]->getLocalZOrder(), 6);
    advance(0.35);
    EXPECT_EQ(at(f->bones[1]).x, kBoneX);
    EXPECT_EQ(at(f->bones[1]).y, kBoneY);
    EXPECT_EQ(sounds("dog_eat.mp3"), 0);
}

TEST_F(FeedingFood, TakingTheBoneWhileItSlidesHomeStopsTheSlide) {
    start();
    firstWash();
    tap(kBoneToolX, kBoneToolY);
    advance(1.1);
    down(kBoneX, kBoneY);
    move(300, 250);
    up();
    frames(3);  // on its way home
    // A copy of the bone's position part-way home, so the finger lands on it wherever the slide
    // has got to.
    const engine::Vec2 p = at(f->bones[1]);
    down(p.x, p.y);
    ASSERT_EQ(f->bone_state, 2);
    move(320, 230);
    // Longer than the 0.35 s in which the bone gets home, so a slide still running would have
    // pulled it away from the finger.
    advance(0.5);
    EXPECT_EQ(at(f->bones[1]).x, 320);
    EXPECT_EQ(at(f->bones[1]).y, 230);
    up();
}

TEST_F(FeedingFood, BoneAtTheMouthIsEatenAndTheFoodWishComes) {
    start(3);
    firstWash();
    tap(kBoneToolX, kBoneToolY);
    advance(1.1);
    clearTrace();
    down(kBoneX, kBoneY);
    move(kMouthX, kMouthY);
    // Reaching the mouth completes the step during the move, before the finger lifts. The bone
    // then snaps from the finger's (587, 366) to its own eating place at (591, 375).
    EXPECT_EQ(f->bone_state, 3);
    EXPECT_EQ(sounds("dog_eat.mp3"), 1);
    EXPECT_EQ(mouth(), "charactor-3-mouth-exp-5.png");
    EXPECT_EQ(at(f->bones[1]).x, 591);
    EXPECT_EQ(at(f->bones[1]).y, 375);
    move(100, 100);  // the bone stays with the puppy
    EXPECT_EQ(at(f->bones[1]).x, 591);
    up();
    EXPECT_EQ(sounds("return_tool.mp3"), 0);
    advance(2.6);
    EXPECT_EQ(mouth(), "charactor-3-mouth-exp-3.png");
    EXPECT_NEAR(f->bones[1]->getScaleX(), 0.93f, 1e-6);
    // The eaten bone has dropped 500 points from 375, which puts it below the screen.
    EXPECT_EQ(at(f->bones[1]).y, -125);
    advance(0.5);
    EXPECT_NEAR(f->think[2]->getScaleX(), 0.8f, 1e-6);
    EXPECT_TRUE(f->hand->isVisible());
    EXPECT_NEAR(at(f->hand).y, 367, 1e-3);
}

TEST_F(FeedingFood, FoodBowlIsTakenOnlyOnceTheFoodIsFullyOpaque) {
    start();
    firstWash();
    boneStep();
    clearTrace();
    tap(kFoodBagX, kFoodBagY);
    EXPECT_EQ(f->food_state, 1);
    EXPECT_TRUE(f->food_pour->isVisible());
    advance(0.9);
    EXPECT_EQ(sounds("put_dog_food_in_bowl.mp3"), 1);
    EXPECT_NEAR(f->think[2]->getScaleX(), 0, 1e-6);
    // Total time decides this test: at 1.9 s the food is still fading in and the bowl stays put,
    // at 2.5 s it is opaque and can be taken. The lock is cleared so that only the opacity can
    // refuse.
    advance(1.0);  // 1.9 s
    f->touch_lock = 0;
    ASSERT_LT(f->inside_food->getOpacity(), 255);
    down(kBowlX, kBowlY);
    EXPECT_EQ(f->food_state, 1);
    up();
    advance(0.6);  // 2.5 s
    EXPECT_FALSE(f->food_pour->isVisible());
    EXPECT_EQ(f->inside_food->getOpacity(), 255);
    down(kBowlX, kBowlY);
    EXPECT_EQ(f->food_state, 2);
    move(kMouthX, kMouthY);
    EXPECT_EQ(f->food_state, 3);
    // firstWash() left this at 4. Feeding sets it back to 0, so the bowl can be washed again
    // before the drinks.
    EXPECT_EQ(f->bowl_wash_state, 0);
    EXPECT_EQ(at(f->bowl_up).x, 608);
    EXPECT_EQ(at(f->bowl_down).y, 281);
    EXPECT_EQ(at(f->wash_popup).x, 313);
    EXPECT_EQ(f->pet.part(PetRig::mouth)->getLocalZOrder(), 8);
    EXPECT_EQ(mouth(), "charactor-1-mouth-exp-5.png");
    up();
    advance(2.05);
    EXPECT_EQ(mouth(), "charactor-1-mouth-exp-3.png");
    EXPECT_EQ(f->inside_food->getOpacity(), 0);
    // The empty bowl is home within 0.3 s, and only after that does the hand return, turned by -90
    // degrees, for the next step.
    advance(0.3);
    EXPECT_EQ(at(f->bowl_up).x, kBowlX);
    EXPECT_EQ(at(f->bowl_down).y, kBowlY);
    advance(0.2);
    EXPECT_TRUE(f->hand->isVisible());
    EXPECT_EQ(f->hand->getRotation(), -90);
    EXPECT_NEAR(at(f->hand).y, 847, 1e-3);
}

// Lets one test body serve both drinks: the member pointers pick the state and the drink sprite,
// and the coordinates say which tool starts the pouring.
struct Drink {
    const char* name;
    int Eating_View::*state;
    engine::Sprite* Eating_View::*inside;
    float toolX, toolY;
};

// Found by GoogleTest through the parameter's type; without it a failure would print the raw bytes
// of the struct.
void PrintTo(const Drink& d, std::ostream* os) {
    *os << d.name;
}

class FeedingDrink : public FeedingTest, public ::testing::WithParamInterface<Drink> {
protected:
    // Brings the scene to the point where the given drink can be poured. Milk comes after water,
    // so the water has to be drunk first.
    void upTo(const Drink& d) {
        start();
        firstWash();
        boneStep();
        foodStep();
        secondWash();
        if (d.state == &Eating_View::milk_state) waterStep();
    }
};

TEST_P(FeedingDrink, BowlIsTakenOnlyOnceTheDrinkHasGrownToFullSize) {
    const Drink& d = GetParam();
    upTo(d);
    tap(d.toolX, d.toolY);
    ASSERT_EQ(f->*d.state, 1);
    // The drink grows by scale where the food fades in by opacity: below 1.0 at 2.0 s, exactly 1.0
    // at 2.3 s.
    advance(2.0);
    f->touch_lock = 0;
    ASSERT_LT((f->*d.inside)->getScaleX(), 1.0f);
    tap(kBowlX, kBowlY);
    EXPECT_EQ(f->*d.state, 1);
    advance(0.3);
    EXPECT_EQ((f->*d.inside)->getScaleX(), 1.0f);
    down(kBowlX, kBowlY);
    EXPECT_EQ(f->*d.state, 2);
    up();
}

TEST_P(FeedingDrink, BowlLetGoBeforeTheMouthGoesHomeAndCanBeTakenAgain) {
    const Drink& d = GetParam();
    upTo(d);
    tap(d.toolX, d.toolY);
    advance(2.5);
    clearTrace();
    down(kBowlX, kBowlY);
    for (auto [x, y] :
         {std::pair{300.0f, 100.0f}, std::pair{200.0f, 600.0f}, std::pair{700.0f, 60.0f}})
        move(x, y);
    EXPECT_EQ(f->*d.state, 2);
    EXPECT_EQ(at(f->bowl_down).x, 700);
    up();
    EXPECT_EQ(f->*d.state, 1);
    EXPECT_EQ(sounds("return_tool.mp3"), 1);
    frames(3);  // sliding home: taken again, it stays with the finger
    // Grabs the bowl during its slide. The 0.4 s wait outlasts the way home, so both bowl halves
    // staying at (250, 150) shows that the slide was stopped.
    down(at(f->bowl_up).x, at(f->bowl_up).y);
    ASSERT_EQ(f->*d.state, 2);
    move(250, 150);
    advance(0.4);
    EXPECT_EQ(at(f->bowl_up).x, 250);
    EXPECT_EQ(at(f->bowl_down).y, 150);
    up();
    advance(0.35);
    EXPECT_EQ(at(f->bowl_up).x, kBowlX);
    EXPECT_EQ(sounds("drinking.mp3"), 0);
}

// Runs both tests above for each drink, with the name as suffix, so names must be unique and use
// only letters, digits or underscores. The coordinates are read from outside the class, which is
// why they are public in FeedingTest.
INSTANTIATE_TEST_SUITE_P(
    Feeding, FeedingDrink,
    ::testing::Values(Drink{"water", &Eating_View::drink_state, &Eating_View::inside_water,
                            FeedingTest::kWaterPanelX, FeedingTest::kWaterPanelY},
                      Drink{"milk", &Eating_View::milk_state, &Eating_View::inside_milk,
                            FeedingTest::kMilkX, FeedingTest::kMilkY}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedingFood, WaterDrunkIsAlwaysPraisedWithTheSmileAndBringsTheMilkWish) {
    start();
    firstWash();
    boneStep();
    foodStep();
    secondWash();
    tap(kWaterPanelX, kWaterPanelY);
    advance(0.5);
    EXPECT_EQ(sounds("pouring.mp3"), 1);
    advance(2.0);
    clearTrace();
    carryToMouth(kBowlX, kBowlY);
    ASSERT_EQ(f->drink_state, 3);
    EXPECT_EQ(sounds("drinking.mp3"), 1);
    EXPECT_EQ(f->hand->getRotation(), 0);
    advance(2.05);
    EXPECT_EQ(sounds("dog_smile.mp3"), 1);
    // Praise after water is fixed, so no voice from the random list may play. Empty entries name
    // no sound file and are skipped.
    for (const auto& voice : feeding_praise_list())
        if (!voice.empty()) EXPECT_EQ(sounds(voice), 0) << voice;
    EXPECT_EQ(f->bowl_wash_state, 4) << "drinking leaves the wash alone";
    advance(0.5);
    EXPECT_NEAR(f->think[3]->getScaleX(), 0.8f, 1e-6);
    EXPECT_TRUE(f->hand->isVisible());
    EXPECT_NEAR(at(f->hand).y, 530, 1e-3);
}

TEST_F(FeedingFood, MilkPoursWithThreeSoundsAndEndsTheActivity) {
    start(4);
    firstWash();
    boneStep();
    foodStep();
    secondWash();
    waterStep();
    clearTrace();
    tap(kMilkX, kMilkY);
    EXPECT_TRUE(f->milk_pour->isVisible());
    advance(2.5);
    EXPECT_EQ(sounds("Milk.mp3"), 3);
    EXPECT_EQ(f->think[3]->getScaleX(), 0);
    EXPECT_FALSE(f->milk_pour->isVisible());
    // Taken after the pouring, so the check below counts only smiles that come after it.
    const int smiles = sounds("dog_smile.mp3");
    carryToMouth(kBowlX, kBowlY);
    ASSERT_EQ(f->milk_state, 3);
    EXPECT_EQ(at(f->next_button).x, 1725);
    advance(2.35);
    EXPECT_EQ(at(f->next_button).x, 700);
    EXPECT_EQ(at(f->next_button).y, 875);
    EXPECT_EQ(sounds("dog_smile.mp3"), smiles + 1)
        << "the end smile; the milk's own praise is random";
    ASSERT_NE(f->bursts.latest(), nullptr);
    EXPECT_EQ(f->bursts.latest()->getPositionX(), 384);
    advance(0.3);
    EXPECT_EQ(at(f->bowl_up).x, -189);
    EXPECT_FALSE(f->hand->isVisible());
    // Taps the bowl's old place and the place it has moved to, at x -189; neither may restart the
    // finished step.
    tap(kBowlX, kBowlY);  // nothing left to do
    tap(-189, 110);
    EXPECT_EQ(f->milk_state, 3);
}

TEST_F(FeedingFood, OtherStepsPraiseWithOneVoiceOfTheListOrSilence) {
    start();
    firstWash();
    clearTrace();
    tap(kBoneToolX, kBoneToolY);
    advance(1.1);
    int voices = 0;
    // The voice is random, so the test accepts one or none. Comparing with the count of all played
    // sounds then rules out any sound beyond the button press and that voice.
    for (const auto& voice : feeding_praise_list())
        if (!voice.empty()) voices += sounds(voice);
    EXPECT_LE(voices, 1);
    const int all = traceCount({"\"sound\"", "\"play\""});
    EXPECT_EQ(all, 1 + voices) << "the button press and at most one praise";
}

}  // namespace
