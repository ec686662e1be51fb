// The bone, the dog food, the water and the milk: a tool tap fills the bowl, the finger carries
// the bone or the bowl to the puppy's mouth.

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "game/activities/feeding/Eating_View.h"

using namespace engine;

namespace {

void play(const char* file) {
    Director::get().audio().play2d(file);
}

}  // namespace

void Eating_View::pour(Sprite* sprite, const char* frame1, const char* frame2, const char* frame3,
                       const char* frame4) {
    // Twelve frames of 0.2 s: the pour is over when the step unlocks at 2.4 s.
    sprite->runAction(
        Sequence::create(Show::create(),
                         Animate::create({frame1, frame2, frame3, frame4, frame3, frame4, frame3,
                                          frame4, frame3, frame4, frame2, frame1},
                                         0.2f),
                         Hide::create()));
}

// Each tool tap needs its own state at 0, the step before it finished and the hand on show: the
// bone waits for wash state 4, the food for bone state 3, the water for the milk-and-water bowl,
// the milk for drink state 3. A tap sets its state to 1 and hides the hand, so the same touch
// cannot start another tool further down.
void Eating_View::feedBegan(Vec2 p) {
    if (milk_state == 0 && drink_state == 3 && handShown() &&
        milk_carton->getBoundingBox().containsPoint(p)) {
        play("button_press.mp3");
        milk_state = 1;
        lock();
        hand->stopAllActions();
        hand->setVisible(false);
        pour(milk_pour, "milk_animation_1.png", "milk_animation_2.png", "milk_animation_3.png",
             "milk_animation_4.png");
        schedule(&Eating_View::Milk_Sound, 0.78f, 2, 0.4f);
        // Filling ends at 0.4 + 1.8 = 2.2 s, before the unlock at 2.4 s, so the bowl is already
        // full when touches count again.
        inside_milk->runAction(
            Sequence::create(DelayTime::create(0.4f), ScaleTo::create(1.8f, avg)));
        think[3]->runAction(ScaleTo::create(0.5f, 0));
        scheduleOnce(&Eating_View::Arrow_Move_Action, 2.4f);
        unlockAfter(2.4f);
        scheduleOnce(&Eating_View::Particle_Method, 2.4f);
    }
    if (drink_state == 0 && milk_water_bowl_state == 1 && handShown() &&
        water_panel->getBoundingBox().containsPoint(p)) {
        play("button_press.mp3");
        drink_state = 1;
        lock();
        hand->stopAllActions();
        hand->setVisible(false);
        pour(water_pour, "water_animation_11.png", "water_animation_12.png",
             "water_animation_13.png", "water_animation_14.png");
        scheduleOnce(&Eating_View::Water_Sound, 0.4f);
        inside_water->runAction(
            Sequence::create(DelayTime::create(0.4f), ScaleTo::create(1.8f, avg)));
        think[4]->runAction(ScaleTo::create(0.5f, 0));
        scheduleOnce(&Eating_View::Arrow_Move_Action, 2.4f);
        unlockAfter(2.4f);
        scheduleOnce(&Eating_View::Particle_Method, 2.4f);
    }
    if (bone_state == 0 && bowl_wash_state == 4 && handShown() &&
        bone_tool->getBoundingBox().containsPoint(p)) {
        play("button_press.mp3");
        bone_state = 1;
        lock();
        parkHand(158, 230);
        think[1]->runAction(ScaleTo::create(0.5f, 0));
        for (int n = 1; n <= 2; ++n) bones[n]->runAction(FadeTo::create(1.0f, 255));
        scheduleOnce(&Eating_View::Arrow_Move_Action, 1.0f);
        unlockAfter(1.0f);
        scheduleOnce(&Eating_View::Particle_Method, 1.0f);
    }
    // No hand test here, so a dropped bone can be picked up again. The opacity must be 255, which
    // keeps the touch that pressed the tool from also grabbing the bone before it has faded in.
    if (bone_state == 1 && bones[1]->getBoundingBox().containsPoint(p) &&
        bones[1]->getOpacity() == 255) {
        play("button_press.mp3");
        bone_state = 2;
        bones[1]->setLocalZOrder(9);
        // A bone still sliding home would otherwise be pulled away from the finger.
        bones[1]->stopAllActions();
    }
    if (food_state == 0 && bone_state == 3 && handShown() &&
        food_bag->getBoundingBox().containsPoint(p)) {
        play("button_press.mp3");
        food_state = 1;
        lock();
        parkHand(585, 684);
        pour(food_pour, "puppy_food_1.png", "puppy_food_2.png", "puppy_food_3.png",
             "puppy_food_4.png");
        inside_food->runAction(
            Sequence::create(DelayTime::create(0.2f), FadeTo::create(1.8f, 255)));
        think[2]->runAction(ScaleTo::create(0.5f, 0));
        scheduleOnce(&Eating_View::Food_In_Bowl_Sound, 0.8f);
        scheduleOnce(&Eating_View::Arrow_Move_Action, 2.4f);
        unlockAfter(2.4f);
        scheduleOnce(&Eating_View::Particle_Method, 2.4f);
    }
    if (bowl_up->getBoundingBox().containsPoint(p)) {
        if (food_state == 1 && inside_food->getOpacity() == 255) {
            food_state = 2;
            play("button_press.mp3");
            takeBowl();
        }
        // The fill animation is given avg as its end value, so equality marks a full bowl. Scaling
        // the water to any other value would leave the bowl impossible to pick up.
        if (drink_state == 1 && inside_water->getScaleX() == avg &&
            inside_water->getScaleY() == avg) {
            drink_state = 2;
            play("button_press.mp3");
            takeBowl();
        }
        if (milk_state == 1 && inside_milk->getScaleX() == avg && inside_milk->getScaleY() == avg) {
            milk_state = 2;
            play("button_press.mp3");
            takeBowl();
        }
    }
}

