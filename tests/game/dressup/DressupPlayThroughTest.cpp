#include "tests/game/dressup/DressupTest.h"

namespace {

class DressupPlayThrough : public DressupTest, public ::testing::WithParamInterface<int> {};

// A child's session for each puppy, by touches only: every category round its whole cycle and
// a little further, then the next button into the interstitial loading screen.
TEST_P(DressupPlayThrough, EveryItemOnThePuppyThenNextOpensTheLoadingScreen) {
    start(GetParam());
    const struct {
        float x, y;  // the button's place, design points
        int presses;
        const char* last;
    } rounds[] = {{689, 731, 10, "cloth-2.png"},
                  {689, 596, 9, "belt-1.png"},
                  {689, 457, 8, "goggle-1.png"},
                  {689, 309, 11, "hat-3.png"},
                  {689, 169, 8, "toy-8.png"}};
    for (const auto& r : rounds)
        for (int i = 0; i < r.presses; ++i) {
            tap(r.x, r.y);
            advance(0.3);
        }
    EXPECT_EQ(d->cloth_item->pictureName(), rounds[0].last);
    EXPECT_EQ(d->belt_item->pictureName(), rounds[1].last);
    EXPECT_EQ(d->goggle_item->pictureName(), rounds[2].last);
    EXPECT_EQ(d->hat_item->pictureName(), rounds[3].last);
    EXPECT_EQ(d->toy_item->pictureName(), rounds[4].last);
    EXPECT_EQ(sounds("star.wav"), 46);
    tap(700, 875);
    EXPECT_EQ(LevelNo, 4);
    EXPECT_EQ(runningClass(), "Loading_AD");
    EXPECT_EQ(traceCount("\"missing\""), 0);
    expectNoMissingFiles();
}

INSTANTIATE_TEST_SUITE_P(Dressup, DressupPlayThrough, ::testing::Values(1, 2, 3, 4));

}  // namespace
