/*
 * Runs the feeding kitchen: it builds the scene, routes touches and holds the timer callbacks that
 * the steps schedule. Progress lives in integer states such as bone_state and drink_state, which
 * the steps read to decide whose turn it is. onTouchBegan() handles the buttons first, then,
 * unless touch_lock is set, passes the point to the wash and feed steps; moves and releases go
 * straight to feedMoved() and feedEnded(). The feed steps take a tool tap only while the hand is
 * visible, so showing and hiding it also paces the player.
 */
#include "game/activities/feeding/Eating_View.h"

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

constexpr int kLayerTag = 600;

void play(const char* file) {
    Director::get().audio().play2d(file);
}

}  // namespace

Sprite* Eating_View::addSprite(Node* parent, const char* file, Vec2 at, int z) {
    auto* s = parent->addChild(Sprite::create(file), z);
    s->setPosition(at);
    s->setScale(sx, sy);
    return s;
}

bool Eating_View::init() {
    if (!Layer::init()) return false;
    readDesignSize();
    avg = (sx + sy) / 2.0f;

    Brenvault::removeBrenvaultRewardListener();
    Brenvault::hideRectangleBanner();
    Brenvault::hideIconAd();
    AppController::keepBannerSqueezed(this);

    setTag(kLayerTag);
    play("dog_hi.mp3");
    buildLayout();

    // The hand comes after a second and then pokes at the food-bowl tool.
    hand->runAction(
        Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { Arrow_Action(0); })));

    listenToKeys(this);
    listenToTouches(this);
    return true;
}

void Eating_View::buildLayout() {
    background = addSprite(this, "eating_view_bg.png", {winSize.width / 2, winSize.height / 2});
    back_button = addSprite(this, "back.png", P(49, 866));
    more_button = addSprite(this, "More.png", P(156, 865));
    more_button->setScale(0.7f * sx, 0.7f * sy);
    more_button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.7f * avg), ScaleTo::create(0.5f, 0.8f * avg))));
    // Waits 1000 units further right until View_End_Method() moves it in. The pulse changes only
    // the scale, so it can run all the while.
    next_button = addSprite(this, "next.png", {725 * sx + 1000, 875 * sy});
    next_button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 1.1f * avg), ScaleTo::create(0.3f, avg))));
    bone_tool = addSprite(this, "bone_tol.png", P(341, 675));

    pet.build(this, 200, -120, 1, true);
    pet.startBlink();

    for (int n = 1; n <= 4; ++n) {
        const std::string file = "think_" + std::to_string(n) + ".png";
        think[n] = addSprite(this, file.c_str(), P(688, 581));
        think[n]->setAnchorPoint({1, 0});
        think[n]->setScale(0);
    }
    milk_water_bowl = addSprite(this, "milK_and_water_bowl.png", P(701, 770));
    food_bowl_tool = addSprite(this, "food_bowl_tool.png", P(81, 492));
    milk_carton = addSprite(this, "milk.png", P(174, 517));
    water_panel = addSprite(this, "water_panel.png", P(51, 361));
    food_bag = addSprite(this, "food_tool.png", P(164, 359));
    hand = addSprite(this, "hand.png", P(184, 513), 15);
    hand->setScale(0.8f * sx, 0.8f * sy);
    hand->setVisible(false);

    buildBowlAndPopup();
}

void Eating_View::buildBowlAndPopup() {
    bowl_down = addSprite(this, "food_bowl_down.png", P(189, 110));
    bowl_down->setVisible(false);
    // The contents sit in the back half's own picture space.
    inside_milk = addSprite(bowl_down, "inside_milk.png", {157, 97});
    // The scale doubles as a fill gauge: feedBegan() lets the bowl be picked up only once this has
    // grown to exactly avg. The food below uses opacity 255 in the same way.
    inside_milk->setScale(0);
    inside_water = addSprite(bowl_down, "inside_water.png", {157, 97});
    inside_water->setScale(0);
    bowl_up = addSprite(this, "food_bowl_up.png", P(189, 110), 10);
    bowl_up->setVisible(false);

    wash_popup = addChild(Layer::create(), 10);
    wash_popup->setPosition(-300, 12);
    wash_popup->setScale(0);
    popup_bg =
        addSprite(wash_popup, "bowl_wash_popup.png", {winSize.width / 2, winSize.height / 2});
    popup_bowl = addSprite(wash_popup, "food_bowl.png", P(598, 571));
    water_stream = addSprite(wash_popup, "bowl_water_animation_1.png", P(261, 651));
    water_stream->setVisible(false);
    popup_fg =
        addSprite(wash_popup, "bowl_wash_popup_up.png", {winSize.width / 2, winSize.height / 2});

    inside_food = addSprite(bowl_down, "inside_food.png", {166, 92});
    inside_food->setOpacity(0);
    milk_pour = addSprite(this, "milk_animation_4.png", {283 * sx, 224 * sy + 35}, 6);
    milk_pour->setVisible(false);
    water_pour = addSprite(this, "water_animation_14.png", P(301, 202), 6);
    water_pour->setVisible(false);
    for (int n = 1; n <= 2; ++n) {
        const std::string file = "inside_bone_" + std::to_string(n) + ".png";
        bones[n] = addSprite(this, file.c_str(), P(2000, 2000), 6);
        bones[n]->setOpacity(0);
    }
    bones[1]->setPosition(P(184, 152));
    food_pour = addSprite(this, "puppy_food_4.png", P(316, 241), 6);
    food_pour->setVisible(false);
    tap_hotspot = addSprite(this, "CloseNormal.png", P(259, 757), 16);
    tap_hotspot->setScale(2 * sx, 2 * sy);
    tap_hotspot->setVisible(false);

    // The back half goes to 5 and the front to 8, so the bones and pours at 6 are drawn between
    // them and seem to lie in the bowl. A carried bone is raised to 9, over the front half.
    bowl_down->setLocalZOrder(5);
    bowl_up->setLocalZOrder(8);
}

