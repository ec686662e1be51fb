/*
 * Plays the house scene from the first piece to the loading screen by touch, once for each of four
 * pets.
 */
#include "tests/game/house/HouseTest.h"

namespace {

class HousePlayThrough : public HouseTest, public ::testing::WithParamInterface<int> {};

TEST_P(HousePlayThrough, EveryPieceByTouchThenEachButtonThenNextOpensTheLoadingScreen) {
    start(GetParam());
    EXPECT_EQ(h->puppy->pictureName(), "dog" + std::to_string(GetParam()) + ".png");
    // The first stick needs a second to slide in before it can be taken at rest.
    advance(1.05);
    // Each piece is taken on the tray and dragged along a straight line to its place.
    for (int n = 0; n < house_making::kPieces; ++n) {
        // Twenty short moves instead of the default six, closer to a real finger.
        drag(n, target(n), 20);
        ASSERT_EQ(state(n), house_making::kPlaced) << "step " << n + 1;
        advance(1.05);
    }
    // Lets the finale end, so the buttons are at rest when tapped.
    advance(2.5);
    tap(142, 93);
    advance(0.5);
    tap(388, 93);
    advance(0.5);
    tap(621, 93);
    advance(0.5);
    EXPECT_TRUE(h->pillow->isVisible());
    EXPECT_TRUE(h->soft_sheet->isVisible());
    EXPECT_TRUE(h->bunting->isVisible());
    tap(49, 745);
    EXPECT_EQ(LevelNo, 7);
    EXPECT_EQ(runningClass(), "Loading_AD");
    for (const auto& line : traceLines())
        if (line.find("\"missing\"") != std::string::npos) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(House, HousePlayThrough, ::testing::Values(1, 2, 3, 4));

}  // namespace
