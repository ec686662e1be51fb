// Completion of the tools: cancel or finish in button_changed, the reward star's flight, the
// panel stars and the next button.

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "game/activities/doctor/doctor_section.h"

using namespace engine;

namespace {

void play(const char* file) {
    Director::get().audio().play2d(file);
}

// Being this far off also keeps a sprite's box from meeting a target or a touch, so parking ends
// its part in hit tests as well as hiding it.
void park(Node* n) {
    n->setPosition(20000, 20000);
}

}  // namespace

// Shared by both endings, despite the name: finished tools need their button picture and the panel
// back too. It leaves the tool's state alone, so the caller must set that itself.
void doctor_section::cancelSteps(int n) {
    setToolPicture(n, buttonPicture(n));
    scheduleOnce(&doctor_section::allbutton_enabled, 0.1f);
}

// The star's flight takes 0.1 + 0.1 + 0.3 + 0.1 = 0.6 s before star_display runs, and by then the
// caller must have put the tool at its waiting state, or no panel star appears. Ending at scale 0
// hides the star and lets the next reward grow from nothing.
void doctor_section::reward(int n) {
    play("Change_Sound.mp3");
    pet.setMouth(4);
    reward_star->setPosition(P(357, 467));
    reward_star->runAction(
        Sequence::create(ScaleTo::create(0.1f, 1.1f * avg), ScaleTo::create(0.1f, avg),
                         MoveTo::create(0.3f, tool_menus[n - 1]->getPosition()),
                         ScaleTo::create(0.1f, 0), CallFunc::create([this] { star_display(); })));
}

void doctor_section::finishSteps(int n) {
    cancelSteps(n);
    reward(n);
}

