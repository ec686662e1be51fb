// Painting: the brushes, the eraser, reset, the tray arrows, strokes laid down as dots inside
// the paint area, and the back and More buttons.

#include <algorithm>
#include <tuple>

#include "tests/game/coloring/ColoringTest.h"

namespace {

using engine::Vec2;

// Height of the brushes on show. The other half of the tray waits at y = -200, below the bottom
// edge, and the arrows swap the two heights.
constexpr float kTrayY = 55.000225f;
// The tray's four columns. Brush b stands in column (b - 1) % 4, so brushes 1 and 5 share the
// first one and differ only in height.
const float kBrushX[4] = {195.999268f, 329.999207f, 454.999146f, 596.999023f};

class ColoringPaintTest : public ColoringTest {
protected:
    // Each test starts on page 2 with no paint chosen. The trace is cleared last, so the click
    // that opened the page is not included in the sound counts.
    void SetUp() override {
        ColoringTest::SetUp();
        start();
        openPage(2);
        clearTrace();
    }
    void tapBrush(int b) { tapOn(c->brushes[b]); }
    engine::Color4F dotColour(size_t i) const { return c->paint->dots().at(i).color; }
    // Turns 0 to 255 channels into the 0 to 1 floats that a dot carries, fully opaque: colour(0,
    // 0, 255) is {0, 0, 1, 1}.
    static engine::Color4F colour(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
    void slideRight() {
        tapOn(c->right_arrow);
        advance(1.05);
    }
};

TEST_F(ColoringPaintTest, TheViewStartsWithBrushes1To4InTheTrayAndNoPaintChosen) {
    // selected() gives -1 when no paint is set, 0 for the eraser, 1 to 8 for a brush, and -2 if
    // several are set at once, so comparing with one number also proves that the choice is unique.
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(c->tray_page, 0);
    EXPECT_FALSE(c->left_arrow->isVisible());
    EXPECT_TRUE(c->right_arrow->isVisible());
    EXPECT_EQ(c->right_arrow->getScaleX(), -1.0f) << "the right arrow is the left one mirrored";
    EXPECT_EQ(c->left_arrow->getPosition(), Vec2(58.999348f, kTrayY));
    EXPECT_EQ(c->right_arrow->getPosition(), Vec2(711.998962f, kTrayY));
    const engine::Color3B tint[11] = {{},          {255, 0, 0},    {0, 0, 255},   {255, 0, 234},
                                      {0, 255, 6}, {255, 114, 10}, {204, 0, 255}, {0, 252, 255},
                                      {255, 252, 0}, {255, 255, 255}, {255, 255, 255}};
    for (int b = 1; b <= 10; ++b) {
        // Brush 6, for example, is in column 5 % 4 = 1 and in the hidden half, so it stands at
        // (329.999207, -200). Brushes 9 and 10 belong to neither half and are parked far outside.
        const Vec2 at = b <= 8 ? Vec2(kBrushX[(b - 1) % 4], b <= 4 ? kTrayY : -200.0f) : Vec2(20000, 20000);
        EXPECT_EQ(c->brushes[b]->getPosition(), at) << b;
        const auto& kids = c->brushes[b]->getChildren();
        ASSERT_EQ(kids.size(), 2u) << b;
        EXPECT_EQ(kids[0]->pictureName(), "white.png");
        EXPECT_EQ(kids[0]->getPosition(), Vec2(52.999359f, 51.000221f));
        EXPECT_EQ(kids[0]->getColor(), tint[b]) << b;
        EXPECT_EQ(kids[1]->pictureName(), "mesh.png");
    }
    EXPECT_EQ(c->reset_button->getPosition(), Vec2(60.999363f, 625));
    EXPECT_EQ(c->eraser_button->getPosition(), Vec2(60.999363f, 514));
    EXPECT_EQ(c->back_button->getPosition(), Vec2(60.999363f, 404.000061f));
    EXPECT_EQ(c->more_button->getPosition(), Vec2(61, 288));
    // More breathes between 0.7 and 0.8.
    float low = 1, high = 0;
    // Sampled after each single frame so that the turning points of the pulse are not stepped
    // over. The starting values 1 and 0 lie outside the expected range, so real samples replace
    // them.
    for (int f = 0; f < 150; ++f) {
        frames(1);
        low = std::min(low, c->more_button->getScaleX());
        high = std::max(high, c->more_button->getScaleX());
    }
    EXPECT_NEAR(low, 0.7f, 0.01f);
    EXPECT_NEAR(high, 0.8f, 0.01f);
}

TEST_F(ColoringPaintTest, WithNoPaintChosenAStrokeLeavesNothing) {
    // The whole stroke lies inside the paint area, so the missing paint is the only thing that can
    // stop it.
    stroke(300, 500, 500, 500);
    EXPECT_EQ(dots(), 0u);
    EXPECT_TRUE(paintSoundPaused());
}

TEST_F(ColoringPaintTest, AStrokeLaysOneDotPerPointFromTheFingerBack) {
    tapBrush(2);
    EXPECT_EQ(sounds("coloring_selected.mp3"), 1);
    EXPECT_EQ(selected(), 2);
    down(400, 500);
    EXPECT_EQ(dots(), 0u);
    move(440, 500);  // a fast move of 40 points in one event
    // Dots run from the new finger position back towards the old one, one unit apart, and leave
    // out the old point itself: x = 440 down to 401 makes 40. The next segment can then join on
    // without doubling a dot.
    ASSERT_EQ(dots(), 40u);
    EXPECT_FALSE(paintSoundPaused());
    const auto& d = c->paint->dots();
    EXPECT_EQ(d.front().pos, Vec2(440, 500));
    EXPECT_FLOAT_EQ(d.back().pos.x, 401);
    EXPECT_FLOAT_EQ(d.front().radius * 2, 15) << "point size 15";
    EXPECT_EQ(dotColour(0), colour(0, 0, 255));
    move(440, 500);  // no travel, no dots
    EXPECT_EQ(dots(), 40u);
    up();
    EXPECT_TRUE(paintSoundPaused());
    // Dots accumulate stroke after stroke.
    stroke(300, 300, 300, 330, 3);
    // Three moves of 10 points each add 30 dots to the 40 already there.
    EXPECT_EQ(dots(), 70u);
}

TEST_F(ColoringPaintTest, TheFingerNotEachDotDecidesWhetherAStrokePaints) {
    // The paint area's box: x 204..744, y 130..890.
    tapBrush(1);
    down(700, 500);
    move(740, 500);
    EXPECT_EQ(dots(), 40u);
    move(760, 500);  // the finger is outside: nothing, though the segment starts inside
    EXPECT_EQ(dots(), 40u);
    move(740, 500);  // back inside: the whole segment, dots outside the box included
    // The finger's position is remembered even while it is outside. The segment therefore runs
    // from 760 to 740 and adds 20 dots, x = 740 to 759, for 60 in all. Had tracking stopped at the
    // edge, this move would have had no length.
    EXPECT_EQ(dots(), 60u);
    EXPECT_GT(c->paint->dots().back().pos.x, 744);
    up();
}

TEST_F(ColoringPaintTest, PaintingOutsideThePaintAreaDrawsNothingAndStaysSilent) {
    tapBrush(3);
    // One stroke for each side of the box: left of x 204, below y 130, right of x 744 and above y
    // 890.
    for (auto [x1, y1, x2, y2] : {std::tuple{150.f, 800.f, 190.f, 820.f}, {400.f, 100.f, 500.f, 120.f},
                                  {750.f, 500.f, 760.f, 700.f}, {300.f, 900.f, 400.f, 1000.f}}) {
        stroke(x1, y1, x2, y2);
        EXPECT_EQ(dots(), 0u) << x1 << "," << y1;
        EXPECT_TRUE(paintSoundPaused());
    }
    // stroke() ends by lifting the finger, which pauses the sound in any case, so the checks in
    // the loop cannot notice a short burst. The trace shows that the sound was never resumed.
    EXPECT_EQ(traceCount({"\"sound\"", "\"op\":\"resume\""}), 0);
}

TEST_F(ColoringPaintTest, TappingTheSelectedBrushChangesNothing) {
    tapBrush(4);
    advance(0.25);
    const float grown = c->brushes[4]->getScaleX();
    EXPECT_GT(grown, 1.0f) << "the selected brush pulses";
    tapBrush(4);
    EXPECT_EQ(sounds("coloring_selected.mp3"), 1);
    // A restarted pulse would begin again at scale 1 and fall below the value noted before the
    // tap.
    EXPECT_GE(c->brushes[4]->getScaleX(), grown) << "its pulse goes on, not restarted";
    EXPECT_EQ(selected(), 4);
}

TEST_F(ColoringPaintTest, ChoosingAnotherPaintMovesThePulseAndTheEraserPaintsWhite) {
    tapBrush(1);
    advance(0.25);
    tapOn(c->eraser_button);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    EXPECT_EQ(selected(), 0);
    // Stopping the old pulse is not enough: the scale must also return to 1, or the brush would
    // stay at whatever size it had reached.
    EXPECT_EQ(c->brushes[1]->getScaleX(), 1.0f);
    EXPECT_EQ(c->brushes[1]->getNumberOfRunningActions(), 0u);
    advance(0.25);
    EXPECT_GT(c->eraser_button->getScaleX(), 1.0f);
    stroke(300, 500, 310, 500, 1);
    // Erasing adds white dots on top and removes none, so the count grows just as it does with a
    // colour.
    ASSERT_EQ(dots(), 10u);
    EXPECT_EQ(dotColour(0), colour(255, 255, 255));
    tapOn(c->eraser_button);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1) << "the eraser is already chosen";
    tapBrush(3);
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(c->eraser_button->getScaleX(), 1.0f);
}

TEST_F(ColoringPaintTest, ResetClearsThePaintAndChoosesRedWithoutAPulse) {
    tapBrush(2);
    stroke(300, 500, 400, 500);
    ASSERT_GT(dots(), 0u);
    tapOn(c->reset_button);
    EXPECT_EQ(dots(), 0u);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    // Long enough for a pulse to show, had reset started one.
    advance(0.3);
    for (int b = 1; b <= 8; ++b) {
        EXPECT_EQ(c->brushes[b]->getScaleX(), 1.0f) << b;
        EXPECT_EQ(c->brushes[b]->getNumberOfRunningActions(), 0u) << b;
    }
    EXPECT_EQ(c->eraser_button->getNumberOfRunningActions(), 0u);
    stroke(300, 500, 320, 500, 2);
    ASSERT_EQ(dots(), 20u);
    EXPECT_EQ(dotColour(0), colour(255, 0, 0));
    tapBrush(1);
    EXPECT_EQ(sounds("coloring_selected.mp3"), 1) << "only the first blue tap; red is already chosen";
    // Tapping red is refused because it is already chosen, so it does not bring back the pulse
    // that reset left out.
    EXPECT_EQ(c->brushes[1]->getNumberOfRunningActions(), 0u);
    tapOn(c->eraser_button);
    EXPECT_EQ(selected(), 0);
}

TEST_F(ColoringPaintTest, TheArrowsSlideTheTrayOnceASecond) {
    tapOn(c->right_arrow);
    EXPECT_EQ(c->tray_page, 1);
    EXPECT_EQ(c->arrow_busy, 1);
    EXPECT_FALSE(c->right_arrow->isVisible());
    EXPECT_TRUE(c->left_arrow->isVisible());
    tapOn(c->right_arrow);  // hidden now
    advance(0.4);
    // The left arrow is visible as soon as the slide starts, so only arrow_busy keeps this tap
    // from turning the tray back halfway.
    tapOn(c->left_arrow);  // still busy
    EXPECT_EQ(c->tray_page, 1);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    advance(0.6);
    EXPECT_EQ(c->arrow_busy, 0);
    for (int b = 1; b <= 8; ++b)
        EXPECT_EQ(c->brushes[b]->getPosition(), Vec2(kBrushX[(b - 1) % 4], b <= 4 ? -200.0f : kTrayY)) << b;

    // Brush 5 now lies where brush 1 was.
    tap(kBrushX[0], kTrayY);
    EXPECT_EQ(selected(), 5);

    tapOn(c->left_arrow);
    EXPECT_EQ(c->tray_page, 0);
    advance(1.05);
    for (int b = 1; b <= 8; ++b)
        EXPECT_EQ(c->brushes[b]->getPosition(), Vec2(kBrushX[(b - 1) % 4], b <= 4 ? kTrayY : -200.0f)) << b;
    EXPECT_TRUE(c->right_arrow->isVisible());
    EXPECT_FALSE(c->left_arrow->isVisible());
}

TEST_F(ColoringPaintTest, ChoosingOrResettingDuringASlideLetsTheSlideFinish) {
    // The second pass starts where the first left the tray, so it slides the other way. Brush 1 is
    // then still the chosen one, and reset has to end its pulse in the middle of a slide.
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "brush");
        // Height of brushes 1 to 4 before this pass: on show in the first, below the edge in the
        // second.
        const float home = c->tray_page == 0 ? kTrayY : -200.0f;
        if (c->tray_page == 0)
            tapOn(c->right_arrow);
        else
            tapOn(c->left_arrow);
        advance(0.3);
        if (reset) {
            tapOn(c->reset_button);
        } else {
            // Brush 1 is on its way down; its box still reaches above the bottom edge.
            ASSERT_GT(c->brushes[1]->getBoundingBox().maxY(), 10.0f);
            tap(kBrushX[0], 5);
            ASSERT_EQ(selected(), 1);
        }
        advance(0.8);
        // Both halves must arrive. Ending a pulse by stopping everything that runs on a brush
        // would also stop its slide and strand it between the two heights.
        const float away = home == kTrayY ? -200.0f : kTrayY;
        for (int b = 1; b <= 4; ++b) EXPECT_EQ(c->brushes[b]->getPositionY(), away) << b;
        for (int b = 5; b <= 8; ++b) EXPECT_EQ(c->brushes[b]->getPositionY(), home) << b;
    }
}

