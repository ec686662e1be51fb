// Page 2 of the panel: stethoscope, ice pack, x-ray with bandage, cream tube, tablet.

#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "game/activities/doctor/doctor_section.h"

using namespace engine;

namespace {

void play(const char* file) {
    Director::get().audio().play2d(file);
}

bool overlaps(const Node* a, const Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// Stops the heartbeat by its id, and only while that id still plays the heartbeat: an id of a
// loop never started must not silence another sound.
void stopHeartbeat(int id) {
    // Ids start at 0 and outlive their loop, which is why the file is compared first.
    auto& audio = Director::get().audio();
    if (audio.fileOf(id) == "ad_heart_beat.mp3") audio.stop(id);
}

}  // namespace

// --- picks ---

void doctor_section::stethoscope_method() {
    // State 4 is final. A pick that got past this would set the state back to 1, and the next
    // button would wait for the tool once more.
    if (stethoscope_state == 4) return;
    allbutton_desabled();
    play("Button_Click.mp3");
    pet.setMouth(6);
    stethoscope_state = 1;
    setToolPicture(6, "blank_button.png");
    stethoscope->setPosition(P(35, 22));
    chest_mark->setPosition(P(385, 439));
}

void doctor_section::icepack_method() {
    if (icepack_state == 4) return;
    allbutton_desabled();
    play("Button_Click.mp3");
    pet.setMouth(6);
    icepack_state = 1;
    ice_bag->setPosition(P(232, 61));
    head_mark->setPosition(P(381, 694));
    setToolPicture(7, "blank_button.png");
}

void doctor_section::xray_method() {
    if (xray_state == 6) return;
    allbutton_desabled();
    play("Button_Click.mp3");
    xray_state = 1;
    xray_tool->setPosition(P(397, 91));
    setToolPicture(8, "blank_button.png");
}

void doctor_section::cream_method() {
    if (cream_state == 4) return;
    allbutton_desabled();
    play("Button_Click.mp3");
    pet.setMouth(2);
    cream_state = 1;
    cream_tube->setPosition(P(532, 72));
    setToolPicture(9, "blank_button.png");
}

void doctor_section::drugs_method() {
    if (tablet_state == 4) return;
    allbutton_desabled();
    play("Button_Click.mp3");
    tablet_state = 1;
    tablet->setPosition(P(687, 73));
    setToolPicture(10, "blank_button.png");
}

// --- touches ---

void doctor_section::closeBandagePanel() {
    // The closing steps take 0.3 + 0.3 + 0.2 = 0.8 s, so the panel is gone before xray_complete
    // runs at 1.0 s.
    bandage_panel->runAction(Sequence::create(
        ScaleTo::create(0.3f, 1.1f * avg), ScaleTo::create(0.3f, avg), ScaleTo::create(0.2f, 0)));
}

// Takes the bandage number from 1 to 8, not the array index, as the picture names need it. Setting
// state 4 at once makes secondBegan ignore further taps while the panel closes.
void doctor_section::putOnBandage(int k) {
    play("Button_Click.mp3");
    xray_state = 4;
    bandage_number = k;
    head_bandage->setPosition(P(362, 708));
    head_bandage->setTexture("bandage-" + std::to_string(k) + ".png");
    closeBandagePanel();
    scheduleOnce(&doctor_section::xray_complete, 1.0f);
}

void doctor_section::secondBegan(Vec2 p) {
    // In state 2 the resting x-ray tool acts as a button that opens the bandage panel. It is moved
    // away first, so a second tap cannot open the panel twice.
    if (xray_state == 2 && xray_tool->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        xray_tool->setPosition(20000, 20000);
        xray_picture->setPosition(20000, 20000);
        bandage_panel->runAction(Sequence::create(ScaleTo::create(0.3f, avg),
                                                  ScaleTo::create(0.2f, 1.1f * avg),
                                                  ScaleTo::create(0.2f, avg)));
        // The panel takes 0.7 s to open. State 3 is set only after 1.0 s, so no tap can choose a
        // bandage while the boxes are still growing.
        scheduleOnce(&doctor_section::xray_valuechange, 1.0f);
    } else if (xray_state == 3) {
        // Boxes in the panel's own space against the layer's point: the panel opens at scale 1.
        for (int k = 0; k < 8; ++k)
            if (bandages[k]->getBoundingBox().containsPoint(p)) putOnBandage(k + 1);
        // Closing without a choice still puts on bandage 1; otherwise the x-ray would stay at 3
        // and never finish.
        if (close_button->getBoundingBox().containsPoint(p)) putOnBandage(1);
    }
}

void doctor_section::secondMoved(Vec2 p) {
    if (stethoscope_state == 1) {
        follow(stethoscope, p);
        // The probe sits down and left of the finger, so the chest mark is met by that point and
        // not by the finger itself.
        stethoscope_probe->setPosition(p.x - 70 * sx, p.y - 60 * sy);
        if (overlaps(stethoscope_probe, chest_mark)) {
            // The loop belongs to the scene, so leaving while it plays silences it too.
            stopHeartbeat(heartbeat_sound_id);
            heartbeat_sound_id =
                Director::get().audio().play2d("ad_heart_beat.mp3", true, 1.0f, this);
            // From here the stethoscope ignores moves and the lifted finger; the callback 3 s
            // later stops the sound and sends it home.
            stethoscope_state = 2;
            stethoscope->setPosition(P(457, 510));
            chest_mark->setPosition(20000, 200000);
            stethoscope_probe->setPosition(20000, 200000);
            heart_button->setPosition(P(125, 462));
            heart->setPosition(P(125, 462));
            scheduleOnce(&doctor_section::stethoscope_complete, 3.0f);
        }
    }
    if (icepack_state == 1) {
        follow(ice_bag, p);
        ice_probe->setPosition(p.x, p.y - 40 * sy);
        // Once on the head the bag stays there for 2 s whatever the finger does, as state 2 shuts
        // it out of dragging and cancelling.
        if (overlaps(ice_probe, head_mark)) {
            icepack_state = 2;
            ice_bag->setPosition(P(385, 703));
            head_mark->setPosition(20000, 200000);
            ice_probe->setPosition(20000, 200000);
            scheduleOnce(&doctor_section::icepack_complete, 2.0f);
        }
    }
    if (cream_state == 1) {
        follow(cream_tube, p);
        if (overlaps(cream_tube, wound)) {
            // Takes 1 off per overlapping move, so a wound at 255 needs 255 moves and one more to
            // finish. Unlike the pimples, the wound is not reset by a pick, so strokes add up over
            // several tries.
            if (wound->getOpacity() != 0) {
                wound->setOpacity(wound->getOpacity() - 1);
            } else {
                cream_state = 2;
                wound->setOpacity(0);
                play("dog_happy.mp3");
                burst("star.plist", 384, 512);
                goHome(cream_tube, 532, 72);
                scheduleOnce(&doctor_section::button_changed, 0.4f);
            }
        }
    }
    if (tablet_state == 1) {
        follow(tablet, p);
        if (overlaps(tablet, mouth_target)) {
            // The tablet waits 0.5 s in the mouth and shrinks for 0.2 s before drugs_complete.
            // State 2 keeps the finger from pulling it out meanwhile.
            tablet_state = 2;
            pet.setMouth(4);
            tablet->setPosition(P(385, 476));
            tablet->runAction(Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0.2f, 0),
                                               CallFunc::create([this] { drugs_complete(); })));
        }
    }
    if (xray_state == 1) {
        follow(xray_tool, p);
        if (overlaps(xray_tool, xray_target)) {
            xray_state = 2;
            xray_picture->setPosition(P(389, 478));
            xray_tool->setPosition(P(333, 683));
            // The pulse marks the tool as something to tap. It grows from avg to 1.1 * avg and
            // back every 0.6 s, for as long as state 2 waits.
            xray_tool->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.3f, 1.1f * avg), ScaleTo::create(0.3f, avg))));
        }
    }
}