// Scheduled by every tool without saying which one ended, so it looks at all ten. For each tool
// the value 1 means the finger was lifted too early, and the later value tested below it means the
// treatment is complete. Callers delay it so that the tool can slide home before it is parked.
void doctor_section::button_changed(float) {
    if (pimple_state == 1) {
        park(progress_frame);
        progress_bar->setPercentage(0);
        park(progress_bar);
        pimple_state = 0;
        for (Node* n : {(Node*)pimple_remover, (Node*)face_skin, (Node*)pimples}) park(n);
        cancelSteps(1);
    }
    if (pimple_state == 2) {
        pimple_state = 3;
        park(progress_frame);
        progress_bar->setPercentage(0);
        park(progress_bar);
        // Its slide home (0.3 s) outlasts this run (0.2 s) and would bring it back onto the panel.
        pimple_remover->stopAllActions();
        for (Node* n : {(Node*)pimple_remover, (Node*)face_skin, (Node*)pimples}) park(n);
        // Only the finished branch takes these off the puppy; after a cancel they stay, since the
        // treatment is still to be done.
        face_pimples->setPosition(200000, 20000);
        finishSteps(1);
    }

    if (dropper_state == 1) {
        pet.setMouth(3);
        dropper_state = 0;
        park(dropper);
        cancelSteps(2);
    }
    if (dropper_state == 2) {
        // Starts from 0 so that one finished eye merely frees the dropper for another pick. With 4
        // drops left and 0 right the tool is cancelled; with 4 and 4 the state becomes 3 and the
        // reward starts.
        dropper_state = 0;
        park(dropper);
        cancelSteps(2);
        if (left_eye_drops == 4 && right_eye_drops == 4) {
            dropper_state = 3;
            play("dog_well.mp3");
            reward(2);
        }
    }

    // Once the paws are open the cutter is no longer cancelled, because cutting may take several
    // strokes.
    if (cutter_state == 1 && nail_hand_state == 0) {
        cutter_state = 0;
        nail_hand_state = 0;
        park(nail_cutter);
        cancelSteps(3);
    }
    if (cutter_state == 2) {
        park(nail_cutter);
        for (auto* nail : long_nails) park(nail);
        for (auto* nail : cut_nails) park(nail);
        park(cutter_probe);
        park(open_paws);
        cancelSteps(3);
        cutter_state = 3;
        reward(3);
    }

    if (plucker_state == 1) {
        pet.setMouth(3);
        plucker_state = 0;
        park(plucker);
        park(plucker_probe);
        cancelSteps(4);
    }
    if (plucker_state == 2) {
        park(plucker);
        park(plucker_probe);
        cancelSteps(4);
        plucker_state = 3;
        reward(4);
    }

    if (injection_state == 1) {
        pet.setMouth(3);
        injection_state = 0;
        for (Node* n : {syringe_body, syringe_top, syringe_liquid}) park(n);
        cancelSteps(5);
    }
    // The state has been 2 since the needle met its mark; this call comes only after the liquid
    // has drained and the syringe has slid home.
    if (injection_state == 2) {
        for (Node* n : {syringe_body, syringe_top, syringe_liquid}) park(n);
        cancelSteps(5);
        injection_state = 3;
        reward(5);
    }

    if (stethoscope_state == 1) {
        pet.setMouth(3);
        stethoscope_state = 0;
        park(stethoscope);
        cancelSteps(6);
    }
    if (stethoscope_state == 2) {
        park(stethoscope);
        heart->setPosition(200000, 200000);
        heart_button->setPosition(200000, 200000);
        cancelSteps(6);
        stethoscope_state = 3;
        reward(6);
    }

    if (icepack_state == 1) {
        pet.setMouth(3);
        icepack_state = 0;
        park(ice_bag);
        cancelSteps(7);
    }
    if (icepack_state == 2) {
        park(ice_bag);
        cancelSteps(7);
        icepack_state = 3;
        reward(7);
    }

    if (cream_state == 1) {
        pet.setMouth(3);
        cream_state = 0;
        park(cream_tube);
        cancelSteps(9);
    }
    if (cream_state == 2) {
        park(cream_tube);
        cancelSteps(9);
        cream_state = 3;
        reward(9);
    }

    if (tablet_state == 1) {
        tablet_state = 0;
        park(tablet);
        cancelSteps(10);
    }
    if (tablet_state == 2) {
        park(tablet);
        cancelSteps(10);
        tablet_state = 3;
        reward(10);
    }

    if (xray_state == 1) {
        xray_state = 0;
        park(xray_tool);
        cancelSteps(8);
    }
    // States 2 and 3 match neither branch, so the x-ray is left alone while the bandage is still
    // being chosen.
    if (xray_state == 4) {
        park(xray_tool);
        cancelSteps(8);
        xray_state = 5;
        reward(8);
    }
}

// Runs when the reward star lands. It is not told which tool earned it, so it shows the panel star
// of each tool waiting at 3 and moves that tool to 4, which keeps a later landing from handling it
// again.
void doctor_section::star_display() {
    const std::pair<int*, int> tools[] = {
        {&pimple_state, 1},  {&dropper_state, 2},   {&cutter_state, 3},
        {&plucker_state, 4}, {&injection_state, 5}, {&stethoscope_state, 6},
        {&icepack_state, 7}, {&cream_state, 9},     {&tablet_state, 10},
    };
    for (auto [state, n] : tools) {
        if (*state != 3) continue;
        *state = 4;
        panel_stars[n - 1]->setVisible(true);
        pet.setMouth(3);
    }
    // The x-ray waits at 5 instead of 3, so it cannot share the table above.
    if (xray_state == 5) {
        xray_state = 6;
        panel_stars[7]->setVisible(true);
        pet.setMouth(3);
    }
}

// Tests for the exact final values, so a tool whose star is still flying holds the button back.
void doctor_section::nextvisible_check(float) {
    const int done[] = {pimple_state,  dropper_state,   cutter_state,
                        plucker_state, injection_state, stethoscope_state,
                        icepack_state, cream_state,     tablet_state};
    for (int s : done)
        if (s != 4) return;
    if (xray_state == 6) next_button->setPosition(P(720, 875));
}
