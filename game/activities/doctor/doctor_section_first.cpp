// Page 1 of the panel: pimple remover, eye dropper, nail cutter, splinter plucker, injection.

#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "game/activities/doctor/doctor_section.h"

using namespace engine;

namespace {

void play(const char* file) {
    Director::get().audio().play2d(file);
}

// Compares upright bounding boxes, so the transparent corners of a picture count as contact.
bool overlaps(const Node* a, const Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

}  // namespace

// --- picks ---

void doctor_section::pimple_method() {
    // Pimples faded to nothing by a stroke that was then abandoned are not a finished treatment:
    // the remover must still be pickable, or the activity could never end.
    if (pimples->getOpacity() == 0 && pimple_state != 0) return;
    pimple_state = 1;
    play("Button_Click.mp3");
    allbutton_desabled();
    setToolPicture(1, "blank_button.png");
    // Each pick starts the pimples afresh. A stroke abandoned at opacity 120 goes back to 255, in
    // step with the progress bar, which is set to 0 below.
    pimples->setOpacity(255);
    face_skin->setPosition(P(423, 387));
    pimples->setPosition(P(421, 512));
    pimple_remover->setPosition(P(77, 78));
    progress_frame->setPosition(P(34, 418));
    progress_bar->setPercentage(0);
    progress_bar->setPosition(P(33, 417));
}

void doctor_section::droper_method() {
    // Tested on the drops, not on the state, since the state returns to 0 after the first eye. A
    // pick past this point would set the state back to 1 and undo the finished value.
    if (left_eye_drops == 4 && right_eye_drops == 4) return;
    play("Button_Click.mp3");
    pet.setMouth(6);
    dropper_state = 1;
    allbutton_desabled();
    setToolPicture(2, "blank_button.png");
    dropper->setPosition(P(234, 66));
}

void doctor_section::nailcutter_method() {
    // nail_hand_state stays at 3 after the last cut, so this holds both while the reward is
    // running and after it.
    if (nail_hand_state == 3) return;
    play("Button_Click.mp3");
    cutter_state = 1;
    nail_cutter->setPosition(P(375, 55));
    setToolPicture(3, "blank_button.png");
}

void doctor_section::plucker_method() {
    if (splinters_out == 1) return;
    play("dog_a.mp3");
    allbutton_desabled();
    play("Button_Click.mp3");
    pet.setMouth(2);
    plucker_state = 1;
    plucker->setPosition(P(532, 67));
    setToolPicture(4, "blank_button.png");
}

void doctor_section::injection_method() {
    if (injection_state == 4) return;
    allbutton_desabled();
    play("Button_Click.mp3");
    pet.setMouth(5);
    injection_state = 1;
    for (auto* part : {syringe_body, syringe_top, syringe_liquid}) part->setPosition(P(688, 71));
    // The mark is on screen only while the syringe is in use; lifting the finger early puts it
    // away again.
    injection_mark->setPosition(P(276, 464));
    setToolPicture(5, "blank_button.png");
}

// --- touches ---

void doctor_section::giveDrop(int& drops, Sprite* drop, float x, float y, Sprite* redness,
                              Sprite* target) {
    // The count arrives by reference, so one routine serves both eyes. It starts at 1 from the
    // placing of the dropper: taps make it 2 and 3, which fade the redness to 100, then 4, which
    // clears it and moves the target away so that the next pick can only catch the other eye. The
    // drop itself ends back at (x, y) with scale 0, ready for the next tap.
    drops += 1;
    play("drop3.mp3");
    dropper->runAction(
        Sequence::create(ScaleTo::create(0.2f, 0.9f * avg), ScaleTo::create(0.2f, avg)));
    drop->runAction(Sequence::create(ScaleTo::create(0.2f, avg), MoveTo::create(0.2f, P(x, y - 3)),
                                     ScaleTo::create(0.2f, 0), MoveTo::create(0.2f, P(x, y))));
    if (drops == 2 || drops == 3) redness->setOpacity(100);
    if (drops == 4) {
        redness->setOpacity(0);
        target->setPosition(20000, 2000);
        // The wait of 0.8 s covers the drop's four steps of 0.2 s; with the 0.3 s slide that makes
        // 1.1 s, the delay given to button_changed below.
        dropper->runAction(
            Sequence::create(DelayTime::create(0.8f), MoveTo::create(0.3f, P(234, 66))));
        scheduleOnce(&doctor_section::button_changed, 1.1f);
    }
}

void doctor_section::firstBegan(Vec2 p) {
    if (dropper_state != 2 || !dropper->getBoundingBox().containsPoint(p)) return;
    // The range 1 to 3 picks out the eye being treated: an untouched eye is at 0 and a finished
    // one at 4, so a tap reaches neither.
    if (left_eye_drops >= 1 && left_eye_drops <= 3)
        giveDrop(left_eye_drops, left_drop, 322, 598, left_redness, left_eye_target);
    if (dropper_state == 2 && right_eye_drops >= 1 && right_eye_drops <= 3)
        giveDrop(right_eye_drops, right_drop, 437, 602, right_redness, right_eye_target);
}

void doctor_section::dropCatch(Sprite* splinter) {
    // Caught again while falling, the splinter falls anew from where it is.
    splinter->stopAllActions();
    splinter->runAction(Sequence::create(
        MoveTo::create(0.5f, {splinter->getPositionX(), -200 * sy}), ScaleTo::create(0.1f, 0)));
}

void doctor_section::firstMoved(Vec2 p) {
    if (pimple_state == 1) {
        follow(pimple_remover, p);
        if (overlaps(pimple_remover, pimples)) {
            // Progress is counted in overlapping moves, not in time. 255 is a multiple of 3, so 85
            // moves bring the opacity to exactly 0 and the next one finishes the tool. A step that
            // does not divide 255 would miss the zero tested here.
            if (pimples->getOpacity() != 0) {
                pimples->setOpacity(pimples->getOpacity() - 3);
                progress_bar->setPercentage(progress_bar->getPercentage() + 1.3f);
            } else {
                pimple_state = 2;
                pimples->setOpacity(0);
                play("dog_malaise.mp3");
                burst("color_star_particle.plist", 421, 512);
                goHome(pimple_remover, 77, 78);
                scheduleOnce(&doctor_section::button_changed, 0.2f);
            }
        }
    }
    if (dropper_state == 1) {
        follow(dropper, p);
        // Meeting a target ends the drag: state 2 makes later moves and the lifted finger leave
        // the dropper where it is, and from then on firstBegan counts taps on it.
        if (overlaps(dropper, left_eye_target)) {
            dropper_state = 2;
            left_eye_drops = 1;
            dropper->setPosition(P(267, 653));
        } else if (overlaps(dropper, right_eye_target)) {
            right_eye_drops = 1;
            dropper_state = 2;
            dropper->setPosition(P(384, 659));
        }
    }
    if (cutter_state == 1) {
        follow(nail_cutter, p);
        cutter_probe->setPosition(p.x + 70 * sx, p.y + 40 * sy);
        // The first contact with either hand opens the paws. nail_hand_open sets the state to 2
        // before returning, so the nail test below already runs in this same move.
        if (nail_hand_state == 0 && (overlaps(cutter_probe, pet.part(PetRig::left_hand)) ||
                                     overlaps(cutter_probe, pet.part(PetRig::right_hand)))) {
            nail_hand_state = 1;
            nail_hand_open();
        }
        if (nail_hand_state == 2) {
            for (int k = 0; k < 6; ++k) {
                if (!overlaps(long_nails[k], cutter_probe)) continue;
                long_nails[k]->setTexture("cut_nail_" + std::to_string(k + 1) + ".png");
                cut_nails[k]->setVisible(true);
            }
            // Counts the nails by visibility, so they can be cut in any order and over several
            // touches.
            bool all = true;
            for (auto* n : cut_nails) all = all && n->isVisible();
            if (all) {
                play("dog_smile.mp3");
                cutter_state = 2;
                nail_hand_state = 3;
                goHome(nail_cutter, 375, 55);
                burst("star.plist", 421, 512);
                scheduleOnce(&doctor_section::button_changed, 0.7f);
            }
        }
    }
    if (plucker_state == 1) {
        follow(plucker, p);
        plucker_probe->setPosition(p.x - 70 * sx, p.y - 20 * sy);
        // Splinters are caught one by one as the probe passes, and those already falling can be
        // caught again.
        for (auto* splinter : splinters) {
            if (!overlaps(splinter, plucker_probe)) continue;
            plucker->runAction(
                Animate::create({"woodden-nail-remover-1.png", "woodden-nail-remover-2.png",
                                 "woodden-nail-remover-1.png"},
                                0.3f));
            dropCatch(splinter);
        }
        // Judged by height, not by catches: a splinter is out once it has fallen below 200 * sy on
        // its way to -200 * sy. As this is tested only on moves, lifting the finger during the
        // last fall cancels the tool, and the first move after the next pick completes it.
        bool out = true;
        for (auto* splinter : splinters) out = out && splinter->getPositionY() < 200 * sy;
        if (out) {
            play("dog_well.mp3");
            plucker_state = 2;
            splinters_out = 1;
            goHome(plucker, 532, 67);
            scheduleOnce(&doctor_section::button_changed, 0.4f);
            if (auto* stars = burst("attrection_star.plist", 400, 560)) {
                stars->setScale(1.5f * sx, 1.5f * sy);
                stars->setDuration(0.5f);
            }
        }
    }
    if (injection_state == 1) {
        for (auto* part : {syringe_body, syringe_top, syringe_liquid}) follow(part, p);
        injection_probe->setPosition(p.x + 70 * sx, p.y - 70 * sy);
        if (overlaps(injection_probe, injection_mark)) {
            play("dog_idle.mp3");
            injection_mark->setPosition(20000, 20000);
            // Leaving state 1 before the animation starts keeps later moves from dragging the
            // syringe off, and the lifted finger from cancelling it.
            injection_state = 2;
            syringe_body->setPosition(P(213, 539));
            syringe_top->setPosition(P(213, 539));
            syringe_liquid->setPosition(20000, 20000);
            draining_liquid->setPosition(P(267, 479));
            // After 0.5 s the liquid shrinks in height alone for 3 s, so injection_complete runs
            // 3.5 s after contact.
            draining_liquid->runAction(
                Sequence::create(DelayTime::create(0.5f), ScaleTo::create(3.0f, sx, 0),
                                 CallFunc::create([this] { injection_complete(); })));
        }
    }
}

// Cancels only tools still at 1. One that has met its target has moved past 1 and is ended by its
// own callback. The 0.4 s delay outlasts the slide home, so button_changed parks the tool after it
// has arrived.
void doctor_section::firstEnded() {
    if (pimple_state == 1) {
        goHome(pimple_remover, 77, 78);
        scheduleOnce(&doctor_section::button_changed, 0.4f);
    }
    if (dropper_state == 1) {
        goHome(dropper, 234, 66);
        scheduleOnce(&doctor_section::button_changed, 0.4f);
    }
    // With the paws open the cutter stays where it was left, and the next touch carries on
    // cutting.
    if (cutter_state == 1 && nail_hand_state == 0) {
        cutter_probe->setPosition(20000, 20000);
        goHome(nail_cutter, 375, 55);
        scheduleOnce(&doctor_section::button_changed, 0.4f);
    }
    if (plucker_state == 1) {
        goHome(plucker, 532, 67);
        scheduleOnce(&doctor_section::button_changed, 0.4f);
    }
    if (injection_state == 1) {
        injection_mark->setPosition(20000, 20000);
        injection_probe->setPosition(200000, 200000);
        for (auto* part : {syringe_body, syringe_top, syringe_liquid}) goHome(part, 688, 71);
        scheduleOnce(&doctor_section::button_changed, 0.4f);
    }
}

// --- callbacks ---

void doctor_section::nail_hand_open() {
    nail_hand_state = 2;
    open_paws->setPosition(P(479, 385));
    // Each nail waits 0.3 s and then grows to normal size.
    for (auto* nail : long_nails)
        nail->runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.1f, avg)));
}

void doctor_section::injection_complete() {
    play("dog_smile.mp3");
    burst("color_star_particle.plist", 268, 468);
    injection_mark->setPosition(20000, 20000);
    injection_probe->setPosition(200000, 200000);
    // The liquid was moved away at contact, so all three parts are sent home together for
    // button_changed to park.
    for (auto* part : {syringe_body, syringe_top, syringe_liquid}) goHome(part, 688, 71);
    scheduleOnce(&doctor_section::button_changed, 0.4f);
}
