/*
 * Plays the five treatments of the first tool page by touch and checks states, positions, pictures
 * and sounds between timed waits. The fixture does the opening dressing, so a test begins with the
 * panel on screen. A tool is picked with tapButton(), then pressed with down() and steered with
 * move(); whether a lift cancels it depends on how far the treatment has got. Several waits fall
 * just before or after a timed step, so a changed duration can break checks in more than one test.
 */
#include "tests/game/doctor/DoctorTest.h"

namespace {

class DoctorFirstPage : public DoctorTest {
protected:
    void SetUp() override {
        DoctorTest::SetUp();
        start();
        dressing();
        // Drops the sounds of the dressing, so that plays() and soundsPlayed() count from the
        // first pick.
        clearTrace();
    }
};

TEST_F(DoctorFirstPage, PimplesFadeByThreeAndTheEightySixthMoveFinishes) {
    tapButton(1);
    ASSERT_EQ(d->pimple_state, 1);
    EXPECT_EQ(d->tool_buttons[0]->pictureName(), "blank_button.png");
    EXPECT_FALSE(d->tool_buttons[4]->isEnabled());
    EXPECT_EQ(at(d->pimples), engine::Vec2(421, 512));
    EXPECT_EQ(at(d->face_skin), engine::Vec2(423, 387));
    EXPECT_EQ(at(d->progress_frame), engine::Vec2(34, 418));
    down(421, 512);
    // Opacity falls by 3 on each move and not on the press itself: 77 moves leave 255 - 231 = 24.
    // The bar is already full by then, so a full bar does not mean the treatment is done.
    hold(421, 512, 77);
    EXPECT_EQ(d->pimples->getOpacity(), 255 - 3 * 77);
    EXPECT_FLOAT_EQ(d->progress_bar->getPercentage(), 100);
    // The total is now 85 moves, and 85 * 3 = 255 empties the opacity exactly. The state still
    // waits for one more move, which is why pimplesAll() makes 86.
    hold(421, 512, 8);
    EXPECT_EQ(d->pimples->getOpacity(), 0);
    EXPECT_EQ(d->pimple_state, 1);
    move(421, 512);
    EXPECT_EQ(d->pimple_state, 2);
    EXPECT_EQ(plays("dog_malaise.mp3"), 1);
    up();
    advance(0.25);
    EXPECT_EQ(d->pimple_state, 3);
    EXPECT_EQ(at(d->face_pimples), engine::Vec2(200000, 20000));
    EXPECT_EQ(at(d->pimples).x, 20000);
    EXPECT_EQ(d->progress_bar->getPercentage(), 0);
    advance(0.7);
    EXPECT_EQ(d->pimple_state, 4);
    EXPECT_EQ(at(d->pimple_remover).x, 20000) << "the slide home must not bring it back";
    clearTrace();
    tapButton(1);
    EXPECT_EQ(plays("Button_Click.mp3"), 0);
    EXPECT_EQ(d->tool_buttons[0]->pictureName(), "doctor_button1.png");
}

TEST_F(DoctorFirstPage, LiftedHalfwayThePimplesStartAgainFull) {
    tapButton(1);
    down(421, 512);
    hold(421, 512, 40);
    up();
    advance(0.45);
    EXPECT_EQ(d->pimple_state, 0);
    // Cancelling leaves the faded value, 255 - 120 = 135. It is the next pick that puts back 255
    // and empties the bar.
    EXPECT_EQ(d->pimples->getOpacity(), 255 - 120);
    EXPECT_EQ(at(d->progress_bar).x, 20000);
    EXPECT_EQ(d->tool_buttons[0]->pictureName(), "doctor_button1.png");
    advance(0.1);
    tapButton(1);
    EXPECT_EQ(d->pimples->getOpacity(), 255);
    EXPECT_EQ(d->progress_bar->getPercentage(), 0);
}

// Faded to nothing, then lifted before the finishing move: the remover can still be picked, so
// the treatment (and the activity) can be finished.
TEST_F(DoctorFirstPage, PimplesFadedOutButNotFinishedCanBePickedAgain) {
    tapButton(1);
    down(421, 512);
    hold(421, 512, 85);
    up();
    advance(0.6);
    ASSERT_EQ(d->pimple_state, 0);
    ASSERT_EQ(d->pimples->getOpacity(), 0);
    tapButton(1);
    EXPECT_EQ(d->pimple_state, 1);
    EXPECT_EQ(d->pimples->getOpacity(), 255);
}

TEST_F(DoctorFirstPage, DropperOnTheRightEyeFirstThenTheLeftNeedsASecondPick) {
    tapButton(2);
    EXPECT_EQ(mouth(), mouthPicture(6));
    down(417, 631);
    move(417, 631);
    EXPECT_EQ(d->dropper_state, 2);
    // Placing the dropper already sets the touched eye's count to 1, so three drops end at 4, not
    // 3.
    EXPECT_EQ(d->right_eye_drops, 1);
    EXPECT_EQ(d->left_eye_drops, 0);
    EXPECT_EQ(at(d->dropper), engine::Vec2(384, 659));
    up();
    // The redness falls to 100 at the first drop, stays there for the second and is gone at the
    // third.
    const int opacities[] = {100, 100, 0};
    for (int want : opacities) {
        tap(384, 659);
        EXPECT_EQ(d->right_redness->getOpacity(), want);
    }
    EXPECT_EQ(d->right_eye_drops, 4);
    EXPECT_EQ(plays("drop3.mp3"), 3);
    tap(384, 659);  // a fourth tap before button_changed gives no drop
    EXPECT_EQ(plays("drop3.mp3"), 3);
    advance(1.2);
    EXPECT_EQ(d->dropper_state, 0);
    EXPECT_EQ(at(d->dropper).x, 20000);
    EXPECT_EQ(d->tool_buttons[1]->pictureName(), "doctor_button2.png");
    EXPECT_EQ(mouth(), mouthPicture(6));
    // One cured eye is half the treatment: the tool goes home and can be picked again, with no
    // completion sound and no star in motion.
    EXPECT_EQ(plays("Change_Sound.mp3"), 0);
    EXPECT_EQ(d->reward_star->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(d->tool_buttons[1]->isEnabled());
    tapButton(2);
    ASSERT_EQ(d->dropper_state, 1);
    leftEye();
    EXPECT_EQ(d->dropper_state, 3);
    EXPECT_EQ(plays("dog_well.mp3"), 1);
    EXPECT_EQ(plays("Change_Sound.mp3"), 1);
    advance(0.7);
    EXPECT_EQ(d->dropper_state, 4);
    EXPECT_TRUE(d->panel_stars[1]->isVisible());
}

TEST_F(DoctorFirstPage, ATapBesideTheRestingDropperGivesNoDrop) {
    tapButton(2);
    down(251, 664);
    move(251, 664);
    up();
    ASSERT_EQ(d->left_eye_drops, 1);
    // leftEye() taps the resting dropper at (267, 653); 120 points to the right is out of its
    // reach, so the count keeps the 1 given by placement.
    tap(267 + 120, 653);
    EXPECT_EQ(d->left_eye_drops, 1);
    EXPECT_EQ(plays("drop3.mp3"), 0);
    up();
    advance(1.0);
    EXPECT_EQ(d->dropper_state, 2) << "lifting the finger off a resting dropper does nothing";
}

TEST_F(DoctorFirstPage, CutterReleasedBeforeAPawGoesHomeAndIsCancelled) {
    tapButton(3);
    EXPECT_TRUE(d->tool_buttons[0]->isEnabled()) << "the cutter leaves the panel enabled";
    down(600, 800);
    move(600, 800);
    up();
    advance(0.45);
    EXPECT_EQ(d->cutter_state, 0);
    EXPECT_EQ(at(d->nail_cutter).x, 20000);
    EXPECT_EQ(d->tool_buttons[2]->pictureName(), "doctor_button3.png");
}

TEST_F(DoctorFirstPage, NailsCutInAnyOrderFinishAtTheSixthDistinctOne) {
    tapButton(3);
    const engine::Vec2 hand = at(d->pet.part(PetRig::right_hand));
    // The probe is 70 right and 40 up of the finger, so taking both off puts it on the paw. This
    // is the right paw and nailsAll() uses the left; either one opens the paws.
    down(hand.x - 70, hand.y - 40);
    move(hand.x - 70, hand.y - 40);
    EXPECT_EQ(d->nail_hand_state, 2);
    EXPECT_EQ(at(d->open_paws), engine::Vec2(479, 385));
    up();
    advance(1.0);
    EXPECT_EQ(d->cutter_state, 1) << "with the paws open, lifting the finger keeps the cutter";
    // Index 2 is held back, so ten moves over five nails must leave the cutter still at work.
    const int order[] = {5, 0, 3, 1, 4};
    down(10, 500);
    for (int k : order) {
        const auto n = doctor_section::nailTable()[k];
        move(n.x - 70, n.y - 40);
        move(n.x - 70, n.y - 40);  // the same nail twice counts once
        EXPECT_TRUE(d->cut_nails[k]->isVisible());
        EXPECT_EQ(d->long_nails[k]->pictureName(), "cut_nail_" + std::to_string(k + 1) + ".png");
    }
    EXPECT_EQ(d->cutter_state, 1);
    EXPECT_FALSE(d->cut_nails[2]->isVisible());
    const auto n = doctor_section::nailTable()[2];
    move(n.x - 70, n.y - 40);
    EXPECT_EQ(d->cutter_state, 2);
    EXPECT_EQ(d->nail_hand_state, 3);
    EXPECT_EQ(plays("dog_smile.mp3"), 1);
    up();
    advance(0.75);
    EXPECT_EQ(d->cutter_state, 3);
    EXPECT_EQ(at(d->open_paws).x, 20000);
    advance(0.7);
    EXPECT_EQ(d->cutter_state, 4);
}

TEST_F(DoctorFirstPage, OneSplinterOutThenLiftedTheNextPickNeedsTheOtherThree) {
    tapButton(4);
    EXPECT_EQ(mouth(), mouthPicture(2));
    const auto lines = soundsPlayed();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "dog_a.mp3");
    EXPECT_EQ(lines[1], "Button_Click.mp3");
    // The probe's left part only: splinter 3 lies close beside.
    down(310, 568);
    move(310, 568);
    up();
    advance(0.7);
    EXPECT_EQ(d->plucker_state, 0);
    EXPECT_EQ(mouth(), mouthPicture(3));
    EXPECT_LT(at(d->splinters[3]).y, 200);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(at(d->splinters[k]), doctor_section::splinterTable()[k]);
    tapButton(4);
    down(600, 300);
    for (int k = 0; k < 3; ++k)
        move(doctor_section::splinterTable()[k].x + 70, doctor_section::splinterTable()[k].y + 20);
    advance(0.7);
    EXPECT_EQ(d->plucker_state, 1);
    move(600, 300);  // the check runs on a move
    EXPECT_EQ(d->plucker_state, 2);
    // Reads 1 with four splinters out, so it is no tally of splinters.
    EXPECT_EQ(d->splinters_out, 1);
    EXPECT_EQ(plays("dog_well.mp3"), 1);
    auto* stars = dynamic_cast<engine::ParticleSystem*>(find("attrection_star.plist"));
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getScaleX(), 1.5f);
    EXPECT_EQ(stars->getDuration(), 0.5f);
}

