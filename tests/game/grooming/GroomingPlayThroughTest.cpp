/*
 * Plays the grooming scene from bath to Next button once for each of four pets, and checks that
 * all three tools finish, the level advances and no asset is missing.
 */
#include "game/scenes/Loading_AD.h"
#include "tests/game/grooming/GroomingTest.h"

namespace {

class PlayThrough : public GroomingTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlayThrough, EveryStepByTouchThenNextOpensTheLoadingScreen) {
    start(GetParam());
    bath();
    EXPECT_EQ(g->towel_state, 3);
    brushAll();
    nailsAll();
    earsAll();
    EXPECT_EQ(g->brush_state, 4);
    EXPECT_EQ(g->nail_state, 4);
    EXPECT_EQ(g->ear_state, 4);
    advance(0.5);
    ASSERT_EQ(at(g->next_button).x, 700);
    tap(700, 875);
    EXPECT_EQ(LevelNo, 2);
    EXPECT_EQ(runningClass(), "Loading_AD");
    EXPECT_EQ(traceCount({"\"missing\""}), 0) << "pictures or sounds missing";
    // Reports each missing asset by its trace line, which the count alone would not show.
    for (const auto& line : traceLines())
        if (line.find("\"missing\"") != std::string::npos) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Grooming, PlayThrough, ::testing::Values(1, 2, 3, 4));

}  // namespace
