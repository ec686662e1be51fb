// The panel tools: teeth, ears and nails close-ups, their completion and the reward stars.

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "game/activities/grooming/care_section.h"

using namespace engine;

namespace {

void play(const char* file) { Director::get().audio().play2d(file); }

// Parking places in screen units, not passed through P; they only need to lie well outside the
// view.
const Vec2 kFar{20000, 20000};
const Vec2 kFarther{200000, 20000};

}  // namespace

// Opens the mouth close-up unless the teeth are finished. The dirt keeps the opacity it had when
// the mouth was last closed, so an interrupted cleaning goes on where it stopped.
void care_section::brush_method(Node*) {
    if (brush_state == 4) return;
    play("Button_Click.mp3");
    brush_state = 1;
    // All three buttons are switched off, this one included, so a second tool cannot be opened
    // over the first.
    allbutton_desabled();
    open_mouth->setPosition(P(437, 390));
    teeth->setPosition(P(437, 413));
    tooth_dirt[0]->setPosition(P(437, 413));
    tooth_dirt[1]->setPosition(P(362, 403));
    tooth_dirt[2]->setPosition(P(517, 405));
    brush->setPosition(P(212, 81));
    setToolPicture(brush_button, "blank_button.png");
}

void care_section::earclener_method(Node*) {
    if (ear_state == 4) return;
    play("Button_Click.mp3");
    play("becarefull.mp3");
    ear_state = 1;
    allbutton_desabled();
    ear_bg->setPosition(P(384, 512));
    for (size_t j = 0; j < ear_spots.size(); ++j) ear_spots[j]->setPosition(P(earTable()[j].x, earTable()[j].y));
    bud->setPosition(P(384, 512));
}

void care_section::nailclener_method(Node*) {
    if (nail_state == 4) return;
    play("Button_Click.mp3");
    play("dog_wryneck.mp3");
    allbutton_desabled();
    play("Button_Click.mp3");
    nail_state = 1;
    clipper->setPosition(P(577, 89));
    setToolPicture(nail_button, "blank_button.png");
}

// Removes an ear spot by a tap, but only after the bud has been dragged over a spot: toolsMoved
// sets ear_touched, and this handler uses it up. A tap without that drag is ignored.
void care_section::toolsBegan(Vec2 p) {
    if (ear_state != 1 || ear_touched != 1) return;
    for (size_t j = 0; j < ear_spots.size(); ++j) {
        Sprite* spot = ear_spots[j];
        if (!spot->getBoundingBox().containsPoint(p)) continue;
        // The next spot needs a new drag before a tap counts.
        ear_touched = 0;
        play("cotton_put.mp3");
        ++ear_cleaned_count;
        bursts.add(this, "color_star_particle.plist", earTable()[j], 5);
        spot->setPosition(kFar);
        if (ear_cleaned_count == 5) {
            // Steps past 5 so that the ending cannot be reached twice.
            ear_cleaned_count = 6;
            ear_state = 2;
            play("Change_Sound.mp3");
            bud->setPosition(kFar);
            ear_bg->setPosition(200000, 200000);
            bursts.add(this, "star.plist", {384, 512}, 5);
            scheduleOnce(&care_section::button_changed, 0.6f);
        }
    }
}