Vec2 Eating_View::touchPoint(Touch* touch) const {
    return convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
}

// popup_bowl's box is in the popup's space, so the popup's own transform has to be applied before
// it can be compared with a touch point in this layer.
Rect Eating_View::popupBowlBox() const {
    return wash_popup->nodeToParentTransform().applyRect(popup_bowl->getBoundingBox());
}

// Closed means a scale of exactly 0 on both axes. While the popup grows or shrinks it counts as
// open, which keeps the kitchen steps from taking touches.
bool Eating_View::popupClosed() const {
    return wash_popup->getScaleX() == 0 && wash_popup->getScaleY() == 0;
}

bool Eating_View::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    if (next_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        LevelNo += 1;
        Director::get().replaceScene(Loading_AD::createScene());
    }
    if (back_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        Exit_PopUp_Ad_View::open_over(this, kExitCode);
    }
    if (more_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        Brenvault::showMoreApps();
    }
    // The lock holds back only the activity's steps; the three buttons above answer even during an
    // animation.
    if (touch_lock == 1) return true;
    // Tested once, before the steps run, so a step that starts opening the popup does not keep
    // this touch from the ones after it.
    if (popupClosed()) {
        washBegan(p);
        feedBegan(p);
        secondWashBegan(p);
    }
    popupBegan(p);
    return true;
}

void Eating_View::onTouchMoved(Touch* touch, Event*) {
    // No lock check here: feedMoved() acts only on an item in state 2, that is, one held by the
    // finger.
    feedMoved(touchPoint(touch));
}

void Eating_View::onTouchEnded(Touch*, Event*) {
    feedEnded();
}

void Eating_View::onKeyReleased(KeyCode, Event*) {
    Exit_PopUp_Ad_View::open_over(this, kExitCode);
}

// Actions stop first, since a running wobble would move the hand off its new place. Hiding it also
// closes the tool taps in feedBegan() until an arrow callback shows it again.
void Eating_View::parkHand(float x, float y) {
    hand->stopAllActions();
    hand->setPosition(P(x, y));
    hand->setVisible(false);
}

// Swings from wherever the hand stands now, so its position must be set first: from x = 184 it
// goes to 174 and back. The 10 is in scene units, not design points.
void Eating_View::wobbleHand() {
    const Vec2 at = hand->getPosition();
    hand->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(0.3f, {at.x - 10, at.y}), MoveTo::create(0.3f, at))));
}

void Eating_View::openPopup() {
    wash_popup->runAction(Spawn::create(ScaleTo::create(0.5f, avg), MoveTo::create(0.5f, {0, 0})));
}

// Undoes the screen scaling: with sx = 0.5 a scene x of 300 becomes 600.
void Eating_View::burstAt(const char* file, Vec2 at, int z) {
    // Bursts take design points; `at` is a scene point.
    bursts.add(this, file, {at.x / sx, at.y / sy}, z);
}

// --- timer callbacks ---

void Eating_View::mangae_touch_method(float) {
    touch_lock = 0;
}

void Eating_View::Arrow_Action(float) {
    hand->setVisible(true);
    wobbleHand();
}

// Shows the way from the bowl to the puppy's mouth. The hand hides for the 0.1 s trip back, so
// only the forward move is seen.
void Eating_View::Arrow_Move_Action(float) {
    hand->setVisible(true);
    hand->setPosition(P(206, 101));
    hand->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(0.5f, P(637, 378)), DelayTime::create(0.5f), Hide::create(),
                         MoveTo::create(0.1f, P(206, 101)), Show::create())));
}

void Eating_View::Particle_Method(float) {
    // State 3 is moved on to 4 here, the value feedBegan() demands before the bone tool works.
    // Changing it at once makes the sparkle and its sound play a single time, though this callback
    // also serves the later steps.
    if (bowl_wash_state == 3) {
        play("shiny_02.mp3");
        bowl_wash_state = 4;
        burstAt("night.plist", popup_bowl->getPosition(), 15);
    }
    if (drink_state == 3 && milk_state == 0) {
        play("dog_smile.mp3");
    } else {
        play_random_praise(feeding_praise_list(), this);
    }
}

void Eating_View::Bubble_Method(float) {
    burstAt("bathBubbles.plist", popup_bowl->getPosition(), 15);
}

// Ends mouth 5, which the steps in feedMoved() set while the puppy eats or drinks.
void Eating_View::Lips_Expression(float) {
    pet.setMouth(3);
}

void Eating_View::View_End_Method(float) {
    play("dog_smile.mp3");
    next_button->setPosition(P(700, 875));
    burstAt("end_particle.plist", background->getPosition(), 0);
}

void Eating_View::Water_Sound(float) {
    play("pouring.mp3");
}
void Eating_View::Milk_Sound(float) {
    play("Milk.mp3");
}
void Eating_View::Food_In_Bowl_Sound(float) {
    play("put_dog_food_in_bowl.mp3");
}
void Eating_View::Bowl_After_Jump_Sound(float) {
    play("splash_on_water.mp3");
}
void Eating_View::Popup_Close_Sound(float) {
    play("pop_up_close.mp3");
}
