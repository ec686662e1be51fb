/*
 * Checks the room as it stands before the first chore is done: the host calls, the starting
 * places, the back and more buttons, and the idle mosquitoes. Each test calls start(), which
 * builds a new scene and points g at its layer, then moves the clock by hand. Nodes are read
 * directly, so the numbers here are the scene's own layout and timings.
 */
#include "game/app/Bridge.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "tests/game/room/RoomTest.h"

namespace {

using RoomSetUp = RoomTest;

TEST_F(RoomSetUp, BridgeCallsInOrderThenTheMessyRoomWithOnlyThePoopToolComing) {
    start();
    const auto ops = hostOps();
    // Stops the test here if there are fewer than three calls, since the indexing below would run
    // past the end.
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[0], "removeBrenvaultRewardListener");
    EXPECT_EQ(ops[1], "hideRectangleBanner");
    EXPECT_EQ(ops[2], "hideIconAd");
    EXPECT_EQ(g->getTag(), 1100);
    EXPECT_FALSE(g->background_copy->isVisible());
    EXPECT_EQ(g->background_copy->getOpacity(), 255);
    // Parked 4000 points to the right of x 700, where it is pressed at the end of the level.
    EXPECT_EQ(at(g->next_button).x, 4700);
    EXPECT_EQ(at(g->next_button).y, 865);
    EXPECT_EQ(g->puddles[1]->getScaleX(), -1);
    for (auto* hint : {g->mosquito_hints[0], g->poop_hints[0], g->puddle_hints[1], g->dustbin_hint,
                       g->lamp_hint})
        EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(g->lamp_hint->getRotation(), -90);
    EXPECT_EQ(g->poop_hints[0]->getRotation(), 0);
    EXPECT_EQ(g->lamp_popup->getScaleX(), 0);
    EXPECT_EQ(g->swatter->getAnchorPoint().x, 0.7f);
    // Every puppy part waits at x -200, 120 points below its design place.
    EXPECT_EQ(at(g->pet.part(PetRig::head)).x, -200);
    EXPECT_EQ(at(g->pet.part(PetRig::head)).y, 616 - 120);
    ASSERT_NE(g->pet.blink(), nullptr);
    EXPECT_EQ(at(g->pet.blink()).x, -200);

    advance(1.0);
    // At 1.0 s the tool is still off the left edge; at 2.05 s it has reached its mirror place at x
    // 157.
    EXPECT_EQ(at(g->poop_tool).x, -157);
    advance(1.05);
    EXPECT_EQ(at(g->poop_tool).x, 157);
    EXPECT_EQ(at(g->poop_tool).y, 381);
    // The other tools stay out of reach until their turn.
    for (auto* tool : {g->dust_tool, g->water_tool, g->swatter, g->room_spray})
        EXPECT_LT(tool->getBoundingBox().maxX(), 0);
}

TEST_F(RoomSetUp, TheNextButtonsSpotDoesNothingBeforeTheEnd) {
    start();
    tap(700, 865);
    EXPECT_EQ(LevelNo, 4);
    EXPECT_EQ(runningClass(), "Room_Cleanup");
    EXPECT_FALSE(traceHas("Button_Click.mp3"));
}

TEST_F(RoomSetUp, BackButtonAndBackKeyOpenOnePopupWithCodeSix) {
    struct Case {
        const char* name;
        bool button;
    };
    for (const Case c : {Case{"button", true}, Case{"key", false}}) {
        SCOPED_TRACE(c.name);
        start();
        clearTrace();
        // 10 is a marker unlike the expected 6, so reading 6 afterwards proves that the press
        // wrote it. It is set again before the second press for the same reason.
        Which_View_Redirect = 10;
        auto open = [&] { c.button ? tap(49, 866) : key(); };
        open();
        EXPECT_EQ(Which_View_Redirect, 6);
        EXPECT_EQ(open_check, 1);
        Which_View_Redirect = 10;
        key();  // a second press while the popup is open adds none
        EXPECT_EQ(Which_View_Redirect, 6);
        int popups = 0;
        for (const auto& child : g->getChildren())
            popups += dynamic_cast<Exit_PopUp_Ad_View*>(child.get()) != nullptr;
        EXPECT_EQ(popups, 1);
        // Only the drawn button clicks; the key opens the same popup silently.
        EXPECT_EQ(traceCount({"\"sound\"", "Button_Click.mp3"}), c.button ? 1 : 0);
        // The flag is global and start() does not set it, so it is put back by hand before the
        // next case opens its own popup.
        open_check = 0;
    }
}

TEST_F(RoomSetUp, MoreButtonOpensMoreApps) {
    start();
    tap(63, 753);
    EXPECT_TRUE(traceHas({"\"host\"", "showMoreApps"}));
    EXPECT_TRUE(traceHas({"\"sound\"", "Button_Click.mp3"}));
}

TEST_F(RoomSetUp, EveryHoverLiftsTwoMosquitoesAndBringsThemBack) {
    start();
    const engine::Vec2 home[3] = {at(g->mosquitoes[0]), at(g->mosquitoes[1]), at(g->mosquitoes[2])};
    advance(1.52);  // the first hover has just started
    // One round lasts 0.93 + 0.57 = 1.5 s, so the samples fall at 1.52 s, 3.02 s, 4.52 s and so
    // on, each just after a hover begins.
    for (int round = 0; round < 6; ++round) {
        int moving = 0;
        for (auto* bee : g->mosquitoes) moving += bee->getNumberOfRunningActions() > 0;
        EXPECT_EQ(moving, 2) << round;
        advance(0.93);  // 0.9 s later every hover is over
        // All three are compared with the places noted before the first hover, so a small drift
        // that added up over the rounds would show.
        for (int m = 0; m < 3; ++m) {
            EXPECT_EQ(at(g->mosquitoes[m]).x, home[m].x) << round;
            EXPECT_EQ(at(g->mosquitoes[m]).y, home[m].y) << round;
        }
        advance(0.57);
    }
    EXPECT_TRUE(g->isScheduled(&Room_Cleanup::bee_action));
}

}  // namespace
