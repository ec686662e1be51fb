/*
 * Sets up and starts a scene in which a pet is treated with ten doctor tools. init builds the
 * sprites, then a timer starts the opening step, where the player drags cotton from a bottle onto
 * four wounds. The fourth pad sends the skin and bottle away and schedules doctorscreen_start,
 * which shows the tool buttons. The buttons fill two pages of five, which next_method and
 * prev_method slide in and out while input is disabled. Each touch is passed in turn to the
 * dressing, first and second handlers, so each group decides from its own state whether to react.
 */
#include "game/activities/doctor/doctor_section.h"

#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/events/Listen.h"
#include "game/app/AppController.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "game/scenes/Loading_AD.h"

using namespace engine;

namespace {

constexpr int kLayerTag = 400;
constexpr int kDoctorCode = 4;

void play(const char* file) {
    Director::get().audio().play2d(file);
}

// One cycle lasts twice `step`: 0.3 gives 0.6 seconds. ScaleTo sets absolute sizes, so avg has to
// be known before this is called, and the sprite comes to rest at avg on both axes.
std::shared_ptr<RepeatForever> pulse(float step, float avg) {
    return RepeatForever::create(
        Sequence::create(ScaleTo::create(step, 1.1f * avg), ScaleTo::create(step, avg)));
}

}  // namespace

// The x of the five places on the tool panel. Both pages use it: tools 0 to 4 take their own index
// and tools 5 to 9 take index - 5, so tool 7 stands at slot 2, x about 387.
const std::array<float, 5>& doctor_section::slotTable() {
    static const std::array<float, 5> table{83.532295f, 231.253693f, 386.97171f, 537.718872f,
                                            686.520874f};
    return table;
}

const std::array<Vec2, 4>& doctor_section::splinterTable() {
    static const std::array<Vec2, 4> table{{{490, 548}, {461, 523}, {329, 518}, {273, 548}}};
    return table;
}

// Shared by the opening wounds and the cotton pads, so pad k lies exactly on wound k.
const std::array<Vec2, 4>& doctor_section::woundTable() {
    static const std::array<Vec2, 4> table{{{304, 552}, {517, 573}, {332, 397}, {533, 423}}};
    return table;
}

// Shared by the long and the cut nails; entry k has to suit both pictures numbered k + 1.
const std::array<Vec2, 6>& doctor_section::nailTable() {
    static const std::array<Vec2, 6> table{{
        {309.166748f, 486.065002f},
        {378.110596f, 486.065002f},
        {442.94809f, 510.054871f},
        {520.861145f, 505.948486f},
        {581.700317f, 483.039246f},
        {663.503601f, 493.116516f},
    }};
    return table;
}

// Two columns of four, top to bottom: entries 0 to 3 on the left, 4 to 7 on the right.
const std::array<Vec2, 8>& doctor_section::bandageTable() {
    static const std::array<Vec2, 8> table{{
        {244.329254f, 672.796936f},
        {244.329254f, 542.041382f},
        {244.329254f, 418.201782f},
        {244.329254f, 280.314056f},
        {509.838745f, 644.758972f},
        {509.838745f, 504.926117f},
        {509.838745f, 368.335175f},
        {509.838745f, 249.466446f},
    }};
    return table;
}

// n counts from 1. Anything outside 1 to 10 gives an empty string instead of reading past the
// table.
const char* doctor_section::buttonPicture(int n) {
    static const char* const names[kTools] = {
        "doctor_button1.png", "doctor_button2.png",  "doctor_button3.png", "doctor_button4.png",
        "doctor_button5.png", "doctor_button6.png",  "doctor_button7.png", "doctor_button8.png",
        "doctor_button9.png", "doctor_button10.png",
    };
    return n >= 1 && n <= kTools ? names[n - 1] : "";
}

Sprite* doctor_section::addSprite(const std::string& file, float x, float y, int z) {
    return placeSprite(this, file, x, y, z);
}