// Ends only the tool still being dragged, as on page 1. The chest and head marks go away with
// their probes, since they belong on screen only during a drag; the next pick sets them out again.
void doctor_section::secondEnded() {
    if (stethoscope_state == 1) {
        chest_mark->setPosition(20000, 20000);
        stethoscope_probe->setPosition(200000, 200000);
        goHome(stethoscope, 35, 22);
        scheduleOnce(&doctor_section::button_changed, 0.4f);
    }
    if (icepack_state == 1) {
        head_mark->setPosition(20000, 20000);
        ice_probe->setPosition(200000, 200000);
        goHome(ice_bag, 232, 61);
        scheduleOnce(&doctor_section::button_changed, 0.4f);
    }
    if (cream_state == 1) {
        goHome(cream_tube, 532, 72);
        scheduleOnce(&doctor_section::button_changed, 0.4f);
    }
    if (tablet_state == 1) {
        goHome(tablet, 687, 73);
        scheduleOnce(&doctor_section::button_changed, 0.4f);
    }
    if (xray_state == 1) {
        goHome(xray_tool, 397, 91);
        scheduleOnce(&doctor_section::button_changed, 0.4f);
    }
}

// --- callbacks ---

void doctor_section::stethoscope_complete(float) {
    // The loop repeats without end, so it must be stopped here before the closing sound.
    stopHeartbeat(heartbeat_sound_id);
    play("wow.mp3");
    burst("color_star_particle.plist", 125, 462);
    chest_mark->setPosition(20000, 20000);
    stethoscope_probe->setPosition(200000, 200000);
    goHome(stethoscope, 35, 22);
    scheduleOnce(&doctor_section::button_changed, 0.5f);
}

void doctor_section::icepack_complete(float) {
    play("cool.mp3");
    // The injury leaves the head only now, after the full 2 s of cooling; an early lift never gets
    // here.
    head_injury->setPosition(20000, 20000);
    burst("color_star_particle.plist", 385, 703);
    head_mark->setPosition(20000, 20000);
    ice_probe->setPosition(200000, 200000);
    goHome(ice_bag, 232, 61);
    scheduleOnce(&doctor_section::button_changed, 0.5f);
}

void doctor_section::xray_valuechange(float) {
    xray_state = 3;
}

void doctor_section::xray_complete(float) {
    play("dog_happy.mp3");
    play("ad_plaster.mp3");
    // The bandage's position is already scaled while burst takes design points, so it is divided
    // back: 362 * sx / sx gives 362.
    burst("color_star_particle.plist", head_bandage->getPositionX() / sx,
          head_bandage->getPositionY() / sy);
    scheduleOnce(&doctor_section::button_changed, 0.5f);
}

// Called by the tablet's own action once it has shrunk away, so there is no slide home to wait for
// and button_changed follows after 0.3 s.
void doctor_section::drugs_complete() {
    play("dog_well.mp3");
    if (auto* stars = burst("attrection_star.plist", 385, 476)) stars->setDuration(0.5f);
    scheduleOnce(&doctor_section::button_changed, 0.3f);
}
