/*
 * Exercises the five treatments of the second tool page, from the stethoscope to the tablet,
 * including drags that end away from their target. The fixture dresses the wounds and pages
 * forward first, because buttons 6 to 10 are parked off screen until then. The timed tests bring a
 * tool onto its target, lift the finger and advance the clock in small steps, to bracket the
 * moment when a sound or a state change falls.
 */
#include "tests/game/doctor/DoctorTest.h"

namespace {

class DoctorSecondPage : public DoctorTest {
protected:
    void SetUp() override {
        DoctorTest::SetUp();
        start();
        dressing();
        pageForward();
        clearTrace();
    }
    // Calls on live ids of the heartbeat, in order: "play", "stop", ...
    std::vector<std::string> heartbeatOps() {
        std::vector<std::string> ops;
        int id = -1;
        for (const auto& c : audio().calls) {
            // The id follows the latest heartbeat started, so stops of other sounds that were
            // playing stay out of the list.
            if (c.op == "play" && c.path.ends_with("ad_heart_beat.mp3")) id = c.id;
            if (c.id == id && (c.op == "play" || c.op == "stop")) ops.push_back(c.op);
        }
        return ops;
    }
};

TEST_F(DoctorSecondPage, HeartbeatLoopsForThreeSecondsAndStopsAsWowStarts) {
    tapButton(6);
    EXPECT_EQ(mouth(), mouthPicture(6));
    EXPECT_EQ(at(d->chest_mark), engine::Vec2(385, 439));
    // The probe sits 70 left and 60 down of the finger: 455 - 70 = 385 and 499 - 60 = 439, the
    // place of chest_mark.
    down(455, 499);
    move(455, 499);
    ASSERT_EQ(d->stethoscope_state, 2);
    EXPECT_TRUE(traceHas({"\"sound\"", "ad_heart_beat.mp3", "\"loop\":true"}));
    EXPECT_EQ(at(d->stethoscope), engine::Vec2(457, 510));
    EXPECT_EQ(at(d->heart), engine::Vec2(125, 462));
    up();
    // The two waits bracket the end of the loop: still running after 2.9 s, stopped by 3.0 s.
    advance(2.9);
    EXPECT_EQ(plays("wow.mp3"), 0);
    EXPECT_EQ(heartbeatOps(), (std::vector<std::string>{"play"}));
    advance(0.1);
    EXPECT_EQ(plays("wow.mp3"), 1);
    EXPECT_EQ(heartbeatOps(), (std::vector<std::string>{"play", "stop"}));
    const auto sounds = soundsPlayed();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "wow.mp3");
    advance(0.55);
    EXPECT_EQ(d->stethoscope_state, 3);
    EXPECT_EQ(at(d->heart).x, 200000);
}

TEST_F(DoctorSecondPage, LeavingWhileListeningStopsTheHeartbeat) {
    tapButton(6);
    down(455, 499);
    move(455, 499);
    up();
    ASSERT_EQ(d->stethoscope_state, 2);
    // Copied to a local before run() replaces the scene, since d is set only by start() and would
    // still point at the old layer.
    const int id = d->heartbeat_sound_id;
    ASSERT_EQ(director().audio().fileOf(id), "ad_heart_beat.mp3");
    run(doctor_section::scene());
    EXPECT_EQ(director().audio().fileOf(id), "");
}

TEST_F(DoctorSecondPage, IcePackTakesTheHeadInjuryAwayOnlyAfterTwoSeconds) {
    tapButton(7);
    EXPECT_EQ(at(d->head_mark), engine::Vec2(381, 694));
    // 734 - 40 = 694 puts the probe on head_mark.
    down(381, 734);
    move(381, 734);
    ASSERT_EQ(d->icepack_state, 2);
    EXPECT_EQ(at(d->ice_bag), engine::Vec2(385, 703));
    up();
    advance(1.9);
    EXPECT_EQ(at(d->head_injury), engine::Vec2(380, 699));
    advance(0.1);
    EXPECT_EQ(at(d->head_injury).x, 20000);
    EXPECT_EQ(plays("cool.mp3"), 1);
}

