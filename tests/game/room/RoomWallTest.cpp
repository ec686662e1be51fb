/*
 * Checks the later chores of the room level: swatting the mosquitoes, mending the lamp in its
 * popup, and spraying. Each test first replays the earlier chores through the upTo methods, which
 * build on one another, so a break in an early chore fails these tests too. Many waits end just
 * before or just after a timer in the scene, so a changed duration there needs new times here.
 */
#include "game/scenes/Loading_AD.h"
#include "tests/game/room/RoomTest.h"

namespace {

class RoomWall : public RoomTest {
protected:
    void upToMosquitoes() {
        start();
        poopToolHome();
        poops();
        dust();
        water();
    }
    void upToLamp() {
        upToMosquitoes();
        mosquitoes();
    }
    void upToSpray() {
        upToLamp();
        lamp();
    }
};

TEST_F(RoomWall, TheSwatterMustBeTakenAgainForEveryMosquito) {
    upToMosquitoes();
    clearTrace();
    down(153, 200);
    EXPECT_EQ(g->mosquito_state, 1);
    EXPECT_EQ(g->touch_lock, 0);
    for (auto* hint : g->mosquito_hints) EXPECT_TRUE(hint->isVisible());
    // The hit box's lower left corner would reach mosquito 1 too, which is tested first.
    move(340, 550);
    EXPECT_EQ(g->mosquito_state, 2);
    EXPECT_EQ(g->mosquitoes[1]->getOpacity(), 250);
    EXPECT_EQ(g->mosquitoes[0]->getOpacity(), 255);
    EXPECT_EQ(at(g->swatter).x, 281);
    EXPECT_EQ(at(g->swatter).y, 562);
    EXPECT_EQ(at(g->mosquito_hints[1]).x, 2000);
    for (auto* hint : g->mosquito_hints) EXPECT_FALSE(hint->isVisible());
    // Moving on over another mosquito swats nothing while the swat runs.
    const engine::Vec2 f0 = swatFinger(0);
    move(f0.x, f0.y);
    EXPECT_EQ(g->mosquitoes[0]->getOpacity(), 255);
    up();
    EXPECT_FALSE(traceHas("return_tool.mp3"));
    advance(1.2);
    EXPECT_EQ(traceCount({"\"sound\"", "kill_"}), 2);  // at 0.3 s and 1.2 s
    EXPECT_EQ(g->mosquito_state, 2);
    // A swat holds the swatter for 1.5 s. At 1.2 s the state is still 2 and this tap is ignored;
    // 0.3 s later the state is 0 and the swatter can be taken again.
    tap(153, 200);
    EXPECT_EQ(g->mosquito_state, 2);
    advance(0.3);
    EXPECT_EQ(g->mosquito_state, 0);
    EXPECT_EQ(g->mosquitoes[1]->getScaleX(), 0);
    // This makes 1.9 s since the hit, just past the 1.8 s at which the swatter is home.
    advance(0.4);
    EXPECT_EQ(at(g->swatter).x, 153);
    // Counted again to show that no third sound follows the two made during the swat.
    EXPECT_EQ(traceCount({"\"sound\"", "kill_"}), 2);
}

TEST_F(RoomWall, TheSwatterTakenOnItsWayHomeStaysWithTheFinger) {
    upToMosquitoes();
    down(153, 200);
    const engine::Vec2 f = swatFinger(0);
    move(f.x, f.y);
    up();
    // Falls between 1.5 s, when the swatter is free, and 1.8 s, when it is home. The two
    // assertions below confirm that the test really is in that gap.
    advance(1.55);  // free again, still gliding home
    ASSERT_EQ(g->mosquito_state, 0);
    ASSERT_GT(g->swatter->getNumberOfRunningActions(), 0u);
    const engine::Vec2 p = at(g->swatter);
    down(p.x, p.y);
    EXPECT_EQ(g->mosquito_state, 1);
    // Taking the swatter has to stop its glide, or the running move would pull it away from (500,
    // 100) during the half second below.
    EXPECT_EQ(g->swatter->getNumberOfRunningActions(), 0u);
    move(500, 100);
    advance(0.5);
    EXPECT_EQ(at(g->swatter).x, 500);
    EXPECT_EQ(at(g->swatter).y, 100);
}

TEST_F(RoomWall, TheLastSwatSendsTheSwatterAwayAndShowsTheLampHint) {
    upToMosquitoes();
    swatOne(0);
    swatOne(1);
    // After two swats the state goes back to 0, so the swatter can be taken once more; only the
    // third leads to 4.
    EXPECT_EQ(g->mosquito_state, 0);
    EXPECT_FALSE(g->lamp_hint->isVisible());
    swatOne(2);
    EXPECT_EQ(g->mosquito_state, 4);
    // swatOne() has already waited 1.9 s, so the hint is looked for 2.9 s after the last hit.
    advance(1.0);
    EXPECT_TRUE(g->lamp_hint->isVisible());
    EXPECT_EQ(at(g->swatter).x, -153);
}

TEST_F(RoomWall, ThumbsAnswerOnlyWhileThePopupIsOpen) {
    upToLamp();
    const engine::Vec2 thumb = Room_Cleanup::thumbPlaces()[1];
    tap(thumb.x, thumb.y);  // the popup is still closed
    EXPECT_EQ(g->lamp_part_state[1], 0);
    EXPECT_EQ(g->touch_lock, 0);
    tap(679, 522);
    // The lock is held while the popup grows and is released once it is full size, which is why
    // the thumb is pressed only after the wait.
    EXPECT_EQ(g->touch_lock, 1);
    EXPECT_FALSE(g->lamp_hint->isVisible());
    EXPECT_TRUE(traceHas({"\"sound\"", "pop_up_open.mp3"}));
    advance(0.6);
    EXPECT_EQ(g->lamp_popup->getScaleX(), 1);
    EXPECT_EQ(at(g->lamp_popup).x, 0);
    EXPECT_EQ(g->touch_lock, 0);
    down(thumb.x, thumb.y);
    EXPECT_EQ(g->lamp_part_state[1], 1);
    EXPECT_FALSE(g->part_thumbs[1]->isVisible());
    EXPECT_TRUE(g->lamp_parts[1]->isVisible());
}

TEST_F(RoomWall, APartDroppedOutsideItsWindowGoesBackAndAPlacedPartStays) {
    upToLamp();
    tap(679, 522);
    advance(0.6);
    const engine::Vec2 thumb = Room_Cleanup::thumbPlaces()[3];
    // The window is 30 points square around the target, both edges inclusive.
    struct Case {
        float x, y;
        bool placed;
    };
    // The target is (391, 542), so x may run from 376 to 406 and y from 527 to 557. The first
    // point is 16 points too far left and the second 16 too high; the third lies exactly on the
    // corner, 15 away on both axes.
    const Case cases[] = {{375, 542, false}, {391, 558, false}, {376, 557, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        down(thumb.x, thumb.y);
        move(c.x, c.y);
        up();
        if (!c.placed) {
            // The state falls back at once, but the thumb stays hidden until the part has
            // travelled home, so the next case must not start before the wait below.
            EXPECT_EQ(g->lamp_part_state[3], 0);
            EXPECT_FALSE(g->part_thumbs[3]->isVisible());
            advance(0.35);
            EXPECT_TRUE(g->part_thumbs[3]->isVisible());
            EXPECT_FALSE(g->lamp_parts[3]->isVisible());
            EXPECT_EQ(at(g->lamp_parts[3]).x, thumb.x);
        }
    }
    // A part dropped inside the window is in state 2 while it settles and in state 3 once it rests
    // on the exact target.
    EXPECT_EQ(g->lamp_part_state[3], 2);
    EXPECT_EQ(g->lamp_parts[3]->getLocalZOrder(), 12);
    advance(0.55);
    EXPECT_EQ(g->lamp_part_state[3], 3);
    EXPECT_EQ(at(g->lamp_parts[3]).x, 391);
    EXPECT_EQ(at(g->lamp_parts[3]).y, 542);
    ASSERT_NE(g->bursts.latest(), nullptr);
    EXPECT_EQ(g->bursts.latest()->getPosition().x, 391);
    // The thumb's place is pressed again to show that a part in state 3 can no longer be picked
    // up.
    down(thumb.x, thumb.y);
    move(200, 200);
    up();
    EXPECT_EQ(g->lamp_part_state[3], 3);
    EXPECT_EQ(at(g->lamp_parts[3]).x, 391);
}

TEST_F(RoomWall, TheFourthPartClosesThePopupMendsTheLampAndBringsTheSpray) {
    upToLamp();
    tap(679, 522);
    advance(0.6);
    for (int i = 0; i < 4; ++i) placePart(i);
    // Entry 0 also serves as the mark for the whole lamp: it goes from 3 to 4 once all four parts
    // are in. The wall picture changes later, as the popup closes.
    EXPECT_EQ(g->lamp_part_state[0], 4);
    EXPECT_EQ(g->wall_lamp->pictureName(), "broken_lemp.png");
    advance(0.9);
    EXPECT_TRUE(traceHas({"\"sound\"", "pop_up_close.mp3"}));
    EXPECT_EQ(g->wall_lamp->pictureName(), "fix_lemp.png");
    EXPECT_EQ(g->lamp_popup->getScaleX(), 0);
    advance(1.0);
    EXPECT_EQ(at(g->room_spray).x, 107);
}

TEST_F(RoomWall, TheSprayNeeds119MovesAnywhereThenThePuppyWalksIn) {
    upToSpray();
    down(107, 156);
    EXPECT_EQ(g->spray_state, 1);
    // Taking the can readies the loop but leaves it paused; it is the moves that make it sound.
    EXPECT_TRUE(loopPaused());
    EXPECT_EQ(sounds().fileOf(g->loop_sound_id), "spray.mp3");
    // The points lie far apart on purpose, since only the number of moves counts. Here it is 60 +
    // 57 + 1 = 118, one short of the end.
    rub(700, 900, 60);
    rub(20, 20, 57);
    move(20, 20);
    // The opacity starts at 255 and loses 2 with each move: 255 - 2 * 118 = 19.
    EXPECT_EQ(g->background_copy->getOpacity(), 19);
    EXPECT_EQ(g->spray_state, 1);
    ASSERT_NE(g->spray_particles.get(), nullptr);
    EXPECT_EQ(g->spray_particles->getPosition().x, 20 - 51);
    rub(20, 20, 1);
    EXPECT_EQ(g->spray_state, 2);
    EXPECT_TRUE(loopPaused());
    EXPECT_EQ(g->spray_particles->getPosition().x, 20000);
    up();
    // Counted after the last move, so the comparison shows that the next button arrives without a
    // burst of its own.
    const int bursts_before = traceCount({"start.plist"}) + traceCount({"night.plist"});
    advance(1.05);
    EXPECT_EQ(at(g->next_button).x, 700);
    EXPECT_EQ(traceCount({"start.plist"}) + traceCount({"night.plist"}), bursts_before);
    advance(1.05);
    EXPECT_EQ(at(g->pet.part(PetRig::tail)).x, 238);
    // The puppy walks in sideways only and stays 120 points below its design height.
    EXPECT_EQ(at(g->pet.part(PetRig::tail)).y, 390 - 120);
    EXPECT_EQ(at(g->pet.blink()).x, 385);
    EXPECT_TRUE(traceHas({"\"sound\"", "dog_smile.mp3"}));
}

TEST_F(RoomWall, LeavingTheSceneStopsTheToolLoop) {
    upToSpray();
    down(107, 156);
    rub(300, 300, 3);
    // The id is copied while the room is still running, because g belongs to the scene that run()
    // replaces below.
    const int loop = g->loop_sound_id;
    EXPECT_FALSE(sounds().isPaused(loop));
    tap(49, 866);  // back: the popup opens over the held spray
    up();
    run(Loading_AD::createScene());
    EXPECT_EQ(sounds().fileOf(loop), "");
}

}  // namespace
