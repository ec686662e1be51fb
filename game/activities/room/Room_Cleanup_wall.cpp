// The swatter and its three mosquitoes, the lamp rebuilt in its popup, and the room spray.

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "game/activities/room/Room_Cleanup.h"

using namespace engine;

namespace {

// One-shot sounds only; the spray's loop is started and paused through the shared loop methods.
void play(const char* file) {
    Director::get().audio().play2d(file);
}

std::shared_ptr<EaseAction> easeTo(float d, Vec2 to) {
    return EaseBackInOut::create(MoveTo::create(d, to));
}

// Kept in each mosquito's opacity. 250 looks almost the same as 255, so a swatted mosquito stays
// visible while it shrinks.
constexpr int kAlive = 255, kSwatted = 250;

}  // namespace

// The comparison is exact, so the popup counts as closed at any other scale, including partway
// through its opening.
bool Room_Cleanup::lampPopupOpen() const {
    return lamp_popup->getScaleX() == avg && lamp_popup->getScaleY() == avg;
}

void Room_Cleanup::wallBegan(Vec2 p) {
    if (mosquito_state == 0 && swatter->getBoundingBox().containsPoint(p)) {
        play("tool_began.mp3");
        swatter->stopAllActions();
        mosquito_state = 1;
        for (Sprite* hint : mosquito_hints) hint->setVisible(true);
    }
    // The hint's visibility serves as the lamp's state: Mosquito_Variable_Method shows it after
    // the last mosquito, and hiding it here keeps a second tap from opening the popup again.
    if (lamp_hint->isVisible() && wall_lamp->getBoundingBox().containsPoint(p)) {
        play("tool_began.mp3");
        play("pop_up_open.mp3");
        touch_lock = 1;
        lamp_hint->setVisible(false);
        lamp_popup->runAction(
            Spawn::create(MoveTo::create(0.5f, {0, 0}), ScaleTo::create(0.5f, avg)));
        scheduleOnce(&Room_Cleanup::mangae_touch_method, 0.5f);
    }
    // A closed popup still keeps its thumbs' boxes at their popup places, out in the room: they
    // answer only while the popup is open.
    if (lampPopupOpen()) {
        for (int i = 0; i < 4; ++i) {
            // A part's state is 0 in the tray, 1 under the finger and 2 once placed, so a placed
            // part cannot be taken out again.
            if (lamp_part_state[i] != 0 || !part_thumbs[i]->getBoundingBox().containsPoint(p))
                continue;
            play("tool_began.mp3");
            // A part still sliding back to its tray is the finger's again.
            lamp_parts[i]->stopAllActions();
            // This cancels the delayed Show from wallEnded, which would otherwise bring the thumb
            // back while its part is being dragged.
            part_thumbs[i]->stopAllActions();
            lamp_part_state[i] = 1;
            touch_lock = 1;
            part_thumbs[i]->setVisible(false);
            lamp_parts[i]->setVisible(true);
        }
    }
    if (spray_state == 0 && room_spray->getBoundingBox().containsPoint(p)) {
        play("tool_began.mp3");
        room_spray->stopAllActions();
        startLoop("spray.mp3");
        spray_state = 1;
    }
}

void Room_Cleanup::sprayAndLampMoved(Vec2 p) {
    if (spray_state == 1) {
        room_spray->setPosition(p);
        // The particles are held weakly, so the handle is checked at each use.
        if (auto* s = spray_particles.get()) s->setPosition(p.x - 51 * sx, p.y + 138 * sy);
        if (room_spray->getBoundingBox().intersectsRect(background_copy->getBoundingBox())) {
            if (background_copy->getOpacity() < 20) {
                pauseLoop();
                spray_state = 2;
                if (auto* s = spray_particles.get()) s->setPosition(20000, 2000);
                room_spray->runAction(
                    Sequence::create(easeTo(0.3f, P(kSprayHome)), easeTo(0.3f, P(-107, 156))));
                scheduleOnce(&Room_Cleanup::Particle_Method, 1.0f);
                scheduleOnce(&Room_Cleanup::View_End_Method, 1.0f);
            } else {
                resumeLoop();
                // From 255, 118 touching moves bring the copy down to 19, and the next one ends
                // the chore. The value is kept when the spray is let go.
                background_copy->setOpacity(background_copy->getOpacity() - 2);
            }
        }
    }
    static constexpr int kOrder[] = {3, 2, 0, 1};
    // A part jumps from the finger to its exact target as soon as the finger is inside the slot's
    // window, borders included; no release is needed.
    for (int i : kOrder) {
        if (lamp_part_state[i] != 1) continue;
        Sprite* part = lamp_parts[i];
        part->setPosition(p);
        const LampSlot& slot = lampSlots()[i];
        if (p.x < slot.x0 || p.x > slot.x1 || p.y < slot.y0 || p.y > slot.y1) continue;
        play("bubble_pop.mp3");
        // Set before the jump starts, so lifting the finger during it does not send the part back
        // to the tray.
        lamp_part_state[i] = 2;
        part->setLocalZOrder(slot.z);
        part->runAction(JumpTo::create(0.5f, slot.target, 100, 1));
        scheduleOnce(&Room_Cleanup::Particle_Method, 0.5f);
        scheduleOnce(&Room_Cleanup::mangae_touch_method, 0.5f);
    }
}

