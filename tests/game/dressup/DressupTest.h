#pragma once
// The dress-up scene in the headless game, pressed the way a child's finger would.

#include <string>

#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "game/activities/dressup/dressup_section.h"
#include "game/app/GameState.h"
#include "tests/game/GameTest.h"

class DressupTest : public GameTest {
protected:
    dressup_section* d = nullptr;

    void start(int pet = 1) {
        which_character = pet;
        LevelNo = 3;
        run(dressup_section::scene());
        d = layerAs<dressup_section>();
        ASSERT_NE(d, nullptr);
    }

    using Which = dressup_section::Which;
    engine::Sprite* button(Which w) const { return d->category(w).button; }
    engine::Sprite* item(Which w) const { return d->category(w).item; }
    int counter(Which w) const { return *d->category(w).counter; }
    // A tap on the middle of a node's box (design points: the layer is not squeezed here).
    void tapOn(const engine::Node* n) {
        const engine::Rect box = n->getBoundingBox();
        tap(box.midX(), box.midY());
    }
    void press(Which w, int times = 1) {
        for (int i = 0; i < times; ++i) tapOn(button(w));
    }
    int sounds(const std::string& file) const { return traceCount({"\"sound\"", "\"" + file + "\""}); }
    std::vector<engine::ParticleSystem*> sparkles() const {
        std::vector<engine::ParticleSystem*> out;
        for (engine::Node* n : findAll("attrection_star.plist"))
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(n)) out.push_back(p);
        return out;
    }
    void expectNoMissingFiles() const {
        for (const auto& line : traceLines())
            if (line.find("\"missing\"") != std::string::npos) ADD_FAILURE() << line;
    }
};