bool doctor_section::init() {
    if (!Layer::init()) return false;
    Brenvault::removeBrenvaultRewardListener();

    readDesignSize();
    avg = (sx + sy) / 2.0f;

    Brenvault::hideRectangleBanner();
    Brenvault::hideIconAd();
    AppController::keepBannerSqueezed(this);

    setTag(kLayerTag);
    buildLayout();

    // The opening runs once, while the check below repeats every half second.
    scheduleOnce(&doctor_section::pimplecream_method, 0.5f);
    schedule(&doctor_section::nextvisible_check, 0.5f);

    listenToTouches(this);
    listenToKeys(this);
    return true;
}

void doctor_section::buildLayout() {
    if (Iphone5_Check == 1) {
        background = addChild(Sprite::create("doctor-screen-bg-ip-5.png"));
        background->setPosition(winSize.width / 2, winSize.height / 2 + 44);
    } else {
        background = addChild(Sprite::create("doctor-screen-bg.png"));
        background->setPosition(winSize.width / 2, winSize.height / 2);
        background->setScale(sx, sy);
    }
    back_button = addSprite("back.png", 49, 875);
    more_button = addChild(Sprite::create("More.png"));
    // The 155 is added after scaling and does not grow with the screen: y is 755 when sy is 1 and
    // 1355 when sy is 2.
    more_button->setPosition(70 * sx, 600 * sy + 155);
    more_button->setScale(avg);
    // Parked far to the right, so the test in onTouchBegan can't hit it until it is moved into
    // view. Its pulse already runs.
    next_button = addSprite("next.png", 72500, 875);
    next_button->runAction(pulse(0.3f, avg));
    panel_page = 1;

    auto arrow = [this](const char* picture, void (doctor_section::*action)(), float x, Menu*& menu,
                        MenuItemImage*& item) {
        // The callback outlives this call, so it copies `action`; the `menu` and `item` references
        // are used only while the lambda itself runs.
        auto button =
            MenuItemImage::create(picture, picture, [this, action](Node*) { (this->*action)(); });
        button->setScale(sx, sy);
        item = button.get();
        menu = addChild(Menu::create(button));
        menu->setPosition(P(x, 172));
        menu->setVisible(false);
    };
    // The arrows start in the places that go with panel page 1: next in view at x 725, back parked
    // at 4900.
    arrow("next.png", &doctor_section::next_method, 725, next_page_menu, next_page_button);
    arrow("back.png", &doctor_section::prev_method, 4900, prev_page_menu, prev_page_button);

    pet.build(this, 0, 0, 1, false);

    xray_picture = addSprite("x-ray.png", 3890, 478);
    sheet = addSprite("sheeting.png", 405, 214);

    buildPanel();
    buildTools();
}

void doctor_section::buildPanel() {
    using Pick = void (doctor_section::*)();
    // The order has to match buttonPicture: entry i is the action of picture i + 1, so
    // plucker_method at index 3 belongs to doctor_button4.png.
    static const Pick picks[kTools] = {
        &doctor_section::pimple_method,     &doctor_section::droper_method,
        &doctor_section::nailcutter_method, &doctor_section::plucker_method,
        &doctor_section::injection_method,  &doctor_section::stethoscope_method,
        &doctor_section::icepack_method,    &doctor_section::xray_method,
        &doctor_section::cream_method,      &doctor_section::drugs_method,
    };
    for (int i = 0; i < kTools; ++i) {
        const char* picture = buttonPicture(i + 1);
        const Pick pick = picks[i];
        auto button =
            MenuItemImage::create(picture, picture, [this, pick](Node*) { (this->*pick)(); });
        button->setScale(sx, sy);
        tool_buttons[i] = button.get();
        tool_menus[i] = addChild(Menu::create(button));
        // The first five stand in their slots; the other five wait far outside until next_method
        // brings them in. Being in place is not enough, as they stay invisible until
        // doctorscreen_start.
        tool_menus[i]->setPosition(i < 5 ? P(slotTable()[i], kPanelY) : P(231253696.0f, kPanelY));
        tool_menus[i]->setVisible(false);
        // As a child of the button, the star travels with it when the panel slides.
        auto* star = tool_buttons[i]->addChild(Sprite::create("staronpanel.png"), 1);
        star->setPosition(0, 0);
        star->setVisible(false);
        panel_stars[i] = star;
    }
}

