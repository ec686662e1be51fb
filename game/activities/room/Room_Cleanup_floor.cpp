// The floor chores: the poops carried to the dustbin, the dust patch, the two puddles.

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "game/activities/room/Room_Cleanup.h"

using namespace engine;

namespace {

// Shorthand for one-shot sounds. The tools' looping sounds go through startLoop, pauseLoop and
// resumeLoop instead, because they have to stop and carry on with the chore.
void play(const char* file) {
    Director::get().audio().play2d(file);
}

// The back ease pulls away a little before moving and overshoots before it settles. The duration
// is unchanged by it, so timers set to the same number of seconds still match the end of the
// slide.
std::shared_ptr<EaseAction> easeTo(float d, Vec2 to) {
    return EaseBackInOut::create(MoveTo::create(d, to));
}

// Poop k's progress is kept on its hint hand as (rotation, opacity).
constexpr float kOnFloor = 0, kInTool = 10, kInBin = 20, kChoreDone = 40;

}  // namespace

// Each tool's state is 0 while it can be picked up and 1 while the finger holds it. Higher values
// match no test here, in floorMoved or in floorEnded, which is how a busy or finished tool is left
// alone.
void Room_Cleanup::floorBegan(Vec2 p) {
    if (poop_tool_state == 0 && poop_tool->getBoundingBox().containsPoint(p)) {
        play("tool_began.mp3");
        // Still sliding in? The finger has it now.
        poop_tool->stopAllActions();
        poop_tool_state = 1;
        touch_lock = 1;
        // floorEnded leaves carrying_poop set, so a tool let go halfway still holds its poop.
        // Picked up again, it has to point to the bin and not to the floor.
        if (carrying_poop == 1) {
            dustbin_hint->setVisible(true);
        } else {
            for (Sprite* hint : poop_hints) hint->setVisible(true);
        }
    }
    if (dust_state == 0 && dust_tool->getBoundingBox().containsPoint(p)) {
        play("tool_began.mp3");
        dust_tool->stopAllActions();
        // The loop starts paused; floorMoved resumes it when the tool touches the dirt.
        startLoop("dust_remover.mp3");
        dust_state = 1;
        touch_lock = 1;
    }
    if (water_state == 0 && water_tool->getBoundingBox().containsPoint(p)) {
        play("tool_began.mp3");
        water_tool->stopAllActions();
        startLoop("dust_remover.mp3");
        water_state = 1;
        touch_lock = 1;
        for (Sprite* hint : puddle_hints) hint->setVisible(true);
    }
}

// Scales are absolute and include sx and sy, so the bin is back at its normal size after 0.8 s.
// Body and lid each get their own call, because an action runs on one node.
void Room_Cleanup::binWobble(Sprite* part) {
    part->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(0.2f, sx, 1.1f * sy), RotateTo::create(0.2f, -2)),
        Spawn::create(ScaleTo::create(0.2f, sx, 1.2f * sy), RotateTo::create(0.2f, 0)),
        Spawn::create(ScaleTo::create(0.2f, sx, 1.1f * sy), RotateTo::create(0.2f, 2)),
        Spawn::create(ScaleTo::create(0.2f, sx, sy), RotateTo::create(0.2f, 0)),
        DelayTime::create(2.0f)));
}

void Room_Cleanup::dustBurst() {
    auto* burst = addChild(ParticleSystem::create("dust_blast.plist"), 5);
    burst->setPosition(dust_tool->getPositionX(), dust_tool->getPositionY() - 150);
    burst->setScale(sx, sy);
    // The end colour is the same grey with zero alpha, so the particles fade out without changing
    // hue.
    const Color4F grey{0.62f, 0.58f, 0.55f, 1.0f};
    burst->setStartColor(grey);
    burst->setEndColor({grey.r, grey.g, grey.b, 0.0f});
}

