/*
 * Checks the house scene as it stands before any piece is placed: the host calls it makes, the
 * picture, place, z order and visibility of its sprites, the first animations, and what the back,
 * more and next spots do when tapped. Each test calls start for a new scene and clears the trace
 * where it must count only what follows. Expected places are the resting values set on creation,
 * so the layout test reads them before any time passes.
 */
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "tests/game/house/HouseTest.h"

namespace {

using HouseSetUp = HouseTest;

TEST_F(HouseSetUp, BridgeCallsThenTheLayoutInItsOrder) {
    // Cleared before start, not after, because the calls checked here are made while the scene is
    // being created.
    clearTrace();
    start();
    const auto ops = hostOps();
    // Stops the test here if calls are lacking, since the next lines index the first three.
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[0], "removeBrenvaultRewardListener");
    EXPECT_EQ(ops[1], "hideRectangleBanner");
    EXPECT_EQ(ops[2], "hideIconAd");
    EXPECT_EQ(h->getTag(), 800);

    // One sprite's expected state straight after creation; the rows stand in the order in which
    // the sprites must be made.
    struct Row {
        engine::Sprite* sprite;
        const char* picture;
        float x, y;
        int z;
        bool visible;
    };
    const Row rows[] = {
        {h->background, "puppy_house_making_bg.png", 384, 512, 0, true},
        {h->back_button, "back.png", 49, 866, 10, true},
        {h->more_button, "More.png", 707, 865, 10, true},
        {h->next_button, "next.png", 1049, 675, 0, true},
        {h->down_piece, "down.png", 413, 334, 0, false},
        {h->left_front_stick, "left_front_stck.png", -200, 277, 0, true},
        {h->left_up_stick, "left_up_stick.png", -200, 77, 0, true},
        {h->up_stick, "up_stick.png", -300, 51, 0, true},
        {h->right_back_stick, "right_back_stick.png", -200, 277, 0, true},
        {h->right_front_stick, "right_front_stck.png", -200, 277, 0, true},
        {h->right_up_stick, "right_up_stick.png", -200, 77, 0, true},
        {h->back_thumb, "back_thumb.png", -200, 64, 0, true},
        {h->back_panel, "house_decorate_back.png", 399, 600, 0, false},
        {h->soft_sheet, "soft_sheet_1.png", 403, 321, 0, false},
        {h->pillow, "pillow_1.png", 393, 491, 0, false},
        {h->puppy, "dog1.png", -150, 248, 10, true},
        {h->right_curtain_thumb, "carten_side_right_thumb.png", -200, 64, 0, true},
        {h->right_curtain, "carten_side_right.png", 680, 493, 3, false},
        {h->left_curtain_thumb, "carten_side_left_thumb.png", -200, 64, 0, true},
        {h->left_curtain, "carten_side_left.png", 143, 493, 3, false},
        {h->top_thumb, "top_thumb.png", -200, 64, 0, true},
        {h->top, "top.png", 401, 830, 3, false},
        {h->up_square_thumb, "up_squret_thumb.png", -200, 64, 0, true},
        {h->up_square, "up_squre.png", 395, 731, 3, false},
        {h->down_thumb, "down_thumb.png", -200, 64, 0, true},
        {h->bunting, "bunting_1.png", 388, 722, 5, false},
        {h->bunting_button, "bunting_button.png", 621, -100, 0, true},
        {h->pillow_button, "pillow_button.png", 142, -100, 0, true},
        {h->soft_sheet_button, "soft_sheet_button.png", 388, -100, 0, true},
        {h->hint_hand, "hand.png", 493, 103, 10, false},
    };
    // Arrival numbers must rise strictly from row to row. Among sprites of equal z that order
    // decides which is drawn on top, so moving a creation line in the scene can change the picture
    // even though each place stays right.
    uint64_t last = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.picture);
        ASSERT_NE(r.sprite, nullptr);
        EXPECT_EQ(r.sprite->pictureName(), r.picture);
        EXPECT_EQ(at(r.sprite), engine::Vec2(r.x, r.y));
        EXPECT_EQ(r.sprite->getLocalZOrder(), r.z);
        EXPECT_EQ(r.sprite->isVisible(), r.visible);
        EXPECT_GT(r.sprite->getOrderOfArrival(), last) << "made out of order";
        last = r.sprite->getOrderOfArrival();
        EXPECT_EQ(r.sprite->getOpacity(), 255);
    }
    // The more button rests at 0.7, which is also the low end of its pulse.
    EXPECT_EQ(h->more_button->getScaleX(), 0.7f);
    EXPECT_EQ(h->left_back_stick->pictureName(), "left_back_stick.png");
    EXPECT_EQ(at(h->left_back_stick), engine::Vec2(-100, 277));
    EXPECT_EQ(traceCount({"\"missing\""}), 0);
}