// Pieces not needed yet are kept out of sight in three ways: parked at a far x such as 4230,
// scaled to 0, or made invisible. Code that brings one in has to undo the way used here; moving a
// piece that is at scale 0 shows nothing.
void doctor_section::buildTools() {
    const std::string pet_no = std::to_string(which_character);
    const bool round_eyes = which_character == 2 || which_character == 4;

    head_injury = addSprite("head-injury.png", 380, 699, 1);
    face_pimples = addSprite("pipble-on-face.png", 302, 527, 1);
    wound = addSprite("injury-9.png", 478, 532, 1);
    wound->setOpacity(255);
    // Pets 2 and 4 use their own redness pictures, placed 11 points higher than the others.
    if (round_eyes) {
        left_redness = addSprite("left-eye-redness-1.png", 325, 597, 1);
        right_redness = addSprite("right-eye-redness-1.png", 445, 597, 1);
    } else {
        left_redness = addSprite("left-eye-redness.png", 320, 586, 1);
        right_redness = addSprite("right-eye-redness.png", 449, 586, 1);
    }
    left_redness->setOpacity(255);
    right_redness->setOpacity(255);
    for (int k = 0; k < 4; ++k)
        splinters[k] = addSprite("woodden-nail.png", splinterTable()[k].x, splinterTable()[k].y, 1);

    // Starts to the right of the view and slides in for the opening step. The wounds are added
    // after it at the same depth, so they are drawn on top of it.
    skin_overlay = addSprite("main_charactor-" + pet_no + "-skin.png", 1200, 386, 1);
    for (int k = 0; k < 4; ++k) {
        opening_wounds[k] = addSprite("injury-1.png", woundTable()[k].x, woundTable()[k].y, 1);
        opening_wounds[k]->setScale(0);
    }
    cream_bottle = addSprite("cream.png", -154, 225, 1);
    for (int k = 0; k < 4; ++k) {
        cotton_pads[k] = addSprite("cotton.png", woundTable()[k].x, woundTable()[k].y, 1);
        cotton_pads[k]->setVisible(false);
    }
    loose_cotton = addSprite("cotton.png", -109, 255, 1);

    face_skin = addSprite("charactor-" + pet_no + "-skin.png", 4230, 387, 1);
    pimples = addSprite("pipble.png", 4210, 512, 1);
    pimples->setOpacity(255);
    pimple_remover = addSprite("pipble-remover.png", 7700, 78, 1);
    reward_star = addSprite("star_particle.png", 357, 467, 1);
    reward_star->setScale(0);
    dropper = addSprite("eye-droper.png", 4230, 387, 1);
    left_eye_target = addSprite("drop.png", 251, 664, 1);
    left_eye_target->setVisible(false);
    right_eye_target = addSprite("drop.png", 417, 631, 1);
    right_eye_target->setVisible(false);
    left_drop = addSprite("drop.png", 322, 598, 1);
    left_drop->setScale(0);
    right_drop = addSprite("drop.png", 437, 602, 1);
    right_drop->setScale(0);

    open_paws = addSprite("charactor-" + pet_no + "-nail.png", 4790, 385, 1);
    for (int k = 0; k < 6; ++k) {
        long_nails[k] = addSprite("cline-nail" + std::to_string(k + 1) + ".png", nailTable()[k].x,
                                  nailTable()[k].y, 1);
        long_nails[k]->setScale(0);
    }
    for (int k = 0; k < 6; ++k) {
        cut_nails[k] = addSprite("cut_nail_" + std::to_string(k + 1) + ".png", nailTable()[k].x,
                                 nailTable()[k].y, 1);
        cut_nails[k]->setVisible(false);
    }
    nail_cutter = addSprite("nail-cutter-1.png", 3750, 55, 5);
    // The loop already runs while the cutter is parked, so moving the cutter into view is enough
    // to show it snipping.
    nail_cutter->runAction(RepeatForever::create(
        Animate::create({"nail-cutter-1.png", "nail-cutter-2.png", "nail-cutter-1.png"}, 0.3f)));
    cutter_probe = addSprite("cut-nail.png", 3750, 55, 1);
    cutter_probe->setVisible(false);
    plucker = addSprite("woodden-nail-remover-1.png", 5320, 67, 1);
    plucker_probe = addSprite("cut-nail.png", 3750, 55, 1);
    plucker_probe->setVisible(false);

    injection_mark = addSprite("indicator.png", 5320, 67, 1);
    injection_mark->runAction(pulse(0.2f, avg));
    syringe_body = addSprite("injection-part-1.png", 5320, 67, 1);
    syringe_top = addSprite("injection-part-2.png", 5320, 67, 1);
    syringe_liquid = addSprite("injection-liquide.png", 5320, 67, 1);
    injection_probe = addSprite("cut-nail.png", 5320, 67, 1);
    injection_probe->setVisible(false);
    draining_liquid = addSprite("injection-liquide_use.png", 38400, 512, 1);
    draining_liquid->setRotation(-42);
    // With the anchor at the middle of the bottom edge, the sprite turns and scales about that
    // edge, and its position names that point instead of its centre.
    draining_liquid->setAnchorPoint({0.5f, 0});

    stethoscope = addSprite("stethoscope.png", 4570, 510, 1);
    chest_mark = addSprite("indicator.png", 3850, 439, 1);
    chest_mark->runAction(pulse(0.2f, avg));
    stethoscope_probe = addSprite("cut-nail.png", 5320, 67, 1);
    stethoscope_probe->setVisible(false);
    heart_button = addSprite("heart-button.png", 1250, 462, 1);
    heart = addSprite("heart.png", 1250, 462, 1);
    heart->runAction(pulse(0.2f, avg));
    head_mark = addSprite("indicator.png", 38100, 694, 1);
    head_mark->runAction(pulse(0.2f, avg));
    ice_bag = addSprite("Ice-bag.png", 23200, 61, 1);
    ice_probe = addSprite("cut-nail.png", 5320, 67, 1);
    ice_probe->setVisible(false);
    cream_tube = addSprite("cream_use.png", 53200, 72, 1);
    tablet = addSprite("tablet.png", 68700, 73, 1);
    mouth_target = addSprite("cut-nail.png", 388, 478, 1);
    mouth_target->setVisible(false);
    xray_target = addSprite("drop.png", 326, 693, 1);
    xray_target->setVisible(false);
    head_bandage = addSprite("bandage-3.png", 36200, 708);
    head_bandage->setRotation(-25);

    // A full-window layer scales about its centre, the window centre.
    bandage_panel = addChild(Layer::create(), 1);
    bandage_panel->setPosition(0, 0);
    // Hides the card, the close button and the eight bandages together. They are still placed at
    // their full-size positions, so setting the layer to scale 1 puts each where its table says.
    bandage_panel->setScale(0);
    panel_card = placeSprite(bandage_panel, "bandage-panel.png", 381, 497, 1);
    close_button = placeSprite(bandage_panel, "close_button.png", 606, 789, 1);
    for (int k = 0; k < 8; ++k)
        bandages[k] = placeSprite(bandage_panel, "panel-bandage-" + std::to_string(k + 1) + ".png",
                                  bandageTable()[k].x, bandageTable()[k].y, 1);

    xray_tool = addSprite("x-ray-tool.png", 3970, 91, 10);
    progress_frame = addSprite("progress-bar-1.png", 34000, 418);
    auto fill = ProgressTimer::create(Sprite::create("progress-bar-3.png"));
    fill->setType(ProgressTimer::Type::Bar);
    // Together with the change rate below, this makes the bar grow upward from its bottom edge: at
    // 50 percent the lower half shows. The width never changes, so the midpoint's x has no effect.
    fill->setMidpoint({1, 0});
    fill->setBarChangeRate({0, 1});
    fill->setPercentage(0);
    progress_bar = addChild(fill);
    // This node is added without placeSprite, so its position and scale are converted by hand.
    progress_bar->setPosition(P(33000, 417));
    progress_bar->setScale(sx, sy);
}

