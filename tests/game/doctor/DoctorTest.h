#pragma once
// The doctor scene driven by touches only, with the steps a child would take. Tools are steered
// by their centres (or their probes' offsets), so the steps hold for any picture size that lets a
// finger do them.

#include <string>

#include "engine/core/Director.h"
#include "game/activities/doctor/doctor_section.h"
#include "game/app/GameState.h"
#include "tests/game/GameTest.h"

class DoctorTest : public GameTest {
protected:
    doctor_section* d = nullptr;

    void start(int pet = 1) {
        which_character = pet;
        LevelNo = 2;
        run(doctor_section::scene());
        d = layerAs<doctor_section>();
        ASSERT_NE(d, nullptr);
    }

    static engine::Vec2 at(const engine::Node* n) { return n->getPosition(); }
    // n moves that wiggle by 2 points around (x, y).
    void rub(float x, float y, int n) {
        for (int i = 0; i < n; ++i) move(x + (i % 2) * 2.0f, y);
    }
    // n moves to the same point.
    void hold(float x, float y, int n) {
        for (int i = 0; i < n; ++i) move(x, y);
    }
    std::string mouth() const { return d->pet.part(PetRig::mouth)->pictureName(); }
    std::string mouthPicture(int n) const {
        return "charactor-" + std::to_string(which_character) + "-mouth-exp-" + std::to_string(n) +
               ".png";
    }
    int plays(const std::string& file) const {
        return traceCount({"\"sound\"", "\"play\"", "\"" + file + "\""});
    }

    // One cotton pad from the bottle to opening wound k (0 to 3).
    void padWound(int k) {
        down(154, 225);
        move(doctor_section::woundTable()[k].x, doctor_section::woundTable()[k].y);
        up();
    }
    // The whole opening dressing; the panel is on screen when it returns.
    void dressing() {
        advance(0.9);  // the overlay, the bottle and the wounds have come in
        for (int k = 0; k < 4; ++k) padWound(k);
        advance(0.8);
    }
    void tapButton(int n) {
        const engine::Vec2 p = at(d->tool_menus[n - 1]);
        tap(p.x, p.y);
    }
    void pageForward() {
        tap(725, 172);
        advance(0.6);
    }
    void pageBack() {
        tap(49, 172);
        advance(0.6);
    }

    // --- each treatment from its pick to its panel star ---
    void pimplesAll() {
        tapButton(1);
        down(421, 512);
        hold(421, 512, 86);
        up();
        advance(1.0);
    }
    void leftEye() {
        down(251, 664);
        move(251, 664);
        up();
        for (int i = 0; i < 3; ++i) tap(267, 653);
        advance(1.3);
    }
    void rightEye() {
        down(417, 631);
        move(417, 631);
        up();
        for (int i = 0; i < 3; ++i) tap(384, 659);
        advance(1.3);
    }
    void eyesAll() {
        tapButton(2);
        leftEye();
        tapButton(2);
        rightEye();
        advance(0.6);
    }
    // The probe sits 70 right and 40 up of the finger.
    void nailsAll() {
        tapButton(3);
        const engine::Vec2 hand = at(d->pet.part(PetRig::left_hand));
        down(hand.x - 70, hand.y - 40);
        move(hand.x - 70, hand.y - 40);
        advance(0.5);  // the long nails grow
        for (const auto& n : doctor_section::nailTable()) move(n.x - 70, n.y - 40);
        up();
        advance(1.5);
    }
    // The probe sits 70 left and 20 down of the finger.
    void splintersAll() {
        tapButton(4);
        down(600, 300);
        for (const auto& s : doctor_section::splinterTable()) move(s.x + 70, s.y + 20);
        advance(0.7);  // they fall out
        move(600, 300);
        up();
        advance(1.1);
    }
    // The probe sits 70 right and 70 down of the finger.
    void injectionAll() {
        tapButton(5);
        down(206, 534);
        move(206, 534);
        up();
        advance(4.6);
    }
    // The probe sits 70 left and 60 down of the finger.
    void stethoscopeAll() {
        tapButton(6);
        down(455, 499);
        move(455, 499);
        up();
        advance(4.2);
    }
    // The probe sits 40 below the finger.
    void icePackAll() {
        tapButton(7);
        down(381, 734);
        move(381, 734);
        up();
        advance(3.2);
    }
    void xrayAll(int bandage = 5) {
        tapButton(8);
        down(326, 693);
        move(326, 693);
        up();
        tap(333, 683);
        advance(1.1);
        const engine::Vec2 b = doctor_section::bandageTable()[bandage - 1];
        tap(b.x, b.y);
        advance(2.2);
    }
    void creamAll() {
        tapButton(9);
        down(478, 532);
        hold(478, 532, 256);
        up();
        advance(1.1);
    }
    void tabletAll() {
        tapButton(10);
        down(388, 478);
        move(388, 478);
        up();
        advance(1.7);
    }
};
