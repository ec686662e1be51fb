// The coloring activity with touches only, as a child plays it: a page, two colours, the
// other half of the tray, the eraser, reset, more paint, then back, YES and the menu.

#include "tests/game/coloring/ColoringTest.h"

namespace {

class ColoringPlayThrough : public ColoringTest, public ::testing::WithParamInterface<int> {};

TEST_P(ColoringPlayThrough, APageIsPaintedByTouchAndBackYesLeavesForTheMenu) {
    const int pet = GetParam();
    // Each puppy picks another page; with no video reported, every page is free.
    const int page_of[5] = {0, 1, 3, 6, 9};
    const engine::Vec2 page_at[10] = {{},         {168, 707}, {374, 715}, {595, 715}, {169, 443},
                                      {374, 443}, {595, 443}, {164, 185}, {374, 185}, {595, 185}};
    start(pet);
    const int n = page_of[pet];
    tap(page_at[n].x, page_at[n].y);
    ASSERT_EQ(c->page, n);
    ASSERT_NE(c->paint, nullptr);

    tap(196, 55);  // red
    down(300, 300);
    dragTo(600, 700, 60);
    up();
    const size_t red = dots();
    EXPECT_GE(red, 490u);
    tap(330, 55);  // blue
    down(250, 800);
    dragTo(700, 200, 50);
    up();
    EXPECT_GT(dots(), red);

    tap(712, 51);  // the other four colours
    advance(1.1);
    tap(455, 55);  // brush 7
    EXPECT_EQ(selected(), 7);
    down(400, 400);
    dragTo(500, 450, 20);
    up();

    tap(61, 514);  // eraser
    down(450, 400);
    dragTo(450, 600, 20);
    up();
    EXPECT_EQ(c->paint->dots().back().color, (engine::Color4F{1, 1, 1, 1}));

    tap(61, 625);  // reset
    EXPECT_EQ(dots(), 0u);
    down(350, 500);
    dragTo(420, 520, 10);
    up();
    EXPECT_GT(dots(), 0u);
    EXPECT_EQ(c->paint->dots().back().color, (engine::Color4F{1, 0, 0, 1}));

    tap(61, 404);  // back
    EXPECT_EQ(Which_View_Redirect, 9);
    tap(132, 80);  // YES
    advance(0.1);
    EXPECT_EQ(runningClass(), "Level_Screen");
    for (const auto& line : traceLines())
        if (line.find("\"missing\"") != std::string::npos) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Coloring, ColoringPlayThrough, ::testing::Values(1, 2, 3, 4));

}  // namespace
