// The wash popup: the food-bowl tool opens it for the first wash, the milk-and-water bowl for the
// second; the bowl hops into the basin, the tap washes it, and the popup closes again.

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "game/activities/feeding/Eating_View.h"

using namespace engine;

namespace {

void play(const char* file) {
    Director::get().audio().play2d(file);
}

}  // namespace

void Eating_View::washBegan(Vec2 p) {
    // The food-bowl tool opens only the first wash. The wash state is 0 again once the food is
    // eaten, and a second first wash would bring back the bone wish for good and point the hand
    // at the spent bone tool; the milk-and-water bowl opens the second wash.
    if (bowl_wash_state != 0 || food_state != 0 || !handShown() ||
        !food_bowl_tool->getBoundingBox().containsPoint(p))
        return;
    play("button_press.mp3");
    play("pop_up_open.mp3");
    lock();
    bowl_wash_state = 1;
    parkHand(585, 684);
    hand->setRotation(-90);
    openPopup();
    scheduleOnce(&Eating_View::Arrow_Action, 0.5f);
    unlockAfter(0.5f);
}

void Eating_View::secondWashBegan(Vec2 p) {
    if (milk_water_bowl_state != 0 || food_state != 3 || !handShown() ||
        !milk_water_bowl->getBoundingBox().containsPoint(p))
        return;
    play("button_press.mp3");
    play("pop_up_open.mp3");
    milk_water_bowl_state = 1;
    lock();
    parkHand(585, 684);
    hand->setRotation(-90);
    bowl_down->setVisible(false);
    bowl_up->setVisible(false);
    popup_bowl->setPosition(P(598, 571));
    popup_bowl->setTexture("water_milk_bowl.png");
    openPopup();
    scheduleOnce(&Eating_View::Arrow_Action, 0.5f);
    unlockAfter(0.5f);
}

void Eating_View::popupBegan(Vec2 p) {
    // The popup bowl is tested where it is drawn: while the popup is closed it is a point far
    // off the kitchen's tools, so a tap on the puppy never washes an invisible bowl.
    if ((bowl_wash_state == 1 || milk_water_bowl_state == 1) && popupBowlBox().containsPoint(p) &&
        handShown()) {
        play("button_press.mp3");
        lock();
        bowl_wash_state = 2;
        parkHand(357, 768);
        hand->setRotation(0);
        popup_bowl->runAction(JumpTo::create(0.5f, P(271, 590), 100, 1));
        scheduleOnce(&Eating_View::Arrow_Action, 0.5f);
        unlockAfter(0.5f);
        scheduleOnce(&Eating_View::Bowl_After_Jump_Sound, 0.5f);
    }
    if (bowl_wash_state == 2 && tap_hotspot->getBoundingBox().containsPoint(p) && handShown()) {
        play("button_press.mp3");
        play("water_fill.mp3");
        lock();
        bowl_wash_state = 3;
        Sprite* wish = nullptr;
        if (milk_water_bowl_state != 0) {
            bowl_down->setVisible(false);
            bowl_up->setVisible(false);
            bowl_down->setTexture("water_and_milk_bowl_use_down.png");
            bowl_up->setTexture("water_and_milk_bowl_use_up.png");
            parkHand(142, 359);
            hand->setRotation(0);
            wish = think[4];
        } else {
            parkHand(491, 697);
            hand->setRotation(0);
            wish = think[1];
        }
        wish->runAction(
            Sequence::create(DelayTime::create(3.1f), ScaleTo::create(0.5f, 0.8f * avg)));
        water_stream->setVisible(true);
        water_stream->runAction(Sequence::create(
            Animate::create({"bowl_water_animation_1.png", "bowl_water_animation_2.png",
                             "bowl_water_animation_3.png", "bowl_water_animation_4.png",
                             "bowl_water_animation_3.png", "bowl_water_animation_4.png",
                             "bowl_water_animation_3.png", "bowl_water_animation_4.png",
                             "bowl_water_animation_3.png", "bowl_water_animation_4.png",
                             "bowl_water_animation_3.png", "bowl_water_animation_4.png",
                             "bowl_water_animation_3.png", "bowl_water_animation_4.png",
                             "bowl_water_animation_3.png", "bowl_water_animation_4.png",
                             "bowl_water_animation_3.png", "bowl_water_animation_4.png",
                             "bowl_water_animation_3.png", "bowl_water_animation_4.png",
                             "bowl_water_animation_2.png", "bowl_water_animation_1.png"},
                            0.1f),
            Hide::create()));
        popup_bowl->runAction(
            Sequence::create(DelayTime::create(2.2f), JumpTo::create(0.3f, P(598, 571), 100, 1)));
        wash_popup->runAction(Sequence::create(
            DelayTime::create(2.8f),
            Spawn::create(ScaleTo::create(0.5f, 0), MoveTo::create(0.5f, {-300, 450}))));
        for (Sprite* half : {bowl_down, bowl_up})
            half->runAction(Sequence::create(DelayTime::create(3.1f), Show::create()));
        scheduleOnce(&Eating_View::Bubble_Method, 0.4f);
        scheduleOnce(&Eating_View::Particle_Method, 2.2f);
        unlockAfter(2.8f);
        scheduleOnce(&Eating_View::Popup_Close_Sound, 2.8f);
        scheduleOnce(&Eating_View::Arrow_Action, 3.6f);
    }
}
