/*
 * Follows a doctor treatment from its finish to the moment it counts as done. The reward star
 * grows where the treatment ended, flies to the tool's button and shrinks away; only then does the
 * state move from 3 to 4 and the star on the panel appear. The x-ray uses 5 and 6 for these last
 * two steps. The tests also disturb this path by picking the tool again, turning the panel page or
 * using two tools at once, and finally check that the Next button needs all ten treatments. Many
 * checks depend on elapsed time, so the order and length of the waits matter.
 */
#include "tests/game/doctor/DoctorTest.h"

namespace {

class DoctorCompletion : public DoctorTest {
protected:
    void SetUp() override {
        DoctorTest::SetUp();
        start(2);
        dressing();
        clearTrace();
    }
};

TEST_F(DoctorCompletion, AFinishSendsTheStarToTheButtonAndMarksItDone) {
    // tapButton() counts tools from 1, while the scene's arrays count from 0, so tool 5 is index 4
    // below.
    tapButton(5);
    down(206, 534);
    move(206, 534);
    up();
    advance(3.8);
    EXPECT_EQ(plays("Change_Sound.mp3"), 0);
    // Steps one frame at a time to stop on the very frame the reward begins, because the checks
    // below count frames from there. The limit of 30 keeps a treatment that never finishes from
    // hanging the test.
    int waited = 0;
    while (d->injection_state != 3 && waited++ < 30) frames(1);
    ASSERT_EQ(d->injection_state, 3);
    EXPECT_EQ(plays("Change_Sound.mp3"), 1);
    EXPECT_EQ(mouth(), mouthPicture(4));
    EXPECT_EQ(d->tool_buttons[4]->pictureName(), "doctor_button5.png");
    EXPECT_EQ(at(d->reward_star), engine::Vec2(357, 467));
    frames(8);
    EXPECT_GT(d->reward_star->getScaleX(), 1.0f);
    EXPECT_EQ(at(d->reward_star), engine::Vec2(357, 467));
    frames(23);  // 0.5 s after the reward began: on the button, shrinking
    EXPECT_EQ(at(d->reward_star), at(d->tool_menus[4]));
    EXPECT_LT(d->reward_star->getScaleX(), 1.0f);
    EXPECT_FALSE(d->panel_stars[4]->isVisible());
    // Landing on the button is not the end: the state stays 3 until the star has shrunk to
    // nothing.
    EXPECT_EQ(d->injection_state, 3);
    frames(6);
    EXPECT_EQ(d->reward_star->getScaleX(), 0.0f);
    EXPECT_EQ(d->injection_state, 4);
    EXPECT_TRUE(d->panel_stars[4]->isVisible());
    EXPECT_EQ(mouth(), mouthPicture(3));
    clearTrace();
    tapButton(5);  // a done treatment refuses its pick
    EXPECT_EQ(d->injection_state, 4);
    EXPECT_EQ(plays("Button_Click.mp3"), 0);
}

TEST_F(DoctorCompletion, PickedAgainWhileTheStarFliesTheTreatmentIsNotDoneYet) {
    pageForward();
    tapButton(7);
    down(381, 734);
    move(381, 734);
    up();
    advance(2.5 + 0.2);  // button_changed has run, the panel is enabled again
    ASSERT_EQ(d->icepack_state, 3);
    ASSERT_TRUE(d->tool_buttons[6]->isEnabled());
    tapButton(7);
    EXPECT_EQ(d->icepack_state, 1);
    advance(0.5);  // the star lands
    // The star of the first run lands while the second is in progress. It must not overwrite state
    // 1 with 4, or the treatment would count as done in the middle of its use.
    EXPECT_EQ(d->icepack_state, 1);
    EXPECT_FALSE(d->panel_stars[6]->isVisible());
    down(381, 734);
    move(381, 734);
    up();
    advance(3.2);
    EXPECT_EQ(d->icepack_state, 4);
    EXPECT_TRUE(d->panel_stars[6]->isVisible());
}

TEST_F(DoctorCompletion, PimpleRemoverIsRefusedWhileItsStarFlies) {
    tapButton(1);
    down(421, 512);
    hold(421, 512, 86);
    up();
    advance(0.2 + 0.15);
    ASSERT_EQ(d->pimple_state, 3);
    ASSERT_TRUE(d->tool_buttons[0]->isEnabled());
    clearTrace();
    tapButton(1);
    // Unlike the ice pack, this tool cannot be picked again in state 3, even though its button is
    // enabled.
    EXPECT_EQ(d->pimple_state, 3);
    EXPECT_EQ(plays("Button_Click.mp3"), 0);
    advance(0.5);
    EXPECT_EQ(d->pimple_state, 4);
}

TEST_F(DoctorCompletion, CutterFinishedOnPageTwoSendsTheStarOffScreen) {
    tapButton(3);
    const engine::Vec2 hand = at(d->pet.part(PetRig::left_hand));
    down(hand.x - 70, hand.y - 40);
    move(hand.x - 70, hand.y - 40);
    up();
    advance(0.5);
    pageForward();  // the cutter left the panel enabled
    ASSERT_EQ(d->panel_page, 2);
    down(10, 500);
    // The finger is held 70 left of and 40 below each nail, the same offset as for the hand above.
    for (const auto& n : doctor_section::nailTable()) move(n.x - 70, n.y - 40);
    up();
    ASSERT_EQ(d->cutter_state, 2);
    advance(0.7 + 0.55);
    // Button 3 belongs to the page that was turned away, so the star follows it past the left
    // edge. The treatment must still reach 4 there.
    EXPECT_EQ(at(d->reward_star), engine::Vec2(-200, 63));
    advance(0.15);
    EXPECT_EQ(d->cutter_state, 4);
}

TEST_F(DoctorCompletion, TwoToolsInUseOneRunCancelsOrFinishesBoth) {
    tapButton(3);  // the cutter keeps the panel enabled
    tapButton(10);
    ASSERT_EQ(d->cutter_state, 1);
    ASSERT_EQ(d->tablet_state, 1);
    down(650, 900);
    move(650, 900);
    // One drag moves both tools, since both are in state 1.
    EXPECT_EQ(at(d->nail_cutter), engine::Vec2(650, 900));
    EXPECT_EQ(at(d->tablet), engine::Vec2(650, 900));
    up();
    advance(0.45);
    EXPECT_EQ(d->cutter_state, 0);
    EXPECT_EQ(d->tablet_state, 0);
    EXPECT_EQ(d->tool_buttons[2]->pictureName(), "doctor_button3.png");
    EXPECT_EQ(d->tool_buttons[9]->pictureName(), "doctor_button10.png");
}

TEST_F(DoctorCompletion, NextButtonWaitsForAllTenTreatments) {
    pimplesAll();
    eyesAll();
    nailsAll();
    splintersAll();
    injectionAll();
    pageForward();
    stethoscopeAll();
    icePackAll();
    creamAll();
    tabletAll();
    // Pointers to members let one loop read nine states. The x-ray is left out because its final
    // value is 6, not 4.
    const int doctor_section::*done[] = {
        &doctor_section::pimple_state,    &doctor_section::dropper_state,
        &doctor_section::cutter_state,    &doctor_section::plucker_state,
        &doctor_section::injection_state, &doctor_section::stethoscope_state,
        &doctor_section::icepack_state,   &doctor_section::cream_state,
        &doctor_section::tablet_state,
    };
    for (auto state : done) EXPECT_EQ(d->*state, 4);
    d->xray_state = 5;  // nine done and the x-ray's star still flying
    advance(1.0);
    EXPECT_EQ(at(d->next_button).x, 72500);
    // Puts the x-ray back to unused, so that xrayAll() goes through a real run and not on from the
    // forced 5.
    d->xray_state = 0;
    xrayAll(2);
    ASSERT_EQ(d->xray_state, 6);
    advance(0.5);
    EXPECT_EQ(at(d->next_button), engine::Vec2(720, 875));
    for (auto* star : d->panel_stars) EXPECT_TRUE(star->isVisible());
}

}  // namespace
