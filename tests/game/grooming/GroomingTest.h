#pragma once
// The grooming scene driven by touches only, with the steps a child would take.

#include "engine/core/Director.h"
#include "game/activities/grooming/care_section.h"
#include "game/app/GameState.h"
#include "tests/game/GameTest.h"

class GroomingTest : public GameTest {
protected:
    care_section* g = nullptr;

    void start(int pet = 1) {
        which_character = pet;
        LevelNo = 1;
        run(care_section::scene());
        g = layerAs<care_section>();
        ASSERT_NE(g, nullptr);
    }

    static engine::Vec2 at(engine::Node* n) { return n->getPosition(); }
    void tapOn(engine::Node* n) { tap(n->getPositionX(), n->getPositionY()); }
    // n moves that wiggle by 2 points around (x, y).
    void rub(float x, float y, int n) {
        for (int i = 0; i < n; ++i) move(x + (i % 2) * 2.0f, y);
    }
    std::string mouth() const { return g->pet.part(PetRig::mouth)->pictureName(); }
    int clicks() const { return traceCount({"\"sound\"", "Button_Click.mp3"}); }

    void knockBowl() {
        tap(385, 608);
        advance(0.6);
        tap(385, 608);
        advance(1.6);  // the soap reaches its tray
    }
    // One pass over every bubble with the soap held.
    void soapPass() {
        for (auto* b : g->bubbles) {
            move(b->getPositionX(), b->getPositionY());
            move(b->getPositionX() + 3, b->getPositionY());
        }
    }
    void soapAll() {
        down(care_section::kTrayX, care_section::kTrayY);
        soapPass();
        advance(0.6);  // held still: every bubble grows full
        move(at(g->bubbles[0]).x, at(g->bubbles[0]).y);
        up();
    }
    void showerAndWait() {
        tap(384, 929);
        advance(2.8);  // the shower flies off, the towel slides to its tray
    }
    void towelAll() {
        down(care_section::kTrayX, care_section::kTrayY);
        rub(412, 500, 256);
        up();
        advance(1.7);  // the panel slides up
    }
    void bath() {
        knockBowl();
        soapAll();
        showerAndWait();
        towelAll();
    }
    void tapTool(engine::Menu* menu) { tap(menu->getPositionX(), menu->getPositionY()); }
    void brushAll() {
        tapTool(g->brush_menu);
        down(297, 373);  // the probe, 140 right and 40 up, covers the three dirt spots
        rub(297, 373, 52);
        up();
        advance(2.3);  // the spinning star's round, then the reward star's flight
    }
    void nailsAll() {
        tapTool(g->nail_menu);
        down(577, 89);
        move(203, 353);  // the probe touches the left hand: the paw opens
        advance(0.4);
        rub(400, 490, 60);
        rub(600, 490, 60);
        up();
        advance(1.2);
    }
    void earsAll() {
        tapTool(g->ear_menu);
        for (auto* spot : g->ear_spots) {
            const engine::Vec2 p = at(spot);
            down(p.x, p.y);
            move(p.x + 2, p.y);
            up();
            // Right of centre: the left spot lies partly over the (covered) more button.
            tap(p.x + 30, p.y);
        }
        advance(1.4);
    }
};