void Eating_View::takeBowl() {
    // A bowl still sliding home would otherwise be pulled away from the finger.
    bowl_down->stopAllActions();
    bowl_up->stopAllActions();
}

// Common part of serving food, water and milk. The hand's actions end here, so the caller must
// place the hand after this call or a running move would pull it away again.
void Eating_View::bowlAtMouth() {
    hand->stopAllActions();
    hand->setVisible(false);
    wash_popup->setPosition(P(313, 266));
    Sprite* mouth = pet.part(PetRig::mouth);
    mouth->setLocalZOrder(8);
    pet.setMouth(5);
    bowl_down->setPosition(P(608, 281));
    bowl_up->setPosition(P(608, 281));
}

// Moves whatever is in state 2 to the finger and serves it when its box meets the mouth's. State 3
// is set in that same move, so further moves of the finger leave the item alone and the eating
// starts only once.
void Eating_View::feedMoved(Vec2 p) {
    const Rect mouth = pet.part(PetRig::mouth)->getBoundingBox();
    if (bone_state == 2) {
        Sprite* bone = bones[1];
        bone->setPosition(p);
        if (bone->getBoundingBox().intersectsRect(mouth)) {
            play("dog_eat.mp3");
            bone_state = 3;
            parkHand(258, 367);
            pet.setMouth(5);
            bone->setPosition(P(591, 375));
            // The bone waits 1 s, shrinks for 1 s and drops 500 units in 0.5 s, 2.5 s in all. The
            // food bubble, the mouth change and the praise start at 2.5 s, and the hand appears at
            // 3.0 s, when the bubble has finished growing.
            bone->runAction(Sequence::create(DelayTime::create(1.0f),
                                             ScaleTo::create(1.0f, 0.93f * avg),
                                             MoveTo::create(0.5f, {591 * sx, 375 * sy - 500})));
            think[2]->runAction(
                Sequence::create(DelayTime::create(2.5f), ScaleTo::create(0.5f, 0.8f * avg)));
            scheduleOnce(&Eating_View::Lips_Expression, 2.5f);
            scheduleOnce(&Eating_View::Arrow_Action, 3.0f);
            scheduleOnce(&Eating_View::Particle_Method, 2.5f);
        }
    }
    // Returns true only when a held bowl touches the mouth; for a state other than 2 it moves
    // nothing. It leaves the state as it is, so the caller must set 3 or the meal would start
    // again on the next move. The contents follow as children of bowl_down.
    auto carry = [&](int& state) {
        if (state != 2) return false;
        bowl_down->setPosition(p);
        bowl_up->setPosition(p);
        return bowl_up->getBoundingBox().intersectsRect(mouth);
    };
    // With a delay of 2.0 the bowl is home at 2.3 s, before the hand returns at 2.5 s. Both halves
    // get equal times, so they stay together.
    auto homeAfter = [this](float delay) {
        for (Sprite* half : {bowl_down, bowl_up})
            half->runAction(
                Sequence::create(DelayTime::create(delay), MoveTo::create(0.3f, P(189, 110))));
    };
    if (carry(food_state)) {
        play("dog_eat.mp3");
        food_state = 3;
        // Takes the wash state off 4, so that the bowl can go through a second wash before the
        // drinks.
        bowl_wash_state = 0;
        hand->setRotation(-90);
        bowlAtMouth();
        // Beside the milk-and-water bowl at P(701, 770), the next thing to tap. It stays hidden
        // until Arrow_Action() shows it.
        hand->setPosition(P(692, 847));
        homeAfter(2.0f);
        inside_food->runAction(FadeOut::create(2.0f));
        scheduleOnce(&Eating_View::Lips_Expression, 2.0f);
        scheduleOnce(&Eating_View::Arrow_Action, 2.5f);
        scheduleOnce(&Eating_View::Particle_Method, 2.0f);
    }
    if (carry(drink_state)) {
        play("drinking.mp3");
        drink_state = 3;
        bowlAtMouth();
        hand->setPosition(P(267, 530));
        homeAfter(2.0f);
        inside_water->runAction(FadeOut::create(2.0f));
        think[3]->runAction(
            Sequence::create(DelayTime::create(2.0f), ScaleTo::create(0.5f, 0.8f * avg)));
        scheduleOnce(&Eating_View::Lips_Expression, 2.0f);
        scheduleOnce(&Eating_View::Arrow_Action, 2.5f);
        scheduleOnce(&Eating_View::Particle_Method, 2.0f);
    }
    if (carry(milk_state)) {
        play("drinking.mp3");
        milk_state = 3;
        bowlAtMouth();
        hand->setPosition(P(267, 530));
        // The empty bowl goes home and on out of the kitchen.
        for (Sprite* half : {bowl_down, bowl_up})
            half->runAction(Sequence::create(DelayTime::create(2.0f),
                                             MoveTo::create(0.3f, P(189, 110)),
                                             MoveTo::create(0.3f, P(-189, 110))));
        inside_milk->runAction(FadeOut::create(2.0f));
        scheduleOnce(&Eating_View::Lips_Expression, 2.0f);
        scheduleOnce(&Eating_View::Particle_Method, 2.0f);
        // Milk is the last step, so no Arrow_Action() is scheduled. The ending runs at 2.3 s, when
        // the bowl has reached home and starts to slide out to the left.
        scheduleOnce(&Eating_View::View_End_Method, 2.3f);
    }
}

// Handles a release before the mouth was reached: state 2 falls back to 1 and the item slides home
// in 0.3 s, ready to be picked up again. After a serving the state is 3, so nothing happens here.
void Eating_View::feedEnded() {
    if (bone_state == 2) {
        play("return_tool.mp3");
        bone_state = 1;
        bones[1]->setLocalZOrder(6);
        bones[1]->runAction(MoveTo::create(0.3f, P(184, 152)));
    }
    if (food_state == 2 || drink_state == 2 || milk_state == 2) {
        play("return_tool.mp3");
        // Finds the serving in hand by its state, so finished meals at 3 and those not yet begun
        // at 0 keep their values.
        for (int* state : {&food_state, &drink_state, &milk_state})
            if (*state == 2) *state = 1;
        for (Sprite* half : {bowl_down, bowl_up})
            half->runAction(MoveTo::create(0.3f, P(189, 110)));
    }
}
