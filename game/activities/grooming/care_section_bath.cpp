// The bath: bowl, soap, shower and towel, in that fixed order.

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "game/activities/grooming/care_section.h"

using namespace engine;

namespace {

void play(const char* file) { Director::get().audio().play2d(file); }

// buildLayout parks the bar far to the right, so it first slides in from there. After that it
// hides at the negative x on the left and comes back from that side.
constexpr float kFrameShownX = 34, kFrameShownY = 418, kFrameHiddenX = -340;
constexpr float kFillShownX = 33, kFillShownY = 417, kFillHiddenX = -330;

}  // namespace

bool care_section::bathBegan(Vec2 p) {
    // The first tap only hops the bowl: the two bowl tests of one touch exclude each other.
    if (bowl_state == 1 && bowl->getBoundingBox().containsPoint(p)) {
        play("tap.wav");
        hint_hand->stopAllActions();
        hint_hand->setPosition(20000, 20000);
        // The state changes at once, so a second tap counts even while the bowl is still hopping.
        // The jump ends where it began: three hops, 10 high.
        bowl_state = 3;
        bowl->runAction(JumpTo::create(0.5f, P(385, 608), 10, 3));
    } else if (bowl_state == 3 && bowl->getBoundingBox().containsPoint(p)) {
        play("sound 809 (bottle_smash_02.wav).mp3");
        bowl_state = 4;
        bowl->runAction(MoveTo::create(0.8f, P(385, -608)));
        bursts.add(this, "blast_particle.plist", {385, 608}, 5);
        // The soap may be picked up from now on, although it sets off only after a second. Taps
        // are tested against the place where it is drawn at that moment.
        soap_state = 1;
        soap->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.5f, P(kTrayX, kTrayY))));
        progress_fill->setPercentage(0);
        progress_frame->runAction(
            Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.5f, P(kFrameShownX, kFrameShownY))));
        progress_fill->runAction(
            Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.5f, P(kFillShownX, kFillShownY))));
    }
    if (soap_state == 1 && soap->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        // A soap still sliding to the tray would otherwise be dragged away from the finger.
        soap->stopAllActions();
        soap_state = 2;
    }
    if (shower_state == 1 && shower->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        // The hand moves in an endless loop, so it has to be stopped first; otherwise the next
        // MoveTo would pull it back from its parking place.
        hint_hand->stopAllActions();
        hint_hand->setPosition(20000, 20000);
        shower_state = 2;
        // The effect may have removed itself, in which case the handle gives null and the step is
        // skipped.
        if (auto* drops = shower_drops.get()) drops->setPosition(P(388, 854));
        for (auto* b : bubbles) b->runAction(ScaleTo::create(1.0f, 0));
        water->setPosition(P(412, 500));
        // Waits slightly longer than the 1.0 s the bubbles need to shrink, so the water stops
        // after the foam is gone.
        scheduleOnce(&care_section::shower_move, 1.2f);
    }
    if (towel_state == 1 && towel->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        // Ends a slide to the tray that is still running, which would otherwise compete with the
        // finger for the position.
        towel->stopAllActions();
        towel_state = 2;
    }
    return true;
}

// Compares exactly, so one bubble that is still growing makes the answer false. bathMoved sets a
// full bubble to avg itself to make the comparison hold.
bool care_section::allBubblesFull() const {
    for (auto* b : bubbles)
        if (b->getScaleX() != avg || b->getScaleY() != avg) return false;
    return true;
}

