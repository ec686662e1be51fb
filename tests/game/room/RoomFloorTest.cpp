/*
 * Walks through the floor-cleaning steps of the room scene in their order: scoop the two poops
 * into the bin, rub away the dust, dry the two puddles. Finishing one step sends its tool off the
 * screen and brings in the next, so later tests first run the helpers for the earlier steps.
 * Progress is kept partly in sprite properties: the rotation of hints and puddles marks their
 * stage, and opacity counts the rubbing. Rotation and opacity are therefore state here, not just
 * looks.
 */
#include "tests/game/room/RoomTest.h"

namespace {

using RoomFloor = RoomTest;

TEST_F(RoomFloor, TheScoopTakenWhileSlidingInStaysWithTheFinger) {
    start();
    advance(1.75);  // most of the way in
    const engine::Vec2 p = at(g->poop_tool);
    // Keeps the touch below, 20 to the left of the centre, at a positive x.
    ASSERT_GT(p.x, 20);
    // Makes sure the slide is still going; otherwise the test would not show that a touch stops
    // it.
    ASSERT_GT(g->poop_tool->getNumberOfRunningActions(), 0u);
    down(p.x - 20, p.y - 20);
    EXPECT_EQ(g->poop_tool->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(g->poop_tool_state, 1);
    EXPECT_EQ(g->touch_lock, 1);
    EXPECT_TRUE(g->poop_hints[0]->isVisible());
    EXPECT_TRUE(g->poop_hints[1]->isVisible());
    move(300, 600);
    // Long enough for a slide left running to pull the tool away from the finger.
    advance(0.8);
    EXPECT_EQ(at(g->poop_tool).x, 300);
    EXPECT_EQ(at(g->poop_tool).y, 600);
}

TEST_F(RoomFloor, APoopGoesFromTheFloorToTheScoopToTheBin) {
    start();
    poopToolHome();
    down(100, 310);
    dragTo(450, 310, 10);
    EXPECT_EQ(g->carrying_poop, 1);
    // The hint's rotation follows the poop: 10 in the scoop, 20 once over the bin, 40 when the
    // whole step is done.
    EXPECT_EQ(g->poop_hints[0]->getRotation(), 10);
    EXPECT_EQ(g->poop_hints[0]->getOpacity(), 254);
    EXPECT_FALSE(g->poops[0]->isVisible());
    EXPECT_TRUE(g->poops[1]->isVisible());
    EXPECT_EQ(g->poop_tool->pictureName(), "poop_remove_tool_use.png");
    EXPECT_EQ(g->poop_tool->getLocalZOrder(), 3);
    EXPECT_TRUE(g->dustbin_hint->isVisible());
    EXPECT_EQ(at(g->dustbin_body).x, 664);
    EXPECT_TRUE(traceHas({"\"sound\"", "poop_collected.mp3"}));
    dragTo(650, 310, 8);
    EXPECT_EQ(g->poop_tool_state, 2);
    EXPECT_EQ(g->carrying_poop, 0);
    EXPECT_EQ(g->poop_hints[0]->getRotation(), 20);
    // The scoop leaves the finger at (650, 310) and goes to a fixed place at the bin.
    EXPECT_EQ(at(g->poop_tool).x, 759);
    EXPECT_EQ(at(g->poop_tool).y, 421);
    up();
    advance(0.25);
    EXPECT_EQ(g->poop_tool->pictureName(), "poop_remove_tool.png");
    EXPECT_TRUE(g->tool_poops[0]->isVisible());  // dropping out of the scoop
    EXPECT_FALSE(g->tool_poops[1]->isVisible());
    EXPECT_EQ(g->dustbin_body->getNumberOfRunningActions(), 1u);  // the wobble
    EXPECT_TRUE(traceHas({"\"sound\"", "poop_goes_dusbin.mp3"}));
    advance(0.5);
    EXPECT_FALSE(g->tool_poops[0]->isVisible());
    // Hidden again and put back at its starting place, ready for another drop.
    EXPECT_EQ(at(g->tool_poops[0]).x, 68);
    EXPECT_EQ(at(g->tool_poops[0]).y, 62 - 100);
    EXPECT_EQ(g->poop_tool_state, 0);
    EXPECT_EQ(g->poop_tool->getLocalZOrder(), 6);
    EXPECT_TRUE(traceHas({"\"sound\"", "poop_trase.mp3"}));
    // The state is already 0, but touches stay locked until the scoop is home and the bin has
    // left, 0.35 s later.
    EXPECT_EQ(g->touch_lock, 1);
    advance(0.35);
    EXPECT_EQ(g->touch_lock, 0);
    EXPECT_EQ(at(g->poop_tool).x, 157);
    EXPECT_EQ(at(g->dustbin_body).x, 1000);
    EXPECT_NE(g->poop_tool_state, 20);  // one poop is still on the floor
}

TEST_F(RoomFloor, ReleasingTheScoopWithAPoopKeepsItAndTheNextTakeShowsTheBin) {
    start();
    poopToolHome();
    down(100, 310);
    dragTo(450, 310, 10);
    up();
    EXPECT_EQ(g->carrying_poop, 1);
    EXPECT_EQ(g->poop_tool_state, 0);
    // A release with a load sets z 1, whereas emptying the scoop sets 6.
    EXPECT_EQ(g->poop_tool->getLocalZOrder(), 1);
    EXPECT_FALSE(g->dustbin_hint->isVisible());
    EXPECT_TRUE(traceHas({"\"sound\"", "return_tool.mp3"}));
    tap(100, 310);  // locked for 0.3 s after the release
    EXPECT_EQ(g->poop_tool_state, 0);
    advance(0.4);
    down(100, 310);
    EXPECT_TRUE(g->dustbin_hint->isVisible());
    // With a loaded scoop the hint points to the bin and no longer to the poop still on the floor.
    EXPECT_FALSE(g->poop_hints[1]->isVisible());
    dragTo(650, 200, 10);
    EXPECT_EQ(g->poop_tool_state, 2);
    EXPECT_EQ(g->poop_hints[0]->getRotation(), 20);
}

TEST_F(RoomFloor, OneMoveOverBothPoopsTakesBothAndOneMoveOverTheBinEmptiesBoth) {
    start();
    poopToolHome();
    down(100, 310);
    // Box x 336..536, y 52..272: poop 1 (439..549, 156..246) and poop 2 (183..293, 11..101)? No:
    // the scoop reaches both only from a point whose box spans x 293..439.
    move(460, 250);
    // A flag and not a count: it reads 1 with two poops in the scoop. The two rotations tell which
    // ones are there.
    EXPECT_EQ(g->carrying_poop, 1);
    EXPECT_EQ(g->poop_hints[0]->getRotation(), 10);
    EXPECT_EQ(g->poop_hints[1]->getRotation(), 10);
    EXPECT_EQ(traceCount({"\"sound\"", "poop_collected.mp3"}), 2);
    move(700, 250);
    EXPECT_EQ(g->poop_hints[0]->getRotation(), 20);
    EXPECT_EQ(g->poop_hints[1]->getRotation(), 20);
    up();
    advance(0.8);
    // 20 means both poops are binned; after only one the state goes back to 0.
    EXPECT_EQ(g->poop_tool_state, 20);
    EXPECT_EQ(g->poop_hints[0]->getRotation(), 40);
    advance(2.4);
    EXPECT_EQ(at(g->poop_tool).x, -157);
    EXPECT_EQ(at(g->dust_tool).x, 133);
}

TEST_F(RoomFloor, APoopInTheBinCannotBeScoopedAgainFromItsOldPlace) {
    start();
    poopToolHome();
    carryPoop1();
    down(100, 310);
    move(200, 450);  // nowhere near poop 2
    up();            // every release gives poop hint 1 opacity 255 again
    advance(0.4);
    // Opacity is full again, so it cannot tell that this poop is gone; the rotation of 20 still
    // does.
    EXPECT_EQ(g->poop_hints[0]->getOpacity(), 255);
    down(100, 310);
    dragTo(500, 300, 6);  // over poop 1's old place
    EXPECT_EQ(g->carrying_poop, 0);
    EXPECT_EQ(g->poop_hints[0]->getRotation(), 20);
    EXPECT_EQ(traceCount({"\"sound\"", "poop_collected.mp3"}), 1);
}

// The rubs add up to 80 + 124 + 1 + 31 + 1 = 237, and each counted move takes 1 off the patch's
// opacity, from 255 to 19 after 236. The last one finishes the step and sets it straight to 0.
TEST_F(RoomFloor, DustNeeds237CountedMovesWithTwoGreyBursts) {
    start();
    poopToolHome();
    poops();
    down(133, 396);
    EXPECT_EQ(g->dust_state, 1);
    EXPECT_EQ(g->touch_lock, 1);
    ASSERT_NE(g->loop_sound_id, 0);
    EXPECT_EQ(sounds().fileOf(g->loop_sound_id), "dust_remover.mp3");
    EXPECT_TRUE(sounds().isLooping(g->loop_sound_id));
    // The loop is started on the take but stays paused until the first move that counts.
    EXPECT_TRUE(loopPaused());
    move(378, 700);  // off the patch: nothing counts
    EXPECT_EQ(g->dust_patch->getOpacity(), 255);
    EXPECT_TRUE(loopPaused());
    rub(378, 400, 80);
    EXPECT_EQ(g->dust_patch->getOpacity(), 175);
    EXPECT_EQ(g->dust_tool->getOpacity(), 253);
    EXPECT_FALSE(loopPaused());
    move(378, 700);  // moving off the dust keeps the loop going
    EXPECT_FALSE(loopPaused());
    rub(378, 400, 124);
    EXPECT_EQ(g->dust_patch->getOpacity(), 51);
    EXPECT_EQ(g->dust_tool->getOpacity(), 253);
    rub(378, 400, 1);
    // Move 205 brings the patch from 51 to 50, and the tool's own opacity, used as a marker, drops
    // from 253 to 250.
    EXPECT_EQ(g->dust_tool->getOpacity(), 250);
    rub(378, 400, 31);
    EXPECT_EQ(g->dust_patch->getOpacity(), 19);
    EXPECT_EQ(g->dust_state, 1);
    rub(378, 400, 1);
    EXPECT_EQ(g->dust_state, 2);
    EXPECT_EQ(g->dust_patch->getOpacity(), 0);
    EXPECT_TRUE(loopPaused());
    up();
    advance(0.15);
    // Finishing sets 2 at once; 3 follows shortly after, when the burst has been shown.
    EXPECT_EQ(g->dust_state, 3);
    EXPECT_NE(g->bursts.latest(), nullptr);
    advance(2.3);
    EXPECT_EQ(at(g->water_tool).x, 99);
    EXPECT_EQ(at(g->dust_tool).x, -133);
}

TEST_F(RoomFloor, ReleasingADusterPausesItsLoopAndTheNextToolStopsIt) {
    start();
    poopToolHome();
    poops();
    down(133, 396);
    rub(378, 400, 3);
    // Saved because the next take replaces the id with that of a new loop.
    const int first = g->loop_sound_id;
    up();
    EXPECT_TRUE(sounds().isPaused(first));
    EXPECT_EQ(g->dust_state, 0);
    advance(0.4);
    EXPECT_EQ(at(g->dust_tool).x, 133);
    down(133, 396);
    EXPECT_NE(g->loop_sound_id, first);
    EXPECT_EQ(sounds().fileOf(first), "");  // stopped
    // Exactly one stop: a release only pauses, and the old loop is ended when the tool is taken
    // again.
    EXPECT_EQ(traceCount({"\"op\":\"stop\"", "\"id\":" + std::to_string(first)}), 1);
}

TEST_F(RoomFloor, APuddleNeeds49MovesAndADriedOneCountsNoMore) {
    start();
    poopToolHome();
    poops();
    dust();
    down(99, 501);
    EXPECT_TRUE(g->puddle_hints[0]->isVisible());
    EXPECT_TRUE(g->puddle_hints[1]->isVisible());
    rub(643, 368, 48);
    // Each move takes 5 off: 255 - 48 * 5 = 15.
    EXPECT_EQ(g->puddles[0]->getOpacity(), 15);
    EXPECT_EQ(g->puddles[0]->getRotation(), 0);
    rub(643, 368, 1);
    // A puddle's rotation goes from 0 while wet to 1 when dried, 2 after its burst, and 3 when
    // both are done.
    EXPECT_EQ(g->puddles[0]->getRotation(), 1);
    EXPECT_EQ(g->puddles[0]->getOpacity(), 0);
    // Moved far off the screen, so this hint cannot appear again on a later take.
    EXPECT_EQ(at(g->puddle_hints[0]).x, 20000);
    EXPECT_TRUE(loopPaused());
    rub(643, 368, 10);  // the tool stays on the dried puddle
    EXPECT_TRUE(loopPaused());
    EXPECT_EQ(g->puddles[0]->getRotation(), 2);  // its burst has been shown
    EXPECT_EQ(g->puddles[1]->getOpacity(), 255);
    up();
    EXPECT_FALSE(g->puddle_hints[1]->isVisible());
    advance(0.35);
    // The tool returns to 98, though it first slid in to 99, so the next touch starts from 98.
    EXPECT_EQ(at(g->water_tool).x, 98);
    EXPECT_EQ(g->water_state, 0);
    down(98, 501);
    rub(246, 378, 49);
    EXPECT_EQ(g->puddles[1]->getRotation(), 1);
    advance(0.15);
    // Reached only with both puddles dry; after the first one the release put the state back to 0.
    EXPECT_EQ(g->water_state, 2);
    EXPECT_EQ(g->puddles[0]->getRotation(), 3);
    EXPECT_EQ(g->puddles[1]->getRotation(), 3);
    up();
    advance(2.4);
    EXPECT_EQ(at(g->water_tool).x, -99);
    EXPECT_EQ(at(g->swatter).x, 153);
}

}  // namespace