// Carries the open tool along with the finger and does its cleaning. Progress depends on the
// number of move events, so a finger held still cleans nothing.
void care_section::toolsMoved(Vec2 p) {
    if (brush_state == 1) {
        // The brush is centred on the finger, while its bristles work up and to the right of it;
        // the probe and the foam go there.
        const Vec2 tip{p.x + 140 * sx, p.y + 40 * sy};
        brush->setPosition(p);
        brush_probe->setPosition(tip);
        if (auto* foam = tooth_foam.get()) foam->setPosition(tip);
        const Rect probe = brush_probe->getBoundingBox();
        // Each overlapping move takes 5 off, so a patch goes from 255 to exactly 0 in 51 moves,
        // the value the test below waits for. One move can fade several patches.
        for (auto* dirt : tooth_dirt)
            if (dirt->getBoundingBox().intersectsRect(probe)) dirt->setOpacity(dirt->getOpacity() - 5);
        if (tooth_dirt[0]->getOpacity() == 0 && tooth_dirt[1]->getOpacity() == 0 && tooth_dirt[2]->getOpacity() == 0) {
            // Leaving state 1 stops the brush from following the finger and keeps toolsEnded from
            // treating the release as an unfinished cleaning.
            brush_state = 2;
            if (auto* foam = tooth_foam.get()) foam->setPosition(kFar);
            brush_probe->setPosition(kFarther);
            brush->runAction(MoveTo::create(0.3f, P(212, 81)));
            spinning_star->setPosition(P(537, 432));
            spinning_star->runAction(RepeatForever::create(RotateBy::create(0.1f, 360)));
            // Runs beside the endless rotation: five moves of 0.3 s sweep the star over the teeth
            // in 1.5 s, and the callback then closes the close-up.
            spinning_star->runAction(Sequence::create(
                MoveTo::create(0.3f, P(537, 432)), MoveTo::create(0.3f, P(434, 392)), MoveTo::create(0.3f, P(347, 428)),
                MoveTo::create(0.3f, P(434, 392)), MoveTo::create(0.3f, P(537, 432)),
                CallFunc::create([this] { button_changed1(0); })));
            // The brush needs 0.3 s to glide back, so at 0.4 s it can be taken away while the star
            // is still sweeping.
            scheduleOnce(&care_section::brush_complete, 0.4f);
        }
    }
    if (nail_state == 1) {
        clipper->setPosition(p);
        clipper_probe->setPosition(p.x + 100 * sx, p.y + 90 * sy);
        if (nail_hand_state == 0) {
            // Until the paw is open, the probe at the clipper's tip looks for either of the
            // puppy's hands; later the clipper's own box is used on the nails.
            const Rect probe = clipper_probe->getBoundingBox();
            if (probe.intersectsRect(pet.part(PetRig::left_hand)->getBoundingBox()) ||
                probe.intersectsRect(pet.part(PetRig::right_hand)->getBoundingBox())) {
                nail_hand_state = 1;
                nail_hand_open();
            }
        }
        if (nail_hand_state == 2) {
            const Rect box = clipper->getBoundingBox();
            for (auto* nail : dirty_nails) {
                if (!box.intersectsRect(nail->getBoundingBox())) continue;
                // 51 moves bring a nail from 255 to 0. It takes one more move over a clear nail to
                // reach the check of all six below.
                if (nail->getOpacity() > 0) {
                    nail->setOpacity(nail->getOpacity() - 5);
                    continue;
                }
                nail->setOpacity(0);
                bool all = true;
                for (auto* d : dirty_nails) all = all && d->getOpacity() == 0;
                // Others are still dirty, so the loop goes on to the remaining nails under the
                // clipper.
                if (!all) continue;
                nail_state = 2;
                nail_hand_state = 3;
                bursts.add(this, "star.plist", {421, 512}, 5);
                clipper->runAction(MoveTo::create(0.3f, P(577, 89)));
                scheduleOnce(&care_section::button_changed, 0.4f);
                // nail_state is 2 now; going on could start the same ending again for another nail
                // under the clipper.
                break;
            }
        }
    }
    if (ear_state == 1) {
        bud->setPosition(p);
        bud_probe->setPosition(p);
        const Rect probe = bud_probe->getBoundingBox();
        for (auto* spot : ear_spots)
            if (probe.intersectsRect(spot->getBoundingBox())) ear_touched = 1;
    }
}

// Lifting the finger closes the brush, and the clipper if no hand was reached yet. An opened paw
// and the ear close-up stay, so their work can be spread over several touches. The 0.4 s delay
// lets the tool finish its 0.3 s glide first.
void care_section::toolsEnded() {
    if (brush_state == 1) {
        if (auto* foam = tooth_foam.get()) foam->setPosition(kFar);
        brush_probe->setPosition(kFarther);
        brush->runAction(MoveTo::create(0.3f, P(212, 81)));
        scheduleOnce(&care_section::button_changed, 0.4f);
    }
    if (nail_state == 1 && nail_hand_state == 0) {
        clipper_probe->setPosition(kFarther);
        clipper->runAction(MoveTo::create(0.3f, P(577, 89)));
        scheduleOnce(&care_section::button_changed, 0.4f);
    }
}

// Shows the paw and lets both sets of nails grow in together from scale 0. They already stand at
// their final points, so only the paw has to be moved.
void care_section::nail_hand_open() {
    nail_hand_state = 2;
    paw->setPosition(P(479, 385));
    for (auto* group : {&clean_nails, &dirty_nails})
        for (auto* nail : *group) nail->runAction(Sequence::create(DelayTime::create(0.2f), ScaleTo::create(0.1f, avg)));
}

void care_section::parkTeeth() {
    if (auto* foam = tooth_foam.get()) foam->setPosition(kFar);
    brush->setPosition(kFar);
    open_mouth->setPosition(kFar);
    teeth->setPosition(kFar);
    for (auto* dirt : tooth_dirt) dirt->setPosition(kFar);
}