void care_section::bathMoved(Vec2 p) {
    if (soap_state == 2) {
        soap->setPosition(p);
        const Rect soapBox = soap->getBoundingBox();
        for (auto* b : bubbles) {
            if (!soapBox.intersectsRect(b->getBoundingBox())) continue;
            // A small bubble gets a half-second growth to full size and is not checked further in
            // this move. The stage can therefore end only on a later move that meets a bubble
            // already full.
            if (b->getScaleX() < avg) {
                b->runAction(ScaleTo::create(0.5f, avg));
                continue;
            }
            b->setScale(avg);
            if (!allBubblesFull()) continue;
            dust->setOpacity(0);
            play("dog_surprise.mp3");
            shower_state = 1;
            soap_state = 3;
            soap->runAction(Sequence::create(MoveTo::create(0.5f, P(kTrayX, kTrayY)),
                                             MoveTo::create(0.5f, P(kStoreX, kStoreY))));
            progress_fill->setPercentage(0);
            progress_frame->runAction(MoveTo::create(0.5f, P(kFrameHiddenX, kFrameShownY)));
            progress_fill->runAction(MoveTo::create(0.5f, P(kFillHiddenX, kFillShownY)));
            hint_hand->stopAllActions();
            hint_hand->setPosition(P(620, 858));
            hint_hand->runAction(RepeatForever::create(
                Sequence::create(MoveTo::create(0.2f, P(620, 858)), MoveTo::create(0.2f, P(628, 858)))));
            // The stage is over. Without leaving the loop, another full bubble under the soap
            // would pass the same test and start the ending again.
            break;
        }
    }
    if (towel_state == 2) {
        towel->setPosition(p);
        if (towel->getBoundingBox().intersectsRect(water->getBoundingBox())) {
            // Drying is counted in finger moves, not in time. From full opacity 255 it takes 255
            // moves, which add 255 × 0.4 = 102 percent, just enough to fill the bar; the next move
            // over the water ends the stage.
            if (water->getOpacity() > 0) {
                water->setOpacity(water->getOpacity() - 1);
                progress_fill->setPercentage(progress_fill->getPercentage() + 0.4f);
            } else {
                play("cool.mp3");
                towel_state = 3;
                water->setOpacity(0);
                scheduleOnce(&care_section::carescreen_start, 1.0f);
                bursts.add(this, "star.plist", {384, 512}, 5);
                towel->runAction(Sequence::create(MoveTo::create(0.5f, P(kTrayX, kTrayY)),
                                                  MoveTo::create(0.5f, P(kStoreX, kStoreY))));
                progress_frame->runAction(MoveTo::create(0.5f, P(kFrameHiddenX, kFrameShownY)));
                progress_fill->runAction(MoveTo::create(0.5f, P(kFillHiddenX, kFillShownY)));
            }
        }
    }
}

// Letting go puts the held item back to state 1, so it can be picked up again. Finished items are
// in state 3 and are left to their own way out.
void care_section::bathEnded() {
    if (soap_state == 2) {
        soap_state = 1;
        soap->runAction(MoveTo::create(0.3f, P(kTrayX, kTrayY)));
    }
    if (towel_state == 2) {
        towel_state = 1;
        towel->runAction(MoveTo::create(0.3f, P(kTrayX, kTrayY)));
    }
}

// Rotation 5 doubles as the mark that a bubble has been counted. Each bubble adds its 5 percent
// once, when it passes half size; the mark stays while the shower shrinks the bubbles, so they add
// nothing to the towel's progress.
void care_section::progress_timer(float) {
    for (auto* b : bubbles) {
        if (b->getScaleX() >= avg / 2 && b->getRotation() != 5) {
            b->setRotation(5);
            progress_fill->setPercentage(progress_fill->getPercentage() + 5);
        }
    }
}

// Ends the shower and offers the towel. The bar is emptied and reused, now to show how dry the
// puppy is.
void care_section::shower_move(float) {
    play("dog_happy.mp3");
    // Relative to where the shower hangs, and in unscaled units, unlike the moves made through P.
    shower->runAction(MoveTo::create(1.0f, {shower->getPositionX(), shower->getPositionY() + 1000}));
    if (auto* drops = shower_drops.get()) drops->setPosition(200000, 20000);
    towel_state = 1;
    towel->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.5f, P(kTrayX, kTrayY))));
    progress_fill->setPercentage(0);
    progress_frame->runAction(
        Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.5f, P(kFrameShownX, kFrameShownY))));
    progress_fill->runAction(
        Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.5f, P(kFillShownX, kFillShownY))));
}
