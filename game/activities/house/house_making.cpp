/*
 * Lays out the dog-house building layer, holds the table that drives the build, and turns touches
 * into calls on the build code. init() reads the design scale, puts the sprites at their starting
 * places and slides in the first stick. A touch is converted to layer coordinates, checked against
 * the buttons, then offered to pickUp and decorationButtons; its moves go to dragHeld and its end
 * to releaseHeld. Table positions are in design units, scaled where they are used.
 */
#include "game/activities/house/house_making.h"

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "engine/events/Listen.h"
#include "game/app/AppController.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "game/scenes/Loading_AD.h"

using namespace engine;

namespace {

void click() {
    Director::get().audio().play2d("Button_Click.mp3");
}

}  // namespace

std::shared_ptr<Scene> house_making::createScene() {
    return sceneWith<house_making>();
}

std::shared_ptr<house_making> house_making::create() {
    return createLayer<house_making>();
}

const PraiseList& house_making::praise_list() {
    static const PraiseList list{
        "wonderful.mp3", "cool.mp3",      "nice.mp3",      "Vary_Good.mp3", "wow.mp3",
        "Fantastic.mp3", "beautiful.mp3", "Excellent.mp3", "owsome.mp3",    "Amazing.mp3",
        "perfect.mp3",   "pretty.mp3",    "Well_Done.mp3",
    };
    return list;
}

// Row n belongs to pieces[n], so the two must keep the same order. Rows 0 to 6 use only
// first_call; the later rows use both, the first to show the finished part and the second to go on
// with the build. Row 7, for example, holds 8 and 9: 8 shows right_curtain and 9 slides in
// left_curtain_thumb, the piece of row 8.
const std::array<house_making::Step, house_making::kPieces>& house_making::steps() {
    // clang-format off
    static const std::array<Step, kPieces> table{{
        {{375, 277}, {299, 368}, 3, {{176, 511}, {219, 476}, {200, 524}}, {200, 540}, 100, true, {493, 103}, {493, 103}, 1, 0},
        {{375, 277}, {232, 243}, 3, {{127, 457}, {161, 456}, {146, 503}}, {139, 432}, 100, true, {457, 118}, {493, 103}, 2, 0},
        {{385, 77},  {230, 733}, 2, {{202, 774}, {169, 725}},             {171, 728}, 100, true, {493, 103}, {457, 118}, 3, 0},
        {{375, 277}, {703, 341}, 3, {{604, 682}, {641, 658}, {640, 706}}, {614, 532}, 100, true, {493, 103}, {493, 103}, 4, 0},
        {{375, 277}, {741, 240}, 3, {{667, 585}, {705, 581}, {688, 640}}, {674, 435}, 100, true, {457, 118}, {493, 103}, 5, 0},
        {{385, 77},  {721, 745}, 2, {{628, 782}, {655, 737}},             {653, 726}, 100, true, {671, 69},  {457, 118}, 6, 0},
        {{374, 51},  {509, 794}, 2, {{287, 786}, {489, 778}},             {412, 779}, 100, true, {500, 130}, {671, 69},  7, 0},
        {{390, 64},  {712, 762}, 0, {},                                   {650, 727}, 100, true, {500, 130}, {500, 130}, 8, 9},
        {{390, 64},  {239, 736}, 0, {},                                   {169, 727}, 100, true, {500, 130}, {500, 130}, 10, 11},
        {{390, 64},  {463, 822}, 0, {},                                   {422, 778}, 100, true, {500, 130}, {500, 130}, 12, 13},
        {{390, 64},  {465, 639}, 3, {{385, 575}, {343, 615}, {433, 605}}, {398, 555}, 100, true, {500, 130}, {500, 130}, 14, 15},
        {{390, 64},  {467, 780}, 0, {},                                   {395, 732}, 50,  true, {500, 130}, {500, 130}, 16, 17},
        {{390, 64},  {455, 351}, 3, {{327, 372}, {427, 328}, {411, 374}}, {398, 555}, 50,  false, {},        {500, 130}, 18, 19},
    }};
    // clang-format on
    return table;
}

Sprite* house_making::addSprite(const char* file, Vec2 at, int z) {
    auto* s = addChild(Sprite::create(file), z);
    s->setPosition(at);
    s->setScale(sx, sy);
    return s;
}

bool house_making::init() {
    if (!Layer::init()) return false;
    // P() and the sprite scales use sx and sy, so this has to come before buildLayout().
    readDesignSize();

    Brenvault::removeBrenvaultRewardListener();
    Brenvault::hideRectangleBanner();
    Brenvault::hideIconAd();
    AppController::keepBannerSqueezed(this);

    setTag(kLayerTag);
    buildLayout();

    // The hand shows after 1 second, just as the first stick ends its slide to the tray.
    left_back_stick->runAction(EaseBackInOut::create(MoveTo::create(1.0f, P(375, 277))));
    hint_hand->runAction(Sequence::create(DelayTime::create(1.0f), Show::create()));

    listenToKeys(this);
    // A cancelled touch lets go of its piece like a lifted finger, so nothing stays held.
    listenToTouches(this, {.swallow = true});
    return true;
}