void Room_Cleanup::floorMoved(Vec2 p) {
    if (poop_tool_state == 1) {
        poop_tool->setPosition(p);
        if (carrying_poop == 0) {
            for (int k = 0; k < 2; ++k) {
                Sprite* hint = poop_hints[k];
                // A poop already in the bin stays there: only one lying on the floor is taken.
                if (!poop_tool->getBoundingBox().intersectsRect(poops[k]->getBoundingBox()))
                    continue;
                // The rotation is the mark to rely on: floorEnded sets hint 0 back to opacity 255
                // even after its poop was taken, while its rotation stays at 10 or more.
                if (hint->getOpacity() != 255 || hint->getRotation() != kOnFloor) continue;
                play("poop_collected.mp3");
                poop_tool->setTexture("poop_remove_tool_use.png");
                carrying_poop = 1;
                poop_tool->setLocalZOrder(3);
                hint->setRotation(kInTool);
                hint->setOpacity(254);
                hint->stopAllActions();
                hint->setVisible(false);
                // floorBegan shows both hands again at the next pick-up, so hiding a used one is
                // not enough; it is also parked far outside the room.
                hint->setPosition(2000, 20000);
                poop_hints[1 - k]->setVisible(false);
                poops[k]->setVisible(false);
                dustbin_hint->setVisible(true);
                dustbin_body->setPosition(P(664, -50));
                dustbin_lid->setPosition(P(664, -50));
                binWobble(dustbin_body);
                binWobble(dustbin_lid);
            }
        }
        // Tested in the same move as the pick-up above, so a tool that already touches the newly
        // placed bin drops its poop at once.
        if (carrying_poop == 1 &&
            poop_tool->getBoundingBox().intersectsRect(dustbin_body->getBoundingBox())) {
            for (int k = 0; k < 2; ++k) {
                if (poop_hints[k]->getRotation() != kInTool) continue;
                // State 2 keeps the finger from moving or returning the tool during the drop.
                // poop_variable_mangae ends it 0.7 s later.
                poop_tool_state = 2;
                carrying_poop = 0;
                dustbin_hint->setVisible(false);
                poop_hints[k]->setRotation(kInBin);
                poop_tool->setPosition(P(759, 421));
                Sprite* drop = tool_poops[k];
                const Vec2 at = drop->getPosition();
                // The wait of 0.2 s and the jump of 0.5 s add up to the two timers below: the tool
                // changes to its empty picture as the poop appears, and the next step starts as it
                // vanishes. Each poop drops once, so its end place 100 lower is never reset.
                drop->runAction(
                    Sequence::create(DelayTime::create(0.2f), Show::create(),
                                     Spawn::create(JumpTo::create(0.5f, {at.x, at.y - 100}, 170, 1),
                                                   RotateBy::create(0.5f, 360)),
                                     Hide::create()));
                scheduleOnce(&Room_Cleanup::Poop_Texture_Change, 0.2f);
                scheduleOnce(&Room_Cleanup::poop_variable_mangae, 0.7f);
            }
        }
    }
    if (dust_state == 1) {
        dust_tool->setPosition(p);
        // The part that cleans is 183 design points below the finger, so the overlap is tested
        // with this box and not with the whole tool.
        dust_hit_box->setPosition(p.x, p.y - 183 * sy);
        if (dust_hit_box->getBoundingBox().intersectsRect(dust_patch->getBoundingBox())) {
            // Each touching move takes off 1, and the test comes before the subtraction: at 20 a
            // move leaves 19, and the next one finishes the chore.
            if (dust_patch->getOpacity() < 20) {
                pauseLoop();
                dust_state = 2;
                dust_patch->setOpacity(0);
                dust_tool->runAction(
                    Sequence::create(easeTo(0.3f, P(kDustHome)), easeTo(1.0f, P(-133, 396))));
                // The wait of 1.3 s is the dust tool's 0.3 s home plus 1.0 s out to the left, so
                // the two tools do not cross.
                water_tool->runAction(
                    Sequence::create(DelayTime::create(1.3f), easeTo(1.0f, P(kWaterHome))));
                scheduleOnce(&Room_Cleanup::Particle_Method, 0.1f);
                scheduleOnce(&Room_Cleanup::mangae_touch_method, 1.3f);
            } else {
                resumeLoop();
                dust_patch->setOpacity(dust_patch->getOpacity() - 1);
            }
            // The dust tool's own opacity records which bursts have been fired: 255 none, 253 one,
            // 250 both. At 175 the first burst fires and sets 253, so 174 to 170 fire nothing
            // more; the second waits for 50. The ranges are wider than one step, but each gives a
            // single burst.
            const int left = dust_patch->getOpacity();
            if (left >= 170 && left <= 175 && dust_tool->getOpacity() == 255) {
                dust_tool->setOpacity(253);
                dustBurst();
            }
            if (left >= 45 && left <= 50 && dust_tool->getOpacity() == 253) {
                dust_tool->setOpacity(250);
                dustBurst();
            }
        }
    }
    if (water_state == 1) {
        water_tool->setPosition(p);
        water_hit_box->setPosition(p.x, p.y - 250 * sy);
        for (int k = 0; k < 2; ++k) {
            Sprite* puddle = puddles[k];
            if (!water_hit_box->getBoundingBox().intersectsRect(puddle->getBoundingBox())) continue;
            // A rotation of 1 marks a puddle as wiped. Without this test the transparent puddle
            // would finish again on every move across it.
            if (puddle->getRotation() != 0) continue;
            if (puddle->getOpacity() < 20) {
                pauseLoop();
                puddle->setRotation(1);
                puddle->setOpacity(0);
                puddle_hints[k]->stopAllActions();
                puddle_hints[k]->setVisible(false);
                puddle_hints[k]->setPosition(20000, 2000);
                scheduleOnce(&Room_Cleanup::Particle_Method, 0.1f);
            } else {
                resumeLoop();
                // From full opacity, 255, it takes 48 touching moves to reach 15, and the next one
                // finishes the puddle. Progress stays on the sprite, so letting go of the tool
                // loses nothing.
                puddle->setOpacity(puddle->getOpacity() - 5);
            }
        }
    }
}

