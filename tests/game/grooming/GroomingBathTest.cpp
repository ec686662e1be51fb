/*
 * Checks the bath, where each step unlocks the next: knocking off the bowl frees the soap, a
 * finished soap step frees the shower, and the shower brings the towel. For soap and towel, state
 * 1 means ready to take, 2 held and 3 done. Soap and towel share one progress meter, which is
 * emptied between them. The parameterised tests run the same release and retake checks on both
 * tools, and the last test covers the popup opened by the back button or a key.
 */
#include "tests/game/grooming/GroomingTest.h"

namespace {

using Bath = GroomingTest;

TEST_F(Bath, FirstBowlTapOnlyHopsTheSecondKnocksItOff) {
    start();
    tap(700, 300);  // off the bowl
    EXPECT_EQ(g->bowl_state, 1);
    tap(385, 608);
    EXPECT_EQ(g->bowl_state, 3);
    EXPECT_EQ(g->soap_state, 0);
    EXPECT_EQ(at(g->hint_hand).x, 20000);
    // The hand is parked far off screen with its actions stopped, as a running move could bring it
    // back.
    EXPECT_EQ(g->hint_hand->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(traceHas({"\"sound\"", "tap.wav"}));
    EXPECT_FALSE(traceHas("bottle_smash_02"));
    // The first tap's hop ends within this time, so the bowl is at its old place again for the
    // second tap.
    advance(0.6);
    EXPECT_EQ(at(g->bowl).x, 385);
    EXPECT_EQ(at(g->bowl).y, 608);
    tap(385, 608);
    EXPECT_EQ(g->bowl_state, 4);
    EXPECT_EQ(g->soap_state, 1);
    EXPECT_TRUE(traceHas({"\"sound\"", "sound 809 (bottle_smash_02.wav).mp3"}));
    EXPECT_NE(g->bursts.latest(), nullptr);
    advance(1.6);
    EXPECT_EQ(at(g->bowl).y, -608);
    EXPECT_EQ(at(g->soap).x, care_section::kTrayX);
    EXPECT_EQ(at(g->progress_frame).x, 34);
    EXPECT_EQ(at(g->progress_fill).x, 33);
    tap(385, 608);  // nothing left to knock
    EXPECT_EQ(g->bowl_state, 4);
}

TEST_F(Bath, SoapWaitsForTheBowlAndShowerWaitsForTheSoap) {
    start();
    // The tray point is pressed while the soap is still at its store place, so there is nothing to
    // pick up.
    down(care_section::kTrayX, care_section::kTrayY);
    move(400, 500);
    up();
    EXPECT_EQ(g->soap_state, 0);
    EXPECT_EQ(at(g->soap).x, care_section::kStoreX);
    tap(384, 929);
    EXPECT_EQ(g->shower_state, 0);

    knockBowl();
    down(care_section::kTrayX, care_section::kTrayY);
    EXPECT_EQ(g->soap_state, 2);
    move(at(g->bubbles[0]).x, at(g->bubbles[0]).y);
    up();
    tap(384, 929);
    // Having the soap in hand and one bubble started is not enough; the shower opens when the soap
    // step reaches state 3.
    EXPECT_EQ(g->shower_state, 0);
    EXPECT_EQ(at(g->water).x, 41200);
    EXPECT_FALSE(g->isScheduled(&care_section::shower_move));
}

TEST_F(Bath, ABubbleCountsFivePercentAtHalfSizeOnce) {
    start();
    knockBowl();
    down(care_section::kTrayX, care_section::kTrayY);
    move(at(g->bubbles[0]).x, at(g->bubbles[0]).y);  // bubble 1 alone lies under the soap
    up();
    // The two waits bracket the moment of counting: after 0.2 s the bubble is under half size and
    // the meter reads 0, after 0.3 s it is over half size and the meter reads 5.
    advance(0.2);
    EXPECT_LT(g->bubbles[0]->getScaleX(), 0.5f);
    EXPECT_EQ(g->progress_fill->getPercentage(), 0);
    advance(0.1);
    EXPECT_GE(g->bubbles[0]->getScaleX(), 0.5f);
    EXPECT_LT(g->bubbles[0]->getScaleX(), 1.0f);
    EXPECT_EQ(g->progress_fill->getPercentage(), 5);
    EXPECT_EQ(g->bubbles[0]->getRotation(), 5);
    advance(1.0);
    EXPECT_EQ(g->bubbles[0]->getScaleX(), 1.0f);  // it grows on after the soap has left
    // Growing on from half to full size adds nothing more. Counting once matters because twenty
    // bubbles at 5 percent each make exactly 100.
    EXPECT_EQ(g->progress_fill->getPercentage(), 5);
    for (size_t n = 1; n < g->bubbles.size(); ++n) EXPECT_EQ(g->bubbles[n]->getScaleX(), 0) << n;
}

TEST_F(Bath, SoapStepEndsOnlyOnAMoveOverAFullBubbleWhenAllAreFull) {
    start();
    knockBowl();
    down(care_section::kTrayX, care_section::kTrayY);
    soapPass();
    // Bubble 1 is full already, the last ones are still growing.
    ASSERT_EQ(g->bubbles[0]->getScaleX(), 1.0f);
    ASSERT_LT(g->bubbles[19]->getScaleX(), 1.0f);
    move(at(g->bubbles[0]).x, at(g->bubbles[0]).y);
    EXPECT_EQ(g->soap_state, 2);
    advance(0.6);
    for (auto* b : g->bubbles) ASSERT_EQ(b->getScaleX(), 1.0f);
    EXPECT_EQ(g->progress_fill->getPercentage(), 100);
    EXPECT_EQ(g->soap_state, 2) << "all full, but no move yet";
    // The end of the step needs two things at once: all bubbles full, and a move that lies over
    // one of them. This move meets just the first.
    move(700, 950);  // over no bubble
    EXPECT_EQ(g->soap_state, 2);
    move(at(g->bubbles[7]).x, at(g->bubbles[7]).y);
    // One move does the whole handover: the soap is finished, the shower is opened, the dust
    // vanishes and the shared meter returns to 0 for the towel.
    EXPECT_EQ(g->soap_state, 3);
    EXPECT_EQ(g->shower_state, 1);
    EXPECT_EQ(g->dust->getOpacity(), 0);
    EXPECT_EQ(g->progress_fill->getPercentage(), 0);
    EXPECT_TRUE(traceHas({"\"sound\"", "dog_surprise.mp3"}));
    EXPECT_EQ(at(g->hint_hand).x, 620);
    EXPECT_EQ(at(g->hint_hand).y, 858);
    up();
    advance(1.1);
    EXPECT_EQ(at(g->soap).x, care_section::kStoreX);
    EXPECT_EQ(at(g->progress_frame).x, -340);
}

TEST_F(Bath, ShowerShrinksTheBubblesAndBringsTheTowel) {
    start();
    knockBowl();
    soapAll();
    tap(384, 929);
    EXPECT_EQ(g->shower_state, 2);
    EXPECT_EQ(at(g->water).x, 412);
    ASSERT_NE(g->shower_drops.get(), nullptr);
    EXPECT_EQ(g->shower_drops->getPositionX(), 388);
    // Counted from the tap, the bubbles are gone at 1.0 s, the towel is released by 1.25 s and it
    // lies on its tray by 2.85 s.
    advance(1.0);
    for (auto* b : g->bubbles) EXPECT_EQ(b->getScaleX(), 0);
    EXPECT_EQ(g->progress_fill->getPercentage(), 0) << "shrinking never counts again";
    EXPECT_EQ(g->towel_state, 0);
    advance(0.25);
    EXPECT_EQ(g->towel_state, 1);
    EXPECT_TRUE(traceHas({"\"sound\"", "dog_happy.mp3"}));
    advance(1.6);
    EXPECT_EQ(at(g->towel).x, care_section::kTrayX);
    EXPECT_EQ(at(g->shower).y, 929 + 1000);
}

TEST_F(Bath, TowelEndsOnTheMoveAfter255RubsAndRubbingElsewhereDoesNothing) {
    start();
    knockBowl();
    soapAll();
    showerAndWait();
    down(care_section::kTrayX, care_section::kTrayY);
    rub(700, 950, 20);  // beside the wet coat
    EXPECT_EQ(g->water->getOpacity(), 255);
    // A move over the wet coat takes 1 from the water's opacity and adds 0.4 to the meter, so 100
    // moves give 255 - 100 = 155 and 40 percent. All 255 moves would add up to 102, but the meter
    // reads 100.
    rub(412, 500, 100);
    EXPECT_EQ(g->water->getOpacity(), 155);
    EXPECT_NEAR(g->progress_fill->getPercentage(), 40, 0.01);
    rub(412, 500, 155);
    EXPECT_EQ(g->water->getOpacity(), 0);
    // The move that brings the opacity to 0 does not finish the step; the next one does. That is
    // why towelAll makes 256 moves.
    EXPECT_EQ(g->towel_state, 2);
    EXPECT_EQ(g->progress_fill->getPercentage(), 100);
    move(412, 500);
    EXPECT_EQ(g->towel_state, 3);
    EXPECT_TRUE(traceHas({"\"sound\"", "cool.mp3"}));
    EXPECT_NE(g->bursts.latest(), nullptr);
    up();
    advance(1.0);
    EXPECT_TRUE(traceHas({"\"sound\"", "dog_hi.mp3"}));
    advance(0.6);
    EXPECT_NEAR(at(g->brush_menu).y, care_section::kMenuY, 1e-4);
    EXPECT_NEAR(at(g->nail_menu).x, 568, 1e-4);
}

// One row of the parameterised tests. Pointers to members let a single test body read either
// tool's state and sprite from the live scene through g->*.
struct LetGo {
    const char* name;
    int care_section::*state;
    engine::Sprite* care_section::*tool;
};

// GoogleTest finds this overload by argument lookup and prints the tool's name in messages instead
// of the raw bytes of the struct.
void PrintTo(const LetGo& c, std::ostream* os) { *os << c.name; }

class LetGoTest : public GroomingTest, public ::testing::WithParamInterface<LetGo> {};

TEST_P(LetGoTest, ToolGoesBackToItsTrayIn0_3sAndKeepsItsProgress) {
    const LetGo& c = GetParam();
    start();
    knockBowl();
    // The row is recognised by its state member, because the two tools need different preparation
    // and measure progress differently.
    const bool towel = c.state == &care_section::towel_state;
    if (towel) {
        soapAll();
        showerAndWait();
    }
    down(care_section::kTrayX, care_section::kTrayY);
    ASSERT_EQ(g->*c.state, 2);
    if (towel) {
        rub(412, 500, 10);
    } else {
        // Two separate bubbles are started, which makes 2 x 5 = 10 percent once both have passed
        // half size.
        move(at(g->bubbles[0]).x, at(g->bubbles[0]).y);
        move(at(g->bubbles[2]).x, at(g->bubbles[2]).y);
    }
    up();
    EXPECT_EQ(g->*c.state, 1);
    engine::Sprite* tool = g->*c.tool;
    // Halfway through the 0.3 s slide the tool must still be off the tray; at 0.35 s in total it
    // must have arrived.
    advance(0.15);
    EXPECT_NE(at(tool).x, care_section::kTrayX);
    advance(0.2);
    EXPECT_EQ(at(tool).x, care_section::kTrayX);
    EXPECT_EQ(at(tool).y, care_section::kTrayY);
    // Bubbles keep growing after the soap is released, so the meter is read after they have had
    // time to be counted.
    advance(1.0);
    if (towel) {
        EXPECT_EQ(g->water->getOpacity(), 245);
    } else {
        EXPECT_EQ(g->progress_fill->getPercentage(), 10);
    }
    // Taken again it carries on from there.
    down(care_section::kTrayX, care_section::kTrayY);
    EXPECT_EQ(g->*c.state, 2);
    if (towel) rub(412, 500, 5);
    up();
    // The ten earlier moves left 245, and five more give 240, so retaking the towel did not reset
    // the coat.
    if (towel) EXPECT_EQ(g->water->getOpacity(), 240);
}

TEST_P(LetGoTest, TakingAToolStillSlidingStopsTheSlide) {
    const LetGo& c = GetParam();
    start();
    knockBowl();
    if (c.state == &care_section::towel_state) {
        soapAll();
        showerAndWait();
    }
    down(care_section::kTrayX, care_section::kTrayY);
    move(300, 900);
    up();
    advance(0.1);  // on its way back
    engine::Sprite* tool = g->*c.tool;
    // The tool is caught where it is at this moment, not at its tray point.
    down(at(tool).x, at(tool).y);
    ASSERT_EQ(g->*c.state, 2);
    move(300, 950);
    // Half a second is longer than the 0.2 s left of the slide, so a slide still running would
    // have pulled the tool away from (300, 950).
    advance(0.5);
    EXPECT_EQ(at(tool).x, 300);
    EXPECT_EQ(at(tool).y, 950);
    up();
}

INSTANTIATE_TEST_SUITE_P(Grooming, LetGoTest,
                         ::testing::Values(LetGo{"soap", &care_section::soap_state, &care_section::soap},
                                           LetGo{"towel", &care_section::towel_state, &care_section::towel}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bath, BackButtonAndAnyKeyOpenOnePopupWithCode3) {
    start();
    key(engine::KeyCode::Other);
    EXPECT_EQ(Which_View_Redirect, 3);
    EXPECT_EQ(open_check, 1);
    // The value 10 is a marker: reading 3 again further down proves a new write, even though no
    // second popup appears.
    Which_View_Redirect = 10;
    key();
    tap(49, 875);  // swallowed by the open popup
    EXPECT_EQ(Which_View_Redirect, 3);
    int popups = 0;
    // The popup is recognised among the scene's children by its z-order of 100.
    for (const auto& child : g->getChildren())
        if (child->getLocalZOrder() == 100) ++popups;
    EXPECT_EQ(popups, 1);
    // Closing with NO clears open_check, after which the back button can open the popup again.
    tap(636, 80);  // NO
    EXPECT_EQ(open_check, 0);
    Which_View_Redirect = 10;
    tap(49, 875);
    EXPECT_EQ(Which_View_Redirect, 3);
    EXPECT_EQ(open_check, 1);
}

}  // namespace
