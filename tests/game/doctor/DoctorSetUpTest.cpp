/*
 * Checks the doctor scene around its treatments: the starting layout, the opening dressing with
 * cotton pads, paging between the two tool pages, and the back and more buttons. Each test calls
 * start() itself, since the fixture adds nothing to DoctorTest. The dressing gates the tools: four
 * pads must be placed before the menus and the page arrow show. Iphone5_Check and open_check are
 * globals that outlive a scene, so the tests that change them set them again afterwards.
 */
#include "game/app/Bridge.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "tests/game/doctor/DoctorTest.h"

namespace {

using DoctorSetUp = DoctorTest;

TEST_F(DoctorSetUp, BridgeCallsTagAndStartingLayout) {
    start();
    const auto ops = hostOps();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[0], "removeBrenvaultRewardListener");
    EXPECT_EQ(ops[1], "hideRectangleBanner");
    EXPECT_EQ(ops[2], "hideIconAd");
    EXPECT_EQ(d->getTag(), 400);
    EXPECT_EQ(d->panel_page, 1);
    EXPECT_EQ(at(d->next_button).x, 72500);
    EXPECT_EQ(at(d->more_button), engine::Vec2(70, 755));
    EXPECT_EQ(d->more_button->getScaleX(), 1.0f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(at(d->tool_menus[i]).x, doctor_section::slotTable()[i]);
    // The second page's menus start far to the right. A float holds this x exactly, so comparing
    // for equality works.
    for (int i = 5; i < 10; ++i) EXPECT_EQ(at(d->tool_menus[i]).x, 231253696.0f);
    for (auto* star : d->panel_stars) {
        EXPECT_FALSE(star->isVisible());
        EXPECT_EQ(at(star), engine::Vec2(0, 0));
        EXPECT_EQ(star->getLocalZOrder(), 1);
    }
    EXPECT_EQ(d->bandage_panel->getScaleX(), 0.0f);
    EXPECT_EQ(d->bandage_panel->getScaleY(), 0.0f);
    EXPECT_EQ(d->head_bandage->getRotation(), -25);
    EXPECT_EQ(d->draining_liquid->getRotation(), -42);
    EXPECT_EQ(d->draining_liquid->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(d->skin_overlay->pictureName(), "main_charactor-1-skin.png");
    EXPECT_EQ(d->face_skin->pictureName(), "charactor-1-skin.png");
    EXPECT_EQ(d->open_paws->pictureName(), "charactor-1-nail.png");
}

TEST_F(DoctorSetUp, EyeRednessFollowsThePuppy) {
    struct Case {
        int pet;
        const char* left;
        engine::Vec2 leftAt;
        const char* right;
        engine::Vec2 rightAt;
    };
    // Puppies 1 and 3 share one pair of pictures and places, 2 and 4 the other. start() sets
    // which_character before it builds the scene, so each row needs a start of its own.
    const Case cases[] = {
        {1, "left-eye-redness.png", {320, 586}, "right-eye-redness.png", {449, 586}},
        {2, "left-eye-redness-1.png", {325, 597}, "right-eye-redness-1.png", {445, 597}},
        {3, "left-eye-redness.png", {320, 586}, "right-eye-redness.png", {449, 586}},
        {4, "left-eye-redness-1.png", {325, 597}, "right-eye-redness-1.png", {445, 597}},
    };
    for (const auto& c : cases) {
        start(c.pet);
        EXPECT_EQ(d->left_redness->pictureName(), c.left) << c.pet;
        EXPECT_EQ(at(d->left_redness), c.leftAt) << c.pet;
        EXPECT_EQ(d->right_redness->pictureName(), c.right) << c.pet;
        EXPECT_EQ(at(d->right_redness), c.rightAt) << c.pet;
    }
}

TEST_F(DoctorSetUp, TallScreenBackgroundSitsHigherUnscaled) {
    Iphone5_Check = 1;
    start();
    // The flag has done its work once the scene is built; changing it before the checks keeps the
    // tall layout out of later tests.
    Iphone5_Check = 10;
    EXPECT_EQ(d->background->pictureName(), "doctor-screen-bg-ip-5.png");
    EXPECT_EQ(at(d->background), engine::Vec2(384, 556));
    EXPECT_EQ(d->background->getScaleX(), 1.0f);
}

TEST_F(DoctorSetUp, NoToolBeforeTheDressingIsDone) {
    start();
    // The same wait as in dressing(): the bottle and the wounds have come in, so only the missing
    // pads hold the tools back.
    advance(0.9);
    for (auto* menu : d->tool_menus) EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(d->next_page_menu->isVisible());
    tapButton(1);
    tap(725, 172);
    EXPECT_EQ(d->pimple_state, 0);
    EXPECT_EQ(d->panel_page, 1);
}

TEST_F(DoctorSetUp, DressingSlidesInAfterHalfASecond) {
    start();
    advance(0.45);
    EXPECT_EQ(plays("becarefull.mp3"), 0);
    advance(0.1);
    // The sound falls between 0.45 and 0.55 s, and by 1.05 s everything rests in its place.
    EXPECT_EQ(plays("becarefull.mp3"), 1);
    advance(0.5);
    EXPECT_EQ(at(d->skin_overlay), engine::Vec2(417, 386));
    EXPECT_EQ(at(d->cream_bottle), engine::Vec2(154, 225));
    for (auto* w : d->opening_wounds) EXPECT_EQ(w->getScaleX(), 1.0f);
}

TEST_F(DoctorSetUp, CottonMissingEveryWoundGoesBackAndShrinks) {
    start();
    advance(0.9);
    down(154, 225);
    EXPECT_EQ(d->cotton_held, 1);
    EXPECT_EQ(d->loose_cotton->getScaleX(), 1.0f);
    move(650, 250);
    EXPECT_EQ(at(d->loose_cotton), engine::Vec2(650, 250));
    up();
    EXPECT_EQ(d->cotton_held, 0);
    EXPECT_EQ(d->pads_placed, 0);
    advance(0.6);
    EXPECT_EQ(at(d->loose_cotton), engine::Vec2(109, 255));
    EXPECT_EQ(d->loose_cotton->getScaleX(), 0.0f);
}

TEST_F(DoctorSetUp, CottonTakenAgainWhileSlidingBackStaysOnTheFinger) {
    start();
    advance(0.9);
    down(154, 225);
    move(650, 250);
    up();
    advance(0.2);
    down(154, 225);  // the cotton is still on its way to the bottle
    move(600, 700);
    // This reaches 0.7 s after the first lift. Left alone, the cotton is home and shrunk within
    // 0.6 s, so a return still running would show here in both position and scale.
    advance(0.5);
    EXPECT_EQ(at(d->loose_cotton), engine::Vec2(600, 700));
    EXPECT_EQ(d->loose_cotton->getScaleX(), 1.0f);
    up();
}

TEST_F(DoctorSetUp, APaddedWoundTakesNoSecondPad) {
    start();
    advance(0.9);
    padWound(0);
    EXPECT_EQ(d->pads_placed, 1);
    EXPECT_TRUE(d->cotton_pads[0]->isVisible());
    EXPECT_EQ(at(d->opening_wounds[0]).x, 20000);
    EXPECT_EQ(plays("cotton_put.mp3"), 1);
    // padWound() steers by woundTable(), so the finger goes to the wound's old place although the
    // wound itself is now at x 20000. Neither the count nor the sound may change.
    padWound(0);
    EXPECT_EQ(d->pads_placed, 1);
    EXPECT_EQ(plays("cotton_put.mp3"), 1);
    for (int k = 1; k < 4; ++k) EXPECT_FALSE(d->cotton_pads[k]->isVisible());
}

TEST_F(DoctorSetUp, FourthPadShowsThePanelSevenTenthsLater) {
    start();
    advance(0.9);
    for (int k = 0; k < 3; ++k) padWound(k);
    clearTrace();
    padWound(3);
    EXPECT_EQ(d->pads_placed, 4);
    EXPECT_EQ(at(d->loose_cotton).x, 20000);
    int bursts = 0;
    // The comparison adds 1 for a burst at exactly this point and 0 for one elsewhere.
    for (auto* n : findAll("star.plist")) bursts += n->getPosition() == engine::Vec2(421, 512);
    EXPECT_EQ(bursts, 4);
    // At 0.6 s the dressing things have left but the greeting has not begun; the panel is there by
    // 0.7 s. dressing() waits 0.8 s to be past this.
    advance(0.6);
    EXPECT_EQ(plays("dog_hello.mp3"), 0);
    EXPECT_EQ(at(d->skin_overlay).x, 1200);
    EXPECT_EQ(at(d->cream_bottle).x, -154);
    for (auto* pad : d->cotton_pads) EXPECT_EQ(pad->getScaleX(), 0.0f);
    advance(0.1);
    EXPECT_EQ(plays("dog_hello.mp3"), 1);
    EXPECT_EQ(plays("Change_Sound.mp3"), 1);
    for (auto* menu : d->tool_menus) EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(d->next_page_menu->isVisible());
}

TEST_F(DoctorSetUp, PagingForwardAndBackReturnsThePageToY63) {
    start();
    dressing();
    tap(725, 172);
    EXPECT_EQ(d->panel_page, 2);
    EXPECT_EQ(at(d->next_page_menu).x, 7250);
    EXPECT_EQ(at(d->prev_page_menu).x, 49);
    EXPECT_FALSE(d->tool_buttons[0]->isEnabled());
    tap(725, 172);  // the arrow has left: nothing more happens
    EXPECT_EQ(d->panel_page, 2);
    advance(0.3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(at(d->tool_menus[i]), engine::Vec2(-200, 63));
    for (int i = 5; i < 10; ++i)
        EXPECT_EQ(at(d->tool_menus[i]), engine::Vec2(doctor_section::slotTable()[i - 5], 63));
    // The menus have arrived after 0.3 s, but their buttons come on only in the 0.2 s that follow.
    // A tap before that would pick nothing, hence the 0.6 s wait in pageForward().
    EXPECT_FALSE(d->tool_buttons[5]->isEnabled());
    advance(0.2);
    EXPECT_TRUE(d->tool_buttons[5]->isEnabled());
    pageBack();
    EXPECT_EQ(d->panel_page, 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(at(d->tool_menus[i]), engine::Vec2(doctor_section::slotTable()[i], 63));
    // Once shown, the second page is parked at x 900, not at its far starting place.
    for (int i = 5; i < 10; ++i) EXPECT_EQ(at(d->tool_menus[i]), engine::Vec2(900, 63));
    EXPECT_EQ(at(d->next_page_menu).x, 725);
    EXPECT_EQ(at(d->prev_page_menu).x, 4900);
}

TEST_F(DoctorSetUp, BackButtonAndBackKeyOpenOnePopupWithCodeFour) {
    struct Case {
        bool button;
        int clicks;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        start();
        // Set to something other than 4, so that the 4 checked below must come from this request.
        Which_View_Redirect = 10;
        clearTrace();
        if (c.button)
            tap(49, 875);
        else
            key();
        EXPECT_EQ(Which_View_Redirect, 4);
        EXPECT_EQ(open_check, 1);
        EXPECT_EQ(plays("Button_Click.mp3"), c.clicks);
        auto popups = [this] {
            int n = 0;
            for (const auto& child : d->getChildren())
                n += dynamic_cast<Exit_PopUp_Ad_View*>(child.get()) != nullptr;
            return n;
        };
        EXPECT_EQ(popups(), 1);
        key();  // a second request while one is open adds none
        EXPECT_EQ(popups(), 1);
        // Nothing here closes the popup, so the flag is cleared by hand; otherwise the next case
        // would begin as if one were still open.
        open_check = 0;
    }
}

TEST_F(DoctorSetUp, MoreButtonPulsesAndOpensMoreApps) {
    start();
    clearTrace();
    tap(70, 755);
    EXPECT_EQ(plays("Button_Click.mp3"), 1);
    const auto ops = hostOps();
    // Looked for anywhere in the list, because start() makes host calls of its own.
    EXPECT_NE(std::find(ops.begin(), ops.end(), "showMoreApps"), ops.end());
    advance(0.3);
    EXPECT_EQ(d->more_button->getScaleX(), 1.0f);
}

}  // namespace