void Room_Cleanup::swatterMoved(Vec2 p) {
    if (mosquito_state != 1) return;
    swatter->setPosition(p);
    // The swatter's striking end is up and to the left of the finger, so this box is tested and
    // not the whole sprite.
    swatter_hit_box->setPosition(p.x - 40 * sx, p.y + 310 * sy);
    for (int m = 0; m < 3; ++m) {
        if (mosquitoes[m]->getOpacity() != kAlive) continue;
        if (!mosquitoes[m]->getBoundingBox().intersectsRect(swatter_hit_box->getBoundingBox()))
            continue;
        swat(m);
        // One mosquito for each swing, even if the box touches two.
        return;
    }
}

// State 2 takes the swatter from the finger for the 1.5 s of the swing. Both mosquito sequences
// last 0.6 + 0.3 + 0.6 s, which is also when Mosquito_Variable_Method runs.
void Room_Cleanup::swat(int m) {
    mosquito_state = 2;
    mosquito_hints[m]->stopAllActions();
    // wallBegan shows all three hints again, so the used one is moved out of the room.
    mosquito_hints[m]->setPosition(2000, 2000);
    for (Sprite* hint : mosquito_hints) hint->setVisible(false);
    swatter->setPosition(P(swatPoints()[m]));
    auto tilt = [] { return RotateTo3D::create(0.3f, {-10, 0, 0}); };
    auto back = [] { return RotateTo3D::create(0.3f, {10, 0, 0}); };
    swatter->runAction(Sequence::create(tilt(), back(), DelayTime::create(0.3f), tilt(), back(),
                                        easeTo(0.3f, P(kSwatterHome))));
    Sprite* bee = mosquitoes[m];
    bee->setOpacity(kSwatted);
    bee->stopAllActions();
    // With sx and sy both 1 the first blow shrinks it to 0.5 and the second to 0. The jumps run
    // beside this with the same timing.
    bee->runAction(Sequence::create(ScaleTo::create(0.6f, (sx + sy) / 4), DelayTime::create(0.3f),
                                    ScaleTo::create(0.6f, 0)));
    bee->runAction(Sequence::create(JumpBy::create(0.6f, {0, 0}, 100, 1), DelayTime::create(0.3f),
                                    JumpBy::create(0.6f, {0, 0}, 70, 1)));
    scheduleOnce(&Room_Cleanup::Mosquito_Variable_Method, 1.5f);
    // Matches the two blows: the first tilt ends at 0.3 s, the second 0.9 s later at 1.2 s.
    schedule(&Room_Cleanup::Kill_Sound, 0.9f, 1, 0.3f);
}

void Room_Cleanup::Kill_Sound(float) {
    static constexpr const char* kClips[] = {"kill_1.mp3", "kill_2.mp3", "kill_3.mp3",
                                             "kill_4.mp3"};
    // The mask gives 0 to 3, for example 6 gives 2 and so kill_3.mp3. It fits exactly four clips
    // and must change with the list.
    play(kClips[praise_random() & 3u]);
}

void Room_Cleanup::Mosquito_Variable_Method(float) {
    bool allSwatted = true;
    for (Sprite* bee : mosquitoes) allSwatted = allSwatted && bee->getOpacity() == kSwatted;
    if (allSwatted) {
        // 4 matches no state test, so the swatter is out of use. Its exit waits 0.3 s for the
        // slide home begun in swat, and the lamp hint appears at 1.3 s, when it is gone.
        mosquito_state = 4;
        swatter->runAction(Sequence::create(DelayTime::create(0.3f), easeTo(1.0f, P(-153, 140))));
        lamp_hint->runAction(Sequence::create(DelayTime::create(1.3f), Show::create()));
    } else {
        mosquito_state = 0;
    }
    scheduleOnce(&Room_Cleanup::mangae_touch_method, 0.3f);
}

void Room_Cleanup::wallEnded() {
    if (mosquito_state == 1) {
        play("return_tool.mp3");
        mosquito_state = 0;
        for (Sprite* hint : mosquito_hints) hint->setVisible(false);
        swatter->runAction(easeTo(0.3f, P(kSwatterHome)));
        scheduleOnce(&Room_Cleanup::mangae_touch_method, 0.3f);
    }
    for (int i = 0; i < 4; ++i) {
        if (lamp_part_state[i] != 1) continue;
        play("return_tool.mp3");
        // The part is free again at once; if it is caught during the slide, wallBegan stops both
        // actions below.
        lamp_part_state[i] = 0;
        lamp_parts[i]->runAction(Sequence::create(
            EaseBackInOut::create(MoveTo::create(0.3f, part_thumbs[i]->getPosition())),
            Hide::create()));
        // Shown at 0.3 s, just as the part arrives and hides, so the thumb takes its place.
        part_thumbs[i]->runAction(Sequence::create(DelayTime::create(0.3f), Show::create()));
        scheduleOnce(&Room_Cleanup::mangae_touch_method, 0.3f);
    }
    if (spray_state == 1) {
        pauseLoop();
        play("return_tool.mp3");
        spray_state = 0;
        // Letting go parks the particles outside the room; the next move brings them back to the
        // nozzle.
        if (auto* s = spray_particles.get()) s->setPosition(20000, 2000);
        room_spray->runAction(easeTo(0.3f, P(kSprayHome)));
        scheduleOnce(&Room_Cleanup::mangae_touch_method, 0.3f);
    }
}