TEST_F(DoctorFirstPage, InjectionCompletesOnItsClockWhateverTheFinger) {
    tapButton(5);
    EXPECT_EQ(mouth(), mouthPicture(5));
    EXPECT_EQ(at(d->injection_mark), engine::Vec2(276, 464));
    // 206 + 70 = 276 and 534 - 70 = 464, so the probe lands exactly on injection_mark.
    down(206, 534);
    move(206, 534);
    ASSERT_EQ(d->injection_state, 2);
    EXPECT_EQ(plays("dog_idle.mp3"), 1);
    EXPECT_EQ(at(d->syringe_body), engine::Vec2(213, 539));
    EXPECT_EQ(at(d->draining_liquid), engine::Vec2(267, 479));
    rub(600, 600, 20);  // the syringe no longer follows
    EXPECT_EQ(at(d->syringe_body), engine::Vec2(213, 539));
    up();
    // The wait comes to about 3.08 s, and the smile must fall within the 0.1 s after it, whatever
    // the finger did meanwhile.
    advance(3.5 - 22.0 / 60 - 0.05);
    EXPECT_EQ(plays("dog_smile.mp3"), 0);
    advance(0.1);
    EXPECT_EQ(plays("dog_smile.mp3"), 1);
    EXPECT_EQ(d->draining_liquid->getScaleY(), 0.0f);
    EXPECT_EQ(d->injection_state, 2);
    advance(0.45);
    EXPECT_EQ(d->injection_state, 3);
    EXPECT_EQ(at(d->syringe_body).x, 20000);
}

TEST_F(DoctorFirstPage, ToolTakenAgainWhileSlidingHomeFollowsTheFinger) {
    tapButton(1);
    down(600, 800);
    move(600, 800);
    up();
    advance(0.1);  // the remover slides home
    down(300, 800);
    move(300, 800);
    // Gives the slide begun by the first lift time to show itself: if it still ran, it would pull
    // the remover away from (300, 800).
    advance(0.15);
    EXPECT_EQ(at(d->pimple_remover), engine::Vec2(300, 800));
    up();
}

}  // namespace