TEST_F(ColoringPaintTest, BackOpensTheExitPopupWithCode9AndYesLeavesForTheMenu) {
    tapOn(c->back_button);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    EXPECT_EQ(Which_View_Redirect, 9);
    EXPECT_EQ(open_check, 1);
    ASSERT_EQ(findAll("Lt_exit_box.png").size(), 1u);
    tapOn(c->back_button);  // covered by the popup's backdrop
    key();
    EXPECT_EQ(findAll("Lt_exit_box.png").size(), 1u);
    // Copied now because c must not be used once its scene has been left.
    const int paint_sound = c->paint_sound;
    tap(132, 80);  // YES
    advance(0.1);
    EXPECT_EQ(runningClass(), "Level_Screen");
    EXPECT_EQ(director().audio().fileOf(paint_sound), "") << "the brush loop ends with the scene";
}

TEST_F(ColoringPaintTest, NoClosesThePopupAndPaintingGoesOn) {
    key();
    ASSERT_EQ(open_check, 1);
    tap(636, 80);  // NO
    EXPECT_EQ(open_check, 0);
    tapBrush(2);
    stroke(300, 500, 330, 500, 3);
    // The popup has to stop taking touches after NO; 30 points of travel give 30 dots again.
    EXPECT_EQ(dots(), 30u);
}

TEST_F(ColoringPaintTest, MoreOpensTheMoreAppsPage) {
    tapOn(c->more_button);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    int more = 0;
    for (const auto& op : hostOps()) more += op == "showMoreApps";
    // Exactly one request: a tap handled twice would open the page twice.
    EXPECT_EQ(more, 1);
}

}  // namespace