TEST_F(DoctorSecondPage, ChosenBandageOrTheCloseButtonGoesOnTheHead) {
    struct Case {
        engine::Vec2 tap;
        int number;
    };
    const auto b5 = doctor_section::bandageTable()[4];
    // Each case builds a fresh scene. The close button still puts a bandage on, number 1. Clearing
    // the trace at the end of the loop lets the plaster sound count as one in both cases.
    for (const Case c : {Case{b5, 5}, Case{{606, 789}, 1}}) {
        start();
        dressing();
        pageForward();
        tapButton(8);
        down(326, 693);
        move(326, 693);
        ASSERT_EQ(d->xray_state, 2);
        EXPECT_EQ(at(d->xray_picture), engine::Vec2(389, 478));
        EXPECT_EQ(at(d->xray_tool), engine::Vec2(333, 683));
        up();
        advance(1.0);
        EXPECT_EQ(d->xray_state, 2) << "the picture waits for a tap on the tool";
        tap(333 + 150, 683);
        EXPECT_EQ(at(d->xray_picture), engine::Vec2(389, 478));
        tap(333, 683);
        EXPECT_EQ(at(d->xray_picture).x, 20000);
        tap(c.tap.x, c.tap.y);  // still opening: chooses nothing
        EXPECT_EQ(d->xray_state, 2);
        advance(1.0);
        ASSERT_EQ(d->xray_state, 3);
        tap(384, 150);  // on the card, on no bandage
        EXPECT_EQ(d->xray_state, 3);
        EXPECT_EQ(d->bandage_panel->getScaleX(), 1.0f);
        tap(c.tap.x, c.tap.y);
        EXPECT_EQ(d->xray_state, 4);
        EXPECT_EQ(d->bandage_number, c.number);
        EXPECT_EQ(d->head_bandage->pictureName(), "bandage-" + std::to_string(c.number) + ".png");
        EXPECT_EQ(at(d->head_bandage), engine::Vec2(362, 708));
        EXPECT_EQ(d->head_bandage->getRotation(), -25);
        // The waits from here add up to 0.9 + 0.2 + 0.5 + 0.6 = 2.2 s, the time xrayAll() allows
        // after the choice.
        advance(0.9);
        EXPECT_EQ(d->bandage_panel->getScaleX(), 0.0f);
        advance(0.2);
        EXPECT_EQ(plays("ad_plaster.mp3"), 1);
        advance(0.5);
        EXPECT_EQ(d->xray_state, 5);
        advance(0.6);
        EXPECT_EQ(d->xray_state, 6);
        clearTrace();
    }
}

TEST_F(DoctorSecondPage, CreamLiftedAfterAHundredRubsNeedsTheRestNextTime) {
    tapButton(9);
    EXPECT_EQ(mouth(), mouthPicture(2));
    down(478, 532);
    hold(478, 532, 100);
    // Cream takes off 1 per move, 255 - 100 = 155. Unlike the pimples, the wound keeps this value
    // over a cancelled pick, so the second pick needs 155 moves and one more to finish.
    EXPECT_EQ(d->wound->getOpacity(), 155);
    up();
    advance(0.5);
    EXPECT_EQ(d->cream_state, 0);
    EXPECT_EQ(mouth(), mouthPicture(3));
    tapButton(9);
    down(478, 532);
    hold(478, 532, 155);
    EXPECT_EQ(d->wound->getOpacity(), 0);
    EXPECT_EQ(d->cream_state, 1);
    move(478, 532);
    EXPECT_EQ(d->cream_state, 2);
    EXPECT_EQ(plays("dog_happy.mp3"), 1);
}

TEST_F(DoctorSecondPage, TabletSwallowedOnItsTimeline) {
    tapButton(10);
    EXPECT_EQ(at(d->tablet), engine::Vec2(687, 73));
    down(388, 478);
    move(388, 478);
    ASSERT_EQ(d->tablet_state, 2);
    EXPECT_EQ(mouth(), mouthPicture(4));
    EXPECT_EQ(at(d->tablet), engine::Vec2(385, 476));
    up();
    advance(0.45);
    EXPECT_EQ(d->tablet->getScaleX(), 1.0f);
    advance(0.2);
    // This is 0.65 s after the lift; the sound must fall before 0.75 s, while the state stays at 2
    // until later.
    EXPECT_EQ(plays("dog_well.mp3"), 0);
    advance(0.1);
    EXPECT_EQ(plays("dog_well.mp3"), 1);
    EXPECT_EQ(d->tablet_state, 2);
    advance(0.3);
    EXPECT_EQ(d->tablet_state, 3);
}

TEST_F(DoctorSecondPage, DragsEndedAwayCancelAndLeaveTheButtonsUsable) {
    struct Case {
        int button;
        // A pointer to member lets one loop read a different state field for each tool, through
        // d->*c.state.
        int doctor_section::*state;
    };
    const Case cases[] = {{6, &doctor_section::stethoscope_state},
                          {7, &doctor_section::icepack_state},
                          {8, &doctor_section::xray_state},
                          {9, &doctor_section::cream_state},
                          {10, &doctor_section::tablet_state}};
    for (const auto& c : cases) {
        tapButton(c.button);
        ASSERT_EQ(d->*c.state, 1) << c.button;
        down(650, 900);
        move(650, 900);
        up();
        advance(0.45);
        EXPECT_EQ(d->*c.state, 0) << c.button;
        EXPECT_EQ(d->tool_buttons[c.button - 1]->pictureName(),
                  doctor_section::buttonPicture(c.button));
        // The state is back at 0 before the buttons are, and even the other page's button is still
        // disabled. The next pick has to wait for them.
        EXPECT_FALSE(d->tool_buttons[0]->isEnabled());
        advance(0.1);
        for (auto* b : d->tool_buttons) EXPECT_TRUE(b->isEnabled()) << c.button;
    }
    EXPECT_EQ(plays("Change_Sound.mp3"), 0);
}

}  // namespace