Vec2 doctor_section::touchPoint(Touch* touch) const {
    return convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
}

bool doctor_section::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    // None of these button tests returns early, so a press on a button is still offered to the
    // tool handlers at the end.
    if (more_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        more_button->runAction(
            Sequence::create(ScaleTo::create(0.1f, 1.05f * avg), ScaleTo::create(0.1f, avg)));
        Brenvault::showMoreApps();
    }
    if (back_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        Exit_PopUp_Ad_View::open_over(this, kDoctorCode);
    }
    if (next_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        // Raised before the loading scene is created, so that scene already finds the new number.
        LevelNo += 1;
        Director::get().replaceScene(Loading_AD::createScene());
    }
    dressingBegan(p);
    firstBegan(p);
    secondBegan(p);
    return true;
}

void doctor_section::onTouchMoved(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    dressingMoved(p);
    firstMoved(p);
    secondMoved(p);
}

void doctor_section::onTouchEnded(Touch*, Event*) {
    dressingEnded();
    firstEnded();
    secondEnded();
}

void doctor_section::onKeyReleased(KeyCode, Event*) {
    Exit_PopUp_Ad_View::open_over(this, kDoctorCode);
}

// --- opening dressing ---

void doctor_section::pimplecream_method(float) {
    play("becarefull.mp3");
    skin_overlay->runAction(MoveTo::create(0.3f, P(417, 386)));
    cream_bottle->runAction(MoveTo::create(0.3f, P(154, 225)));
    // The wounds wait 0.3 seconds, the length of the skin's slide, and so appear only once the
    // skin has arrived beneath them.
    for (auto* w : opening_wounds)
        w->runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.1f, avg)));
}

