/*
 * Plays the whole room level by touch, once for each of four pets, and checks the state each chore
 * leaves behind. The order is fixed, because each helper waits only until the next chore is ready.
 * At the end, every trace line marked missing is reported as its own failure.
 */
#include "game/scenes/Loading_AD.h"
#include "tests/game/room/RoomTest.h"

namespace {

class RoomPlayThrough : public RoomTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoomPlayThrough, EveryChoreByTouchThenNextOpensTheLoadingScreen) {
    start(GetParam());
    poopToolHome();
    poops();
    EXPECT_EQ(g->poop_tool_state, 20);
    dust();
    EXPECT_EQ(g->dust_state, 3);
    water();
    EXPECT_EQ(g->water_state, 2);
    mosquitoes();
    EXPECT_EQ(g->mosquito_state, 4);
    lamp();
    EXPECT_EQ(g->lamp_part_state[0], 4);
    EXPECT_EQ(g->wall_lamp->pictureName(), "fix_lemp.png");
    spray();
    EXPECT_EQ(g->spray_state, 2);
    // Proves that the button has come in from x 4700 before the tap below relies on it.
    ASSERT_EQ(at(g->next_button).x, 700);
    EXPECT_EQ(at(g->pet.part(PetRig::head)).x, 386);
    EXPECT_TRUE(traceHas({"\"sound\"", "dog_smile.mp3"}));
    tap(700, 865);
    EXPECT_EQ(LevelNo, 5);
    EXPECT_EQ(runningClass(), "Loading_AD");
    for (const auto& line : traceLines())
        if (line.find("\"missing\"") != std::string::npos) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Room, RoomPlayThrough, ::testing::Values(1, 2, 3, 4));

}  // namespace