// Shared closing step for the tools: state 1 means the tool was put down unfinished and returns to
// 0, state 2 means the work is done and leads to the reward. The tools are checked one after the
// other, so a single timer callback serves them all.
void care_section::button_changed(float) {
    if (brush_state == 1) {
        brush_state = 0;
        parkTeeth();
        brush_probe->setPosition(kFar);
        setToolPicture(brush_button, "brush-button.png");
        scheduleOnce(&care_section::allbutton_enabled, 0.1f);
    } else if (brush_state == 2) {
        brushCompletion();
    }

    // The hand state is checked again because the paw may have been opened by a new touch during
    // the delay; in that case the clipper stays in use.
    if (nail_state == 1 && nail_hand_state == 0) {
        nail_state = 0;
        nail_hand_state = 0;
        clipper->setPosition(kFar);
        setToolPicture(nail_button, "nail-clinner-button.png");
        scheduleOnce(&care_section::allbutton_enabled, 0.1f);
    } else if (nail_state == 2) {
        clipper->setPosition(kFar);
        for (auto* group : {&clean_nails, &dirty_nails})
            for (auto* nail : *group) nail->setPosition(kFar);
        clipper_probe->setPosition(kFar);
        paw->setPosition(kFar);
        play("dog_smile.mp3");
        setToolPicture(nail_button, "nail-clinner-button.png");
        scheduleOnce(&care_section::allbutton_enabled, 0.1f);
        // star_display looks for this value when the star lands, so it has to be set before the
        // flight ends.
        nail_state = 3;
        play("Change_Sound.mp3");
        pet.setMouth(4);
        rewardStarFlight(nail_menu);
    }

    if (ear_state == 1) {
        ear_state = 0;
        setToolPicture(ear_button, "ear-strimmer-button.png");
        scheduleOnce(&care_section::allbutton_enabled, 0.1f);
    } else if (ear_state == 2) {
        play("dog_well.mp3");
        setToolPicture(ear_button, "ear-strimmer-button.png");
        scheduleOnce(&care_section::allbutton_enabled, 0.1f);
        ear_state = 3;
        play("Change_Sound.mp3");
        pet.setMouth(4);
        rewardStarFlight(ear_menu);
    }
}

void care_section::button_changed1(float dt) {
    if (brush_state == 2) {
        brushCompletion();
    } else if (brush_state == 1) {
        brush_state = 0;
        parkTeeth();
        brush_probe->setPosition(kFar);
        setToolPicture(brush_button, "brush-button.png");
        scheduleOnce(&care_section::allbutton_enabled, 0.1f);
    }
}

// Reached from the end of the star sweep, or from a button_changed still pending from an earlier
// release. Moving to state 3 first makes whichever comes second do nothing.
void care_section::brushCompletion() {
    brush_state = 3;
    play("wow.mp3");
    parkTeeth();
    spinning_star->setPosition(kFar);
    // Ends both the endless spin and what is left of the sweep, including its closing callback.
    spinning_star->stopAllActions();
    setToolPicture(brush_button, "brush-button.png");
    play("Change_Sound.mp3");
    pet.setMouth(4);
    rewardStarFlight(brush_menu);
    scheduleOnce(&care_section::allbutton_enabled, 0.1f);
}

void care_section::brush_complete(float) {
    brush->setPosition(20000, 2000);
    for (auto* dirt : tooth_dirt) dirt->setPosition(kFarther);
    setToolPicture(brush_button, "brush-button.png");
}

// Pops the star up, flies it to the tool's menu and shrinks it away, 0.1 + 0.1 + 0.3 + 0.1 = 0.6 s
// in all, then calls star_display. The target is read once, at the start; menu and star are both
// children of this layer, so the position needs no conversion.
void care_section::rewardStarFlight(Menu* target) {
    reward_star->setPosition(P(357, 467));
    reward_star->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f * avg), ScaleTo::create(0.1f, avg),
                                            MoveTo::create(0.3f, target->getPosition()), ScaleTo::create(0.1f, 0),
                                            CallFunc::create([this] { star_display(0); })));
}

// Is not told which tool has finished; it finds it by state 3. Raising that to 4 locks the tool's
// button method and counts towards the next button.
void care_section::star_display(float) {
    const std::pair<int*, Sprite*> tools[] = {{&brush_state, brush_star}, {&nail_state, nail_star}, {&ear_state, ear_star}};
    for (auto [state, star] : tools) {
        if (*state != 3) continue;
        *state = 4;
        star->setVisible(true);
        pet.setMouth(3);
    }
}