void doctor_section::pimple_cream_method() {
    play("Button_Click.mp3");
    cotton_held = 1;
    // A cotton still sliding back to the bottle would be pulled away from the finger and shrunk.
    loose_cotton->stopAllActions();
    // The last cotton may have ended at scale 0 or parked at 20000, so both size and place are
    // reset. It waits left of the view until the first move brings it to the finger.
    loose_cotton->setScale(avg);
    loose_cotton->setPosition(P(-109, 255));
}

void doctor_section::dressingBegan(Vec2 p) {
    if (cotton_held == 0 && cream_bottle->getBoundingBox().containsPoint(p)) pimple_cream_method();
}

void doctor_section::dressingMoved(Vec2 p) {
    if (cotton_held == 1) loose_cotton->setPosition(p);
}

void doctor_section::dressingEnded() {
    if (cotton_held != 1) return;
    // Overlap is tested with the cotton's whole box, not the finger's point, so touching a wound's
    // edge is enough.
    const Rect cotton = loose_cotton->getBoundingBox();
    bool placed = false;
    // Stops at the first match, so a cotton that overlaps two wounds dresses only the one with the
    // lower index.
    for (int k = 0; k < 4 && !placed; ++k) {
        if (!opening_wounds[k]->getBoundingBox().intersectsRect(cotton)) continue;
        placed = true;
        play("cotton_put.mp3");
        cotton_held = 0;
        ++pads_placed;
        loose_cotton->setPosition(20000, 20000);
        cotton_pads[k]->setVisible(true);
        // Moving the wound away keeps it from being matched again, so each wound adds one to
        // pads_placed and 4 means that none is left.
        opening_wounds[k]->setPosition(20000, 20000);
    }
    if (!placed) {
        cotton_held = 0;
        // A miss sends the cotton back to the bottle, where it shrinks away; pimple_cream_method
        // can then hand out a new one.
        loose_cotton->runAction(
            Sequence::create(MoveTo::create(0.4f, P(109, 255)), ScaleTo::create(0.1f, 0)));
    }
    if (pads_placed == 4) {
        cotton_held = 0;
        loose_cotton->setPosition(20000, 20000);
        // The slide takes 0.4 seconds and the tool panel is scheduled for 0.7, so the skin is gone
        // before the buttons appear.
        skin_overlay->runAction(MoveTo::create(0.4f, P(1200, 386)));
        cream_bottle->runAction(MoveTo::create(0.4f, P(-154, 225)));
        for (auto* pad : cotton_pads) {
            burst("star.plist", 421, 512);
            pad->runAction(ScaleTo::create(0.1f, 0));
            scheduleOnce(&doctor_section::doctorscreen_start, 0.7f);
        }
    }
}

void doctor_section::doctorscreen_start(float) {
    play("dog_hello.mp3");
    play("Change_Sound.mp3");
    // Both pages are made visible at once; tools 5 to 9 still can't be seen because they are
    // parked outside.
    for (auto* menu : tool_menus) menu->setVisible(true);
    next_page_menu->setVisible(true);
    prev_page_menu->setVisible(true);
}