// Only a tool in state 1 is sent home. A poop tool in the middle of its drop is in state 2, so
// lifting the finger does not disturb it.
void Room_Cleanup::floorEnded() {
    if (poop_tool_state == 1) {
        play("return_tool.mp3");
        poop_tool_state = 0;
        poop_tool->setLocalZOrder(1);
        poop_tool->runAction(easeTo(0.3f, P(kPoopHome)));
        for (Sprite* hint : poop_hints) hint->setVisible(false);
        dustbin_hint->setVisible(false);
        poop_hints[0]->setOpacity(255);
        // The same 0.3 s as the slide home.
        scheduleOnce(&Room_Cleanup::mangae_touch_method, 0.3f);
    }
    if (dust_state == 1) {
        pauseLoop();
        play("return_tool.mp3");
        dust_state = 0;
        dust_tool->runAction(easeTo(0.3f, P(kDustHome)));
        scheduleOnce(&Room_Cleanup::mangae_touch_method, 0.3f);
    }
    if (water_state == 1) {
        pauseLoop();
        play("return_tool.mp3");
        water_state = 0;
        for (Sprite* hint : puddle_hints) hint->setVisible(false);
        water_tool->runAction(easeTo(0.3f, P(98, 501)));
        scheduleOnce(&Room_Cleanup::mangae_touch_method, 0.3f);
    }
}

// Runs 0.2 s after the bin is reached, just as the falling poop becomes visible.
void Room_Cleanup::Poop_Texture_Change(float) {
    play("poop_goes_dusbin.mp3");
    poop_tool->setTexture("poop_remove_tool.png");
}

// Ends a drop: the tool goes home and the bin leaves until the next poop is picked up. Once both
// poops are binned, it also retires the tool and brings in the dust tool.
void Room_Cleanup::poop_variable_mangae(float) {
    play("poop_trase.mp3");
    poop_tool_state = 0;
    poop_tool->setLocalZOrder(6);
    dustbin_body->runAction(easeTo(0.5f, P(1000, -50)));
    dustbin_lid->runAction(easeTo(0.5f, P(1000, -50)));
    poop_tool->runAction(easeTo(0.3f, P(kPoopHome)));
    if (poop_hints[0]->getRotation() == kInBin && poop_hints[1]->getRotation() == kInBin) {
        // Moving hint 0 on from kInBin keeps this branch from being taken a second time.
        poop_hints[0]->setRotation(kChoreDone);
        // 20 matches none of the state tests, so the tool cannot be picked up while it leaves.
        poop_tool_state = 20;
        // The 0.3 s wait lets the slide home started above finish first. The dust tool then waits
        // 1.3 s, until this one is out.
        poop_tool->runAction(Sequence::create(DelayTime::create(0.3f), easeTo(1.0f, P(-157, 381))));
        dustbin_body->runAction(easeTo(1.0f, P(1000, -50)));
        dustbin_lid->runAction(easeTo(1.0f, P(1000, -50)));
        dust_tool->runAction(Sequence::create(DelayTime::create(1.3f), easeTo(1.0f, P(kDustHome))));
    }
    scheduleOnce(&Room_Cleanup::mangae_touch_method, 0.3f);
}