void house_making::buildLayout() {
    // The sum of both scales, not their mean, so 0.35 * avg2 is 0.7 times the mean scale. With sx
    // and sy at 1, more_button pulses between 0.7 and 0.8.
    const float avg2 = sx + sy;
    background = addSprite("puppy_house_making_bg.png", P(384, 512));
    back_button = addSprite("back.png", P(49, 866), 10);
    more_button = addSprite("More.png", P(707, 865), 10);
    more_button->setScale(0.7f * sx, 0.7f * sy);
    more_button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.35f * avg2), ScaleTo::create(0.5f, 0.4f * avg2))));
    // Starts far to the right, out of reach of the touch test; decorationButtons moves it into
    // view once all three decorations have been used. The offsets 1000 and -200 are added after
    // scaling.
    next_button = addSprite("next.png", {49 * sx + 1000, 875 * sy - 200});
    next_button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 0.55f * avg2), ScaleTo::create(0.3f, 0.5f * avg2))));

    down_piece = addSprite("down.png", P(413, 334));
    down_piece->setVisible(false);
    left_back_stick = addSprite("left_back_stick.png", P(-100, 277));
    left_front_stick = addSprite("left_front_stck.png", P(-200, 277));
    left_up_stick = addSprite("left_up_stick.png", P(-200, 77));
    up_stick = addSprite("up_stick.png", P(-300, 51));
    right_back_stick = addSprite("right_back_stick.png", P(-200, 277));
    right_front_stick = addSprite("right_front_stck.png", P(-200, 277));
    right_up_stick = addSprite("right_up_stick.png", P(-200, 77));
    back_thumb = addSprite("back_thumb.png", P(-200, 64));
    back_panel = addSprite("house_decorate_back.png", P(399, 600));
    back_panel->setVisible(false);
    soft_sheet = addSprite("soft_sheet_1.png", P(403, 321));
    soft_sheet->setVisible(false);
    pillow = addSprite("pillow_1.png", P(393, 491));
    pillow->setVisible(false);
    // Drawn above the pieces at z 10 until Zorder_mange_mathod lowers it behind the parts at z 3.
    puppy = addSprite(("dog" + std::to_string(which_character) + ".png").c_str(), P(-150, 248), 10);
    right_curtain_thumb = addSprite("carten_side_right_thumb.png", P(-200, 64));
    // Hidden at its final place until the matching thumb is dropped and action_method shows it;
    // the other parts with a thumb work the same way.
    right_curtain = addSprite("carten_side_right.png", P(680, 493), 3);
    right_curtain->setVisible(false);
    left_curtain_thumb = addSprite("carten_side_left_thumb.png", P(-200, 64));
    left_curtain = addSprite("carten_side_left.png", P(143, 493), 3);
    left_curtain->setVisible(false);
    top_thumb = addSprite("top_thumb.png", P(-200, 64));
    top = addSprite("top.png", P(401, 830), 3);
    top->setVisible(false);
    up_square_thumb = addSprite("up_squret_thumb.png", P(-200, 64));
    up_square = addSprite("up_squre.png", P(395, 731), 3);
    up_square->setVisible(false);
    down_thumb = addSprite("down_thumb.png", P(-200, 64));
    bunting = addSprite("bunting_1.png", P(388, 722), 5);
    bunting->setVisible(false);
    // The three decoration buttons wait below the screen at their final x; finale() raises them to
    // y 93.
    bunting_button = addSprite("bunting_button.png", P(621, -100));
    pillow_button = addSprite("pillow_button.png", P(142, -100));
    soft_sheet_button = addSprite("soft_sheet_button.png", P(388, -100));
    hint_hand = addSprite("hand.png", P(493, 103), 10);
    hint_hand->setVisible(false);

    // The order is that of steps(), not of creation: up_stick is created before the right sticks
    // but is piece 6. No opacity is set here, so the build relies on new sprites starting at 255,
    // which is kWaiting.
    pieces = {left_back_stick,    left_front_stick, left_up_stick, right_back_stick,
              right_front_stick,  right_up_stick,   up_stick,      right_curtain_thumb,
              left_curtain_thumb, top_thumb,        back_thumb,    up_square_thumb,
              down_thumb};
}

Vec2 house_making::touchPoint(Touch* touch) const {
    return convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
}

void house_making::openExitPopup() {
    Exit_PopUp_Ad_View::open_over(this, kExitCode);
}

// Returning true claims the touch, which is what lets the moved and ended handlers receive the
// rest of it.
bool house_making::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    if (next_button->getBoundingBox().containsPoint(p)) {
        click();
        LevelNo += 1;
        Director::get().replaceScene(Loading_AD::createScene());
    }
    if (back_button->getBoundingBox().containsPoint(p)) {
        click();
        openExitPopup();
    }
    if (more_button->getBoundingBox().containsPoint(p)) {
        click();
        Brenvault::showMoreApps();
    }
    pickUp(p);
    decorationButtons(p);
    return true;
}

void house_making::onTouchMoved(Touch* touch, Event*) {
    dragHeld(touchPoint(touch));
}

// A piece that reached its place was already set down by dragHeld, so only a piece still held goes
// back to the tray. The lift position plays no part.
void house_making::onTouchEnded(Touch*, Event*) {
    releaseHeld();
}

void house_making::onKeyReleased(KeyCode, Event*) {
    openExitPopup();
}
