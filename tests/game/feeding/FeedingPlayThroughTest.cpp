/*
 * Walks the whole feeding activity in its required order, once for each of the four pets, checking
 * the state after every step.
 */
#include "tests/game/feeding/FeedingTest.h"

namespace {

class FeedingPlayThrough : public FeedingTest, public ::testing::WithParamInterface<int> {};

TEST_P(FeedingPlayThrough, EveryStepByTouchThenNextOpensTheLoadingScreen) {
    start(GetParam());
    firstWash();
    EXPECT_EQ(f->bowl_wash_state, 4);
    boneStep();
    EXPECT_EQ(f->bone_state, 3);
    foodStep();
    EXPECT_EQ(f->food_state, 3);
    secondWash();
    EXPECT_EQ(f->milk_water_bowl_state, 1);
    EXPECT_EQ(f->bowl_wash_state, 4);
    waterStep();
    EXPECT_EQ(f->drink_state, 3);
    milkStep();
    EXPECT_EQ(f->milk_state, 3);
    ASSERT_EQ(at(f->next_button).x, 700);
    ASSERT_EQ(at(f->next_button).y, 875);
    // The next button has only now reached the screen. LevelNo goes from the 5 set by start() to
    // 6.
    tap(700, 875);
    EXPECT_EQ(LevelNo, 6);
    EXPECT_EQ(runningClass(), "Loading_AD");
    for (const auto& line : traceLines())
        if (line.find("\"missing\"") != std::string::npos) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Feeding, FeedingPlayThrough, ::testing::Values(1, 2, 3, 4));

}  // namespace
