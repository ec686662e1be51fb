#pragma once
// The feeding scene driven by touches only, with the steps a child would take.

#include <string>

#include "engine/core/Director.h"
#include "game/activities/feeding/Eating_View.h"
#include "game/app/GameState.h"
#include "tests/game/GameTest.h"

class FeedingTest : public GameTest {
public:
    // Places the scene puts its tools and bowl, design points.
    static constexpr float kFoodBowlToolX = 81, kFoodBowlToolY = 492;
    static constexpr float kPopupBowlX = 598, kPopupBowlY = 571;
    static constexpr float kTapX = 259, kTapY = 757;
    static constexpr float kBoneToolX = 341, kBoneToolY = 675;
    static constexpr float kBoneX = 184, kBoneY = 152;
    static constexpr float kFoodBagX = 164, kFoodBagY = 359;
    static constexpr float kBowlX = 189, kBowlY = 110;
    static constexpr float kMilkWaterBowlX = 701, kMilkWaterBowlY = 770;
    static constexpr float kWaterPanelX = 51, kWaterPanelY = 361;
    static constexpr float kMilkX = 174, kMilkY = 517;
    static constexpr float kMouthX = 587, kMouthY = 366;

protected:
    Eating_View* f = nullptr;

    void start(int pet = 1) {
        which_character = pet;
        LevelNo = 5;
        run(Eating_View::createScene());
        f = layerAs<Eating_View>();
        ASSERT_NE(f, nullptr);
    }

    static engine::Vec2 at(engine::Node* n) { return n->getPosition(); }
    std::string mouth() const { return f->pet.part(PetRig::mouth)->pictureName(); }
    int sounds(const std::string& file) const {
        return traceCount({"\"sound\"", "\"play\"", "\"" + file + "\""});
    }

    // Carries whatever the finger takes at (x, y) to the mouth and lets go.
    void carryToMouth(float x, float y) {
        down(x, y);
        dragTo(560, 340, 12);
        up();
    }

    void firstWash() {
        advance(1.1);  // the hand comes
        tap(kFoodBowlToolX, kFoodBowlToolY);
        advance(0.6);
        tap(kPopupBowlX, kPopupBowlY);
        advance(0.6);
        tap(kTapX, kTapY);
        advance(3.7);  // the popup has closed, the hand points at the bone tool
    }
    void boneStep() {
        tap(kBoneToolX, kBoneToolY);
        advance(1.1);
        carryToMouth(kBoneX, kBoneY);
        advance(3.1);
    }
    void foodStep() {
        tap(kFoodBagX, kFoodBagY);
        advance(2.5);
        carryToMouth(kBowlX, kBowlY);
        advance(2.6);
    }
    void secondWash() {
        tap(kMilkWaterBowlX, kMilkWaterBowlY);
        advance(0.6);
        tap(kPopupBowlX, kPopupBowlY);
        advance(0.6);
        tap(kTapX, kTapY);
        advance(3.7);
    }
    void waterStep() {
        tap(kWaterPanelX, kWaterPanelY);
        advance(2.5);
        carryToMouth(kBowlX, kBowlY);
        advance(2.6);
    }
    void milkStep() {
        tap(kMilkX, kMilkY);
        advance(2.5);
        carryToMouth(kBowlX, kBowlY);
        advance(2.4);
    }
};
