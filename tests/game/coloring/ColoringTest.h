#pragma once
// The coloring scene in the headless game, driven by touches and the host's reward reports.

#include <string>

#include "engine/core/Director.h"
#include "game/activities/coloring/Coloring_View.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "tests/game/GameTest.h"

class ColoringTest : public GameTest {
protected:
    Coloring_View* c = nullptr;

    void start(int pet = 1) {
        which_character = pet;
        LevelNo = 7;
        run(Coloring_View::createScene());
        c = layerAs<Coloring_View>();
        ASSERT_NE(c, nullptr);
    }
    void hostSays(const std::string& word) {
        std::string error;
        ASSERT_TRUE(host().command({word}, error)) << error;
    }
    void reportVideoLoaded() {
        hostSays("reward-loaded");
        ASSERT_TRUE(LockManage);
    }

    // The middle of a node's box in the scene, where a finger would press it.
    static engine::Vec2 centreOf(const engine::Node* n) {
        const engine::Rect box = n->getBoundingBox();
        const engine::Vec2 mid{box.midX(), box.midY()};
        return n->getParent() ? n->getParent()->convertToWorldSpace(mid) : mid;
    }
    void tapOn(const engine::Node* n) {
        ASSERT_NE(n, nullptr);
        const engine::Vec2 p = centreOf(n);
        tap(p.x, p.y);
    }
    void tapPage(int n) { tapOn(c->pages[n]); }
    bool locked(int n) const { return level_lock[n] && level_lock[n]->isVisible(); }
    bool panelClosed() const { return c->panel->getScaleX() == 0 && c->panel->getScaleY() == 0; }

    // A page opened from the panel: the painting view is up.
    void openPage(int n) {
        tapPage(n);
        ASSERT_TRUE(panelClosed()) << "page " << n << " did not open";
        ASSERT_NE(c->paint, nullptr);
    }
    size_t dots() const { return c->paint ? c->paint->dots().size() : 0; }
    int selected() const {
        int which = -1, count = 0;
        for (int k = 0; k < 9; ++k)
            if (c->paint_colour[k]) which = k, ++count;
        return count == 1 ? which : (count == 0 ? -1 : -2);
    }
    bool paintSoundPaused() { return director().audio().isPaused(c->paint_sound); }
    int sounds(const std::string& file) const { return traceCount({"\"sound\"", "\"play\"", file}); }
    // A straight stroke: down at (x1, y1), `steps` moves to (x2, y2), up.
    void stroke(float x1, float y1, float x2, float y2, int steps = 10) {
        down(x1, y1);
        dragTo(x2, y2, steps);
        up();
    }
};
