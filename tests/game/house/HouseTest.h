#pragma once
// The house-building scene driven by touches only, with the steps a child would take.

#include <string>

#include "engine/core/Director.h"
#include "game/activities/house/house_making.h"
#include "game/app/GameState.h"
#include "tests/game/GameTest.h"

class HouseTest : public GameTest {
protected:
    house_making* h = nullptr;

    void start(int pet = 1) {
        which_character = pet;
        LevelNo = 6;
        run(house_making::createScene());
        h = layerAs<house_making>();
        ASSERT_NE(h, nullptr);
    }

    static engine::Vec2 at(engine::Node* n) { return n->getPosition(); }
    static const house_making::Step& step(int n) { return house_making::steps()[n]; }
    engine::Sprite* piece(int n) const { return h->pieces[n]; }
    int state(int n) const { return piece(n)->getOpacity(); }
    int sounds(const std::string& file) const { return traceCount({"\"sound\"", "\"" + file + "\""}); }

    // A point where the piece of step n snaps when the finger holds it there.
    engine::Vec2 target(int n) const {
        const auto& s = step(n);
        if (s.points > 0) return s.test[0];
        const engine::Sprite* box = n == 7 ? h->right_up_stick : n == 8 ? h->left_up_stick : n == 9 ? h->up_stick : h->up_square;
        return box->getPosition();
    }
    // Takes the piece of step n on its tray and drags it in a few moves to `to`, then lifts.
    void drag(int n, engine::Vec2 to, int steps = 6) {
        down(step(n).tray.x, step(n).tray.y);
        dragTo(to.x, to.y, steps);
        up();
    }
    // Places the piece of step n and waits until the next one rests on the tray.
    void place(int n) {
        drag(n, target(n));
        ASSERT_GE(state(n), house_making::kPlaced) << "step " << n + 1 << " did not snap";
        advance(1.05);
    }
    // Steps 1 to n (n pieces), starting once the first stick has slid in.
    void buildTo(int n) {
        advance(1.05);
        for (int k = 0; k < n; ++k) place(k);
    }
    // All thirteen pieces, the puppy moving in and the buttons at rest.
    void buildAll() {
        buildTo(house_making::kPieces);
        advance(2.5);
    }
    void tapOn(engine::Node* n) { tap(n->getPositionX(), n->getPositionY()); }
};
