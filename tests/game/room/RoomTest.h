#pragma once
// The room cleanup scene driven by touches only, with the steps a child would take.

#include <string>

#include "engine/core/Director.h"
#include "game/activities/room/Room_Cleanup.h"
#include "game/app/GameState.h"
#include "tests/game/GameTest.h"

class RoomTest : public GameTest {
protected:
    Room_Cleanup* g = nullptr;

    void start(int pet = 1) {
        which_character = pet;
        LevelNo = 4;
        run(Room_Cleanup::createScene());
        g = layerAs<Room_Cleanup>();
        ASSERT_NE(g, nullptr);
    }

    static engine::Vec2 at(engine::Node* n) { return n->getPosition(); }
    // n moves that wiggle by 2 points around (x, y).
    void rub(float x, float y, int n) {
        for (int i = 0; i < n; ++i) move(x + (i % 2) * 2.0f, y);
    }
    engine::AudioEngine& sounds() { return director().audio(); }
    bool loopPaused() { return sounds().isPaused(g->loop_sound_id); }

    // --- the six chores, each from its tool at home to the next tool at home ---
    void poopToolHome() { advance(2.1); }
    // Poop 1 from the left, then into the bin.
    void carryPoop1() {
        down(100, 310);
        dragTo(450, 310, 10);
        dragTo(650, 310, 8);
        up();
        advance(1.1);
    }
    void carryPoop2() {
        down(100, 310);
        dragTo(300, 150, 10);
        dragTo(650, 200, 8);
        up();
        advance(1.1);
    }
    void poops() {
        carryPoop1();
        carryPoop2();
        advance(2.3);  // the dust tool slides in
    }
    void dust() {
        down(133, 396);
        rub(378, 400, 237);
        up();
        advance(2.4);  // the water tool slides in
    }
    void water() {
        down(99, 501);
        rub(643, 368, 49);
        rub(246, 378, 49);
        up();
        advance(2.5);  // the swatter slides in
    }
    // The finger point whose swatter hit box lies on mosquito m (0 to 2).
    engine::Vec2 swatFinger(int m) {
        const engine::Vec2 b = at(g->mosquitoes[m]);
        return {b.x + 40, b.y - 310};
    }
    void swatOne(int m) {
        down(153, 200);
        const engine::Vec2 f = swatFinger(m);
        move(f.x, f.y);
        up();
        advance(1.9);  // freed after 1.5 s, home after 1.8 s
    }
    void mosquitoes() {
        for (int m = 0; m < 3; ++m) swatOne(m);
        advance(1.4);  // the lamp hint shows
    }
    void placePart(int i) {
        const engine::Vec2 thumb = Room_Cleanup::thumbPlaces()[i];
        down(thumb.x + 50,
             thumb.y);  // right of centre: thumb 1's left edge lies under the more button
        const engine::Vec2 target = Room_Cleanup::lampSlots()[i].target;
        dragTo(target.x, target.y, 6);
        up();
        advance(0.6);
    }
    void lamp() {
        tap(679, 522);
        advance(0.6);
        for (int i = 0; i < 4; ++i) placePart(i);
        advance(2.0);  // the popup closes, the spray slides in
    }
    void spray() {
        down(107, 156);
        rub(300, 500, 119);
        up();
        advance(2.2);  // the puppy walks in and smiles
    }
};
