/*
 * Drives the last stage of the house scene: the final piece brings the puppy in and three buttons
 * up, each button cycles ten pictures of one decoration, and once all three have been used the
 * next button leads to another scene. The tests get there through buildTo or buildAll, then act by
 * taps and moves and read the scene's fields and the trace. Times are counted from the last touch
 * on the simulated clock, so changing one wait shifts the checks after it.
 */
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "tests/game/house/HouseTest.h"

namespace {

using HouseDecor = HouseTest;
using engine::Vec2;

TEST_F(HouseDecor, ThePuppyWalksInJumpsIntoTheHouseAndTheButtonsRise) {
    start();
    // Leaves the thirteenth piece on the tray, to be dragged by hand. Letting buildTo place it
    // would add its 1.05 s wait and skip the start of the finale.
    buildTo(12);
    down(390, 64);
    move(427, 328);
    up();
    advance(0.5);  // action_method(19): the finale starts (F)
    EXPECT_EQ(h->puppy->getLocalZOrder(), 10);
    advance(1.0);  // F + 1.0: walked in
    EXPECT_EQ(at(h->puppy), Vec2(388, 253));
    EXPECT_EQ(h->puppy->getLocalZOrder(), 10);
    advance(0.4);  // F + 1.4
    // The curtains and roof stand at z 3 and the bunting at 5, so 2 is under them while the
    // earlier 10 was above.
    EXPECT_EQ(h->puppy->getLocalZOrder(), 2) << "behind the curtains, roof and bunting";
    EXPECT_EQ(at(h->puppy), Vec2(388, 253));
    advance(0.6);  // F + 2.0: jumped in
    EXPECT_EQ(at(h->puppy), Vec2(388, 457));
    EXPECT_EQ(at(h->soft_sheet_button).y, -100);
    advance(0.5);  // F + 2.5
    EXPECT_EQ(at(h->pillow_button), Vec2(142, 93));
    // The buttons do not arrive together: the pillow button is home at F + 2.5 while this one
    // needs until F + 2.9.
    EXPECT_NE(at(h->bunting_button), Vec2(621, 93));
    advance(0.4);  // F + 2.9
    EXPECT_EQ(at(h->soft_sheet_button), Vec2(388, 93));
    EXPECT_EQ(at(h->bunting_button), Vec2(621, 93));
}

TEST_F(HouseDecor, AButtonStillRisingDoesNothing) {
    start();
    buildTo(12);
    down(390, 64);
    move(427, 328);
    up();
    // 2.6 s after the release is F + 2.1, short of the F + 2.5 at which this button is home.
    advance(2.6);  // the pillow button is rising, not at rest
    const Vec2 p = at(h->pillow_button);
    ASSERT_NE(p, Vec2(142, 93));
    tap(p.x, p.y);
    EXPECT_EQ(h->pillow_count, 0);
    EXPECT_FALSE(h->pillow->isVisible());
}

TEST_F(HouseDecor, EachButtonCyclesItsTenPicturesKeepingTheFirstRectangle) {
    struct Case {
        Vec2 button;
        // Member pointers let one table serve all three buttons; they are applied to h only after
        // start has made that round's scene.
        engine::Sprite* house_making::*item;
        int house_making::*count;
        const char* pattern;
        const char* burst;
    };
    const Case cases[] = {
        {{142, 93}, &house_making::pillow, &house_making::pillow_count, "pillow_%d.png", "attrection_star.plist"},
        {{388, 93}, &house_making::soft_sheet, &house_making::sheet_count, "soft_sheet_%d.png", "FINAL_DONUT_MAIN.plist"},
        {{621, 93}, &house_making::bunting, &house_making::bunting_count, "bunting_%d.png", "FINAL_DONUT_MAIN.plist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        resetGameState();
        start();
        buildAll();
        engine::Sprite* item = h->*c.item;
        const engine::Rect first = item->getTextureRect();
        char name[32];
        for (int press = 1; press <= 11; ++press) {
            clearTrace();
            tap(c.button.x, c.button.y);
            // Press 1 shows picture 1, press 10 picture 10, and press 11 wraps to picture 1.
            std::snprintf(name, sizeof name, c.pattern, press == 11 ? 1 : press);
            EXPECT_EQ(item->pictureName(), name) << press;
            EXPECT_TRUE(item->isVisible());
            EXPECT_EQ(item->getTextureRect(), first);
            // The counter runs one step ahead of the wrap: it reads 9 after press 9, 0 after press
            // 10 and 1 after press 11.
            EXPECT_EQ(h->*c.count, press == 10 ? 0 : press % 10) << press;
            EXPECT_EQ(sounds("star.wav"), 1);
            EXPECT_EQ(sounds("coloring_selected.mp3"), 1);
            ASSERT_NE(h->bursts.latest(), nullptr);
            EXPECT_EQ(h->bursts.latest()->pictureName(), c.burst);
            EXPECT_EQ(h->bursts.latest()->getDuration(), 0.5f);
            // Outlasts the press lock; without it the next tap would be ignored.
            advance(0.5);
        }
    }
}

TEST_F(HouseDecor, APressWithinHalfASecondDoesNothing) {
    start();
    buildAll();
    tap(142, 93);
    EXPECT_EQ(h->deco_button_lock, 1);
    advance(0.3);
    tap(388, 93);  // another button, still locked
    tap(142, 93);
    EXPECT_EQ(h->pillow_count, 1);
    EXPECT_EQ(h->sheet_count, 0);
    advance(0.2);
    EXPECT_EQ(h->deco_button_lock, 0);
    tap(388, 93);
    EXPECT_EQ(h->sheet_count, 1);
}

TEST_F(HouseDecor, TheButtonPulsesAndFades) {
    start();
    buildAll();
    tap(621, 93);     // the pulse starts with the touch; the tap took two frames
    // Ten frames plus the tap's two make 0.2 s, the low point of the pulse.
    advance(10.0 / 60);
    EXPECT_FLOAT_EQ(h->bunting_button->getScaleX(), 0.9f);
    EXPECT_EQ(h->bunting_button->getOpacity(), 150);
    advance(0.2);
    EXPECT_FLOAT_EQ(h->bunting_button->getScaleX(), 1.0f);
    EXPECT_EQ(h->bunting_button->getOpacity(), 255);
}

TEST_F(HouseDecor, NextComesOnlyOnceAllThreeWerePressedAndLeadsOn) {
    start();
    buildAll();
    tap(142, 93);
    advance(0.5);
    // A repeat on the same button: three presses have been made by the check below, but on two
    // buttons only, so next stays away.
    tap(142, 93);
    advance(0.5);
    tap(388, 93);
    advance(0.5);
    EXPECT_EQ(at(h->next_button), Vec2(1049, 675));
    tap(621, 93);
    EXPECT_EQ(at(h->next_button), Vec2(49, 745));
    advance(0.5);
    clearTrace();
    tap(49, 745);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    EXPECT_EQ(LevelNo, 7);
    EXPECT_EQ(runningClass(), "Loading_AD");
}

// The popup's YES lies on the pillow button: the touch must leave with the popup, not press it.
TEST_F(HouseDecor, PopupYesOverThePillowButtonNeverPressesIt) {
    start();
    buildAll();
    key();
    ASSERT_EQ(open_check, 1);
    clearTrace();
    tap(132, 80);  // the house is gone after this frame: only the trace tells what it did
    // The pointer would dangle once the scene is replaced.
    h = nullptr;
    EXPECT_EQ(sounds("star.wav"), 0);
    EXPECT_EQ(sounds("coloring_selected.mp3"), 0);
    EXPECT_EQ(runningClass(), "Level_Screen");
}

TEST_F(HouseDecor, PopupNoOverTheSheetButtonRowLeavesTheHouseAsItWas) {
    start();
    buildAll();
    key();
    tap(636, 80);  // NO lies on the bunting button
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(h->bunting_count, 0);
    advance(0.1);
    tap(621, 93);
    EXPECT_EQ(h->bunting_count, 1) << "after NO the house takes touches again";
}

}  // namespace
