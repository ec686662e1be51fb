/*
 * Checks the three grooming tools, brush, nail clipper and ear trimmer, whose buttons can be
 * reached once the bath is done. A tool's state is 0 when closed, 1 when open and 4 when its star
 * has been earned; brush and clipper can be put back unfinished, which returns them to 0. While
 * the brush is open the other buttons are disabled, and they come back shortly after it closes.
 * The third star brings in the Next button.
 */
#include "engine/core/Menu.h"
#include "tests/game/grooming/GroomingTest.h"

namespace {

using Tools = GroomingTest;

TEST_F(Tools, ButtonsLieBelowTheScreenUntilTheBathIsDone) {
    start();
    tap(193, 63.756859f);
    EXPECT_EQ(g->brush_state, 0);
    EXPECT_NEAR(at(g->brush_menu).y, -63.756859f, 1e-4);
}

TEST_F(Tools, BrushingCancelledAndResumedKeepsTheDirtFaded) {
    start();
    bath();
    tapTool(g->brush_menu);
    ASSERT_EQ(g->brush_state, 1);
    EXPECT_FALSE(g->ear_button->isEnabled());
    EXPECT_EQ(g->brush_button->pictureName(), "blank_button.png");
    EXPECT_EQ(at(g->teeth).x, 437);
    down(297, 373);
    // Each move fades the dirt by 5, so ten moves give 255 - 50 = 205.
    rub(297, 373, 10);
    for (auto* d : g->tooth_dirt) EXPECT_EQ(d->getOpacity(), 205);
    up();
    advance(0.35);
    // Letting go closes the tool after a delay: it is still open at 0.35 s and closed at 0.45 s.
    EXPECT_EQ(g->brush_state, 1);
    advance(0.1);
    EXPECT_EQ(g->brush_state, 0);
    EXPECT_EQ(at(g->teeth).x, 20000);
    EXPECT_EQ(at(g->tooth_dirt[1]).x, 20000);
    EXPECT_EQ(g->brush_button->pictureName(), "brush-button.png");
    // The other buttons wake a little later than the brush closes, so a state of 0 does not yet
    // mean they can be tapped.
    EXPECT_FALSE(g->nail_button->isEnabled());
    advance(0.1);
    EXPECT_TRUE(g->nail_button->isEnabled());
    tapTool(g->brush_menu);
    EXPECT_EQ(g->brush_state, 1);
    EXPECT_EQ(at(g->tooth_dirt[1]).x, 362);
    for (auto* d : g->tooth_dirt) EXPECT_EQ(d->getOpacity(), 205);
    down(297, 373);
    // The remaining 205 needs 41 moves of 5. Unlike the towel, the brush finishes on the very move
    // that reaches 0, with no extra one.
    rub(297, 373, 41);
    EXPECT_EQ(g->brush_state, 2);
    EXPECT_EQ(mouth(), "charactor-1-mouth-exp-3.png");
}

TEST_F(Tools, BrushCompletionSendsTheStarAndTheMouthSmilesUntilItLands) {
    // Pet 3 is used so that the mouth pictures prove that the pet's number goes into their names.
    start(3);
    bath();
    tapTool(g->brush_menu);
    down(297, 373);
    rub(297, 373, 51);
    ASSERT_EQ(g->brush_state, 2);
    up();
    advance(0.45);
    EXPECT_EQ(at(g->brush).y, 2000);  // the brush is put away, the star still spins
    EXPECT_EQ(at(g->spinning_star).x != 20000, true);
    // Measured from the release, the star's round is over by 1.55 s and the reward star has landed
    // by 2.25 s, which is why brushAll waits 2.3 s.
    advance(1.1);
    EXPECT_EQ(g->brush_state, 3);
    EXPECT_EQ(mouth(), "charactor-3-mouth-exp-4.png");
    EXPECT_TRUE(traceHas({"\"sound\"", "wow.mp3"}));
    EXPECT_EQ(at(g->spinning_star).x, 20000);
    EXPECT_EQ(g->spinning_star->getNumberOfRunningActions(), 0u);
    advance(0.7);
    EXPECT_EQ(g->brush_state, 4);
    EXPECT_TRUE(g->brush_star->isVisible());
    EXPECT_EQ(mouth(), "charactor-3-mouth-exp-3.png");
    EXPECT_EQ(g->reward_star->getScaleX(), 0);
    EXPECT_TRUE(g->ear_button->isEnabled());
}

TEST_F(Tools, ClipperClearsOnlyAfterItsProbeTouchedAHand) {
    start();
    bath();
    tapTool(g->nail_menu);
    ASSERT_EQ(g->nail_state, 1);
    EXPECT_EQ(at(g->clipper).x, 577);
    down(577, 89);
    // The clipper works in two phases. Until its probe has touched a hand, nail_hand_state stays 0
    // and moves over the nails change nothing.
    rub(600, 490, 20);  // over the nails, the probe clear of both hands
    EXPECT_EQ(g->nail_hand_state, 0);
    for (auto* n : g->dirty_nails) EXPECT_EQ(n->getOpacity(), 255);
    up();
    advance(0.45);
    EXPECT_EQ(g->nail_state, 0);
    EXPECT_EQ(at(g->clipper).x, 20000);
    EXPECT_EQ(g->nail_button->pictureName(), "nail-clinner-button.png");
    advance(0.1);

    tapTool(g->nail_menu);
    down(577, 89);
    // At this finger position the probe reaches the left hand, which opens the paw and moves the
    // phase to 2.
    move(203, 353);
    EXPECT_EQ(g->nail_hand_state, 2);
    EXPECT_EQ(at(g->paw).x, 479);
    advance(0.35);
    for (auto* n : g->clean_nails) EXPECT_EQ(n->getScaleX(), 1.0f);
    up();  // with the paw open the tool stays open
    advance(0.5);
    EXPECT_EQ(g->nail_state, 1);
    down(600, 490);
    rub(600, 490, 10);
    // Only nails near the clipper fade, again by 5 a move: ten moves leave the fifth at 205 and
    // the first at 255. That is why nailsAll rubs at two places.
    EXPECT_EQ(g->dirty_nails[4]->getOpacity(), 205);
    EXPECT_EQ(g->dirty_nails[0]->getOpacity(), 255);
}

TEST_F(Tools, NailsFinishOnTheMoveAfterAllSixAreClean) {
    start(2);
    bath();
    nailsAll();
    EXPECT_EQ(g->nail_state, 4);
    EXPECT_TRUE(g->nail_star->isVisible());
    EXPECT_EQ(at(g->paw).x, 20000);
    EXPECT_TRUE(traceHas({"\"sound\"", "dog_smile.mp3"}));
    EXPECT_TRUE(traceHas({"\"sound\"", "Change_Sound.mp3"}));
}

TEST_F(Tools, AnEarSpotNeedsARubBeforeEveryTap) {
    start();
    bath();
    tapTool(g->ear_menu);
    ASSERT_EQ(g->ear_state, 1);
    EXPECT_TRUE(traceHas({"\"sound\"", "becarefull.mp3"}));
    EXPECT_EQ(g->ear_button->pictureName(), "ear-strimmer-button.png");
    engine::Sprite* spot3 = g->ear_spots[2];
    const engine::Vec2 p = at(spot3);
    // A tap without a rub first must leave the spot where it is.
    tap(p.x, p.y);
    EXPECT_EQ(g->ear_cleaned_count, 0);
    EXPECT_EQ(at(spot3).x, p.x);
    down(p.x, p.y);
    move(p.x + 2, p.y);
    up();
    EXPECT_EQ(g->ear_touched, 1);
    tap(p.x, p.y);
    EXPECT_EQ(g->ear_cleaned_count, 1);
    // Removing a spot uses up the rub: ear_touched falls back to 0, and the next spot needs its
    // own.
    EXPECT_EQ(g->ear_touched, 0);
    EXPECT_EQ(at(spot3).x, 20000);
    const engine::Vec2 q = at(g->ear_spots[3]);
    tap(q.x, q.y);  // no rub since the last removal
    EXPECT_EQ(g->ear_cleaned_count, 1);
    EXPECT_EQ(at(g->ear_spots[3]).x, q.x);
}

TEST_F(Tools, AFinishedToolsButtonDoesNothing) {
    start();
    bath();
    brushAll();
    earsAll();
    ASSERT_EQ(g->brush_state, 4);
    ASSERT_EQ(g->ear_state, 4);
    // A refused tap makes no click, so an unchanged count shows that the buttons ignored both
    // taps.
    const int before = clicks();
    tapTool(g->brush_menu);
    tapTool(g->ear_menu);
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(g->brush_state, 4);
    EXPECT_EQ(g->ear_state, 4);
    EXPECT_EQ(g->brush_button->pictureName(), "brush-button.png");
    EXPECT_EQ(at(g->teeth).x, 20000);
    EXPECT_EQ(at(g->ear_bg).x, 200000);
    EXPECT_TRUE(g->brush_star->isVisible());
    EXPECT_TRUE(g->ear_star->isVisible());
    EXPECT_TRUE(g->nail_button->isEnabled());
}

TEST_F(Tools, NextButtonComesWithinHalfASecondOfTheThirdStar) {
    start();
    bath();
    brushAll();
    earsAll();
    EXPECT_NEAR(at(g->next_button).x, 825, 1e-3);
    // These are the moves of nailsAll without its final wait, since the time after the release has
    // to be stepped frame by frame.
    tapTool(g->nail_menu);
    down(577, 89);
    move(203, 353);
    advance(0.4);
    rub(400, 490, 60);
    rub(600, 490, 60);
    up();
    double starAt = -1;
    // The limit of 120 frames keeps a star that never shows from hanging the test; starAt then
    // stays -1 and the assertion below fails.
    for (int f = 0; f < 120 && starAt < 0; ++f) {
        EXPECT_NEAR(at(g->next_button).x, 825, 1e-3);
        frames(1);
        if (g->nail_star->isVisible()) starAt = director().getTotalTime();
    }
    ASSERT_GT(starAt, 0);
    double nextAt = -1;
    for (int f = 0; f < 60 && nextAt < 0; ++f) {
        // The position is read before a frame is stepped, so a button already in place is timed at
        // once and not a frame late.
        if (at(g->next_button).x == 700) nextAt = director().getTotalTime();
        else frames(1);
    }
    ASSERT_GT(nextAt, 0);
    EXPECT_LE(nextAt - starAt, 0.5 + 1e-6);
    EXPECT_EQ(at(g->next_button).y, 875);
}

}  // namespace