TEST_F(HouseSetUp, FirstStickSlidesInAndTheHandShowsAfterOneSecond) {
    start();
    advance(0.5);
    // Halfway through the slide the stick has left -100 but is not yet at 375.
    EXPECT_NE(at(h->left_back_stick), engine::Vec2(375, 277));
    EXPECT_FALSE(h->hint_hand->isVisible());
    // 1.05 s in all, a little past the one second, so that frame rounding cannot leave the slide
    // unfinished.
    advance(0.55);
    EXPECT_EQ(at(h->left_back_stick), engine::Vec2(375, 277));
    EXPECT_TRUE(h->hint_hand->isVisible());
    EXPECT_EQ(at(h->hint_hand), engine::Vec2(493, 103));
    EXPECT_EQ(at(h->left_front_stick).x, -200) << "the others wait off screen";
}

TEST_F(HouseSetUp, MoreAndNextButtonsPulse) {
    start();
    advance(0.3);
    // One pulse of the next button takes 0.6 s: up to 1.1 at 0.3 s and back to 1.0 at 0.6 s.
    EXPECT_FLOAT_EQ(h->next_button->getScaleX(), 1.1f);
    advance(0.3);
    EXPECT_FLOAT_EQ(h->next_button->getScaleX(), 1.0f);
    // The more button is slower: at 0.6 s it is still growing, and it peaks at 0.8 after a full
    // second.
    EXPECT_GT(h->more_button->getScaleX(), 0.7f);
    advance(0.4);
    EXPECT_FLOAT_EQ(h->more_button->getScaleX(), 0.8f);
}

TEST_F(HouseSetUp, BackButtonAndBackKeyOpenOnePopupWithCodeEight) {
    struct Case {
        const char* name;
        bool useKey;
    };
    // Each way of leaving gets its own scene and reset globals, so the popup of the first round
    // cannot satisfy the second.
    for (const Case c : {Case{"back button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.name);
        resetGameState();
        start();
        clearTrace();
        if (c.useKey)
            key();
        else
            tap(49, 866);
        EXPECT_EQ(Which_View_Redirect, 8);
        EXPECT_EQ(open_check, 1);
        // Only the on-screen button clicks; the key opens the popup without that sound.
        EXPECT_EQ(sounds("Button_Click.mp3"), c.useKey ? 0 : 1);
        // A second press finds the popup open and adds none.
        Which_View_Redirect = 10;
        key();
        // The second press still writes the code, replacing the 10 set above, although it adds no
        // popup.
        EXPECT_EQ(Which_View_Redirect, 8);
        int popups = 0;
        for (const auto& child : h->getChildren())
            if (dynamic_cast<Exit_PopUp_Ad_View*>(child.get())) {
                ++popups;
                // 100 puts the popup above the whole layout, whose highest z is 10.
                EXPECT_EQ(child->getLocalZOrder(), 100);
            }
        EXPECT_EQ(popups, 1);
    }
}

TEST_F(HouseSetUp, MoreButtonOpensMoreApps) {
    start();
    clearTrace();
    tap(707, 865);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    const auto ops = hostOps();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "showMoreApps"), 1);
}

TEST_F(HouseSetUp, TheNextButtonsSpotDoesNothingBeforeItComes) {
    start();
    advance(1.1);
    clearTrace();
    // The place the next button takes once all three decorations have been used; until then it
    // waits at (1049, 675).
    tap(49, 745);
    // Still the value that start assigned, so the tap did not lead on.
    EXPECT_EQ(LevelNo, 6);
    EXPECT_EQ(runningClass(), "house_making");
    EXPECT_EQ(sounds("Button_Click.mp3"), 0);
}

}  // namespace