// --- the panel ---

void doctor_section::allbutton_desabled() {
    // Keeps a second press from starting another slide while the buttons are moving.
    for (auto* b : tool_buttons) b->setEnabled(false);
    next_page_button->setEnabled(false);
    prev_page_button->setEnabled(false);
}

// The unused float lets a timer call this. Both slides last 0.3 seconds and the timer is set to
// 0.5, so the buttons have stopped before they answer again.
void doctor_section::allbutton_enabled(float) {
    for (auto* b : tool_buttons) b->setEnabled(true);
    next_page_button->setEnabled(true);
    prev_page_button->setEnabled(true);
}

void doctor_section::next_method() {
    play("Button_Click.mp3");
    panel_page += 1;
    // The buttons move only on arriving at page 2, that is, when coming from page 1.
    if (panel_page != 2) return;
    allbutton_desabled();
    // Swaps the arrows: next is parked outside and back comes into view.
    next_page_menu->setPosition(P(7250, 172));
    prev_page_menu->setPosition(P(49, 172));
    // The second page is first set just right of the view, so it follows the first page in from
    // the right as that leaves to x -200. Tool 5 then ends in slot 0, x about 83.5.
    for (int i = 5; i < kTools; ++i) tool_menus[i]->setPosition(P(900, kPanelY));
    for (int i = 0; i < 5; ++i) tool_menus[i]->runAction(MoveTo::create(0.3f, P(-200, 63)));
    for (int i = 5; i < kTools; ++i)
        tool_menus[i]->runAction(MoveTo::create(0.3f, P(slotTable()[i - 5], 63)));
    scheduleOnce(&doctor_section::allbutton_enabled, 0.5f);
}

void doctor_section::prev_method() {
    play("Button_Click.mp3");
    panel_page -= 1;
    if (panel_page != 1) return;
    allbutton_desabled();
    next_page_menu->setPosition(P(725, 172));
    prev_page_menu->setPosition(P(4900, 172));
    // The reverse of next_method: the first page enters from the left while the second leaves to x
    // 900.
    for (int i = 0; i < 5; ++i) tool_menus[i]->setPosition(P(-200, kPanelY));
    for (int i = 0; i < 5; ++i)
        tool_menus[i]->runAction(MoveTo::create(0.3f, P(slotTable()[i], 63)));
    for (int i = 5; i < kTools; ++i) tool_menus[i]->runAction(MoveTo::create(0.3f, P(900, 63)));
    scheduleOnce(&doctor_section::allbutton_enabled, 0.5f);
}

// --- helpers shared by the tools ---

namespace {
// Marks the slide back to a tool's resting place, so follow can end it and leave the sprite's
// other actions running.
constexpr int kHomeSlide = 7101;
}

// The slide has to end before the position is set, or it would pull the tool away from the finger.
// Each pass stops one tagged action, and several can be present if goHome was called again before
// the last slide ended; the limit of four keeps the loop finite.
void doctor_section::follow(Sprite* tool, Vec2 p) {
    for (int i = 0; i < 4 && tool->getActionByTag(kHomeSlide); ++i)
        tool->stopActionByTag(kHomeSlide);
    tool->setPosition(p);
}

// x and y are design points. The tag is set before the slide is moved into runAction, because
// `slide` is empty afterwards.
void doctor_section::goHome(Sprite* tool, float x, float y) {
    auto slide = MoveTo::create(0.3f, P(x, y));
    slide->setTag(kHomeSlide);
    tool->runAction(std::move(slide));
}

ParticleSystem* doctor_section::burst(const char* file, float x, float y) {
    return bursts.add(this, file, {x, y}, 5);
}

// n counts from 1 and the array from 0, so tool 3 is tool_buttons[2]; other numbers are ignored.
// Both pictures are changed, otherwise the old one would return while the button is pressed.
void doctor_section::setToolPicture(int n, const char* file) {
    if (n < 1 || n > kTools) return;
    tool_buttons[n - 1]->setNormalImage(file);
    tool_buttons[n - 1]->setSelectedImage(file);
}
