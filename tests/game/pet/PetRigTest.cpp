/*
 * Checks how a rig builds a pet from separate part sprites on a layer, and how it swaps the mouth
 * and blinks. The global which_character selects the pictures, so each test sets it before build;
 * offsets, the z order of the hands and the blink overlay are arguments of build. One table of pet
 * 2 holds the expected pictures and places, and the places serve for pet 3 as well. Creation order
 * matters throughout, because parts of equal z are drawn in the order they arrived.
 */
#include "game/pet/PetRig.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Scene.h"
#include "game/app/GameState.h"
#include "tests/game/GameTest.h"

namespace {

// Gives each test an empty layer in a running scene, so that child counts start from zero and time
// can be advanced for the blink.
class PetRigTest : public GameTest {
protected:
    engine::Layer* layer = nullptr;

    void SetUp() override {
        // The base set-up comes first, before any scene is created or run.
        GameTest::SetUp();
        auto scene = engine::Scene::create();
        layer = scene->addChild(engine::Layer::create());
        run(scene);
    }
};

// A part's picture and its place at the base size with no offset.
struct Expected {
    PetRig::Part part;
    const char* file;
    float x, y;
};

// The order is the creation order, not just a listing: the first test compares row i with child i
// of the layer. The nose picture is spelled "character" where the others have "charactor", and the
// names must match the picture files exactly.
const Expected kPet2[] = {
    {PetRig::tail, "charactor-2-tail.png", 238, 390},
    {PetRig::body, "charactor-2-body.png", 392, 413},
    {PetRig::left_hand, "charactor-2-left-hand.png", 303, 443},
    {PetRig::right_hand, "charactor-2-right-hand.png", 468, 443},
    {PetRig::head, "charactor-2-head.png", 386, 616},
    {PetRig::right_leg, "charactor-2-right-leg.png", 466, 248},
    {PetRig::left_leg, "charactor-2-left-leg.png", 318, 248},
    {PetRig::left_ear, "charactor-2-left-ear.png", 253, 700},
    {PetRig::right_ear, "charactor-2-right-ear.png", 521, 664},
    {PetRig::nose, "character-2-nose.png", 387, 542},
    {PetRig::eyes, "charactor-2-eye-exp-1.png", 385, 599},
    {PetRig::left_pupil, "charactor-2-left-eye-lance.png", 323, 589},
    {PetRig::right_pupil, "charactor-2-right-eye-lance.png", 449, 589},
    {PetRig::left_brow, "charactor-2-left-eye-bro.png", 313, 656},
    {PetRig::right_brow, "charactor-2-right-eye-bro.png", 457, 656},
    {PetRig::mouth, "charactor-2-mouth-exp-3.png", 387, 486},
};

TEST_F(PetRigTest, Pet2LoadsEveryPartAtItsPlaceInTableOrder) {
    which_character = 2;
    PetRig rig;
    rig.build(layer, 0, 0, 0, false);
    // A hard stop, because the loop indexes the children by table row.
    ASSERT_EQ(layer->getChildren().size(), 16u);
    for (size_t i = 0; i < std::size(kPet2); ++i) {
        const Expected& e = kPet2[i];
        SCOPED_TRACE(e.file);
        engine::Sprite* s = rig.part(e.part);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->pictureName(), e.file);
        // The name alone would match even if the file could not be read.
        EXPECT_FALSE(s->getTexture()->empty()) << "picture did not load";
        EXPECT_FLOAT_EQ(s->getPositionX(), e.x);
        EXPECT_FLOAT_EQ(s->getPositionY(), e.y);
        EXPECT_FLOAT_EQ(s->getScaleX(), 1);
        EXPECT_FLOAT_EQ(s->getScaleY(), 1);
        EXPECT_EQ(s->getAnchorPoint().x, 0.5f);
        EXPECT_EQ(s->getAnchorPoint().y, 0.5f);
        EXPECT_EQ(s->getParent(), layer);
        // Creation order is drawing order among equal z.
        EXPECT_EQ(layer->getChildren()[i].get(), s);
    }
    EXPECT_FALSE(traceHas("\"missing\"")) << "a part picture is missing";
    // The last argument of build was false, so there is no overlay sprite to return.
    EXPECT_EQ(rig.blink(), nullptr);
}

TEST_F(PetRigTest, OffsetsStayUnscaledWhilePositionsAndScalesFollowTheVisibleSize) {
    which_character = 3;
    // The table's places are for 768 by 1024, and 1536 / 768 = 2 while 1536 / 1024 = 1.5. Unequal
    // factors also reveal x and y being mixed up.
    director().setDesignResolutionSize({1536, 1536});  // sx = 2, sy = 1.5
    PetRig rig;
    rig.build(layer, 200, -120, 1, false);
    for (const Expected& e : kPet2) {
        engine::Sprite* s = rig.part(e.part);
        // The tail lands at 238 * 2 + 200 = 676. Scaling the offset too would give 876.
        EXPECT_FLOAT_EQ(s->getPositionX(), e.x * 2 + 200) << e.file;
        EXPECT_FLOAT_EQ(s->getPositionY(), e.y * 1.5f - 120) << e.file;
        EXPECT_FLOAT_EQ(s->getScaleX(), 2);
        EXPECT_FLOAT_EQ(s->getScaleY(), 1.5f);
    }
}

TEST_F(PetRigTest, HandsTakeTheSceneZOrderAndNoOtherPartDoes) {
    which_character = 1;
    for (int handsZ : {0, 1}) {
        // A new layer for each value, so the parts of the two rigs never share a parent.
        auto scene = engine::Scene::create();
        auto* l = scene->addChild(engine::Layer::create());
        PetRig rig;
        rig.build(l, 0, 0, handsZ, false);
        for (size_t p = 0; p < PetRig::part_count; ++p) {
            const auto part = static_cast<PetRig::Part>(p);
            // Hands may be raised above the rest of the pet; the other parts must stay at 0
            // whatever is passed.
            const bool hand = part == PetRig::left_hand || part == PetRig::right_hand;
            EXPECT_EQ(rig.part(part)->getLocalZOrder(), hand ? handsZ : 0) << p;
        }
    }
}

TEST_F(PetRigTest, BlinkOverlayLiesBetweenTheLeftAndRightBrow) {
    which_character = 4;
    PetRig rig;
    rig.build(layer, 200, -120, 1, true);
    ASSERT_NE(rig.blink(), nullptr);
    EXPECT_EQ(rig.blink()->pictureName(), "charactor-4-eye-exp-5.png");
    // The same point as the base eyes, 385 and 599, moved by the offset to (585, 479).
    EXPECT_FLOAT_EQ(rig.blink()->getPositionX(), 385 + 200);
    EXPECT_FLOAT_EQ(rig.blink()->getPositionY(), 599 - 120);
    // Sixteen parts and the overlay.
    ASSERT_EQ(layer->getChildren().size(), 17u);
    // Same z as the face parts, so arrival decides: over the eyes and pupils, under the right brow.
    const auto arrival = [&](PetRig::Part p) { return rig.part(p)->getOrderOfArrival(); };
    EXPECT_EQ(rig.blink()->getLocalZOrder(), 0);
    EXPECT_GT(rig.blink()->getOrderOfArrival(), arrival(PetRig::left_brow));
    EXPECT_GT(rig.blink()->getOrderOfArrival(), arrival(PetRig::right_pupil));
    EXPECT_LT(rig.blink()->getOrderOfArrival(), arrival(PetRig::right_brow));
    EXPECT_LT(rig.blink()->getOrderOfArrival(), arrival(PetRig::mouth));
}

TEST_F(PetRigTest, MouthSwapKeepsPlaceScaleAndZ) {
    which_character = 2;
    PetRig rig;
    rig.build(layer, 0, 0, 0, false);
    // Fetched once and used after each swap: setMouth has to change this sprite's picture and not
    // put a new sprite in its place.
    engine::Sprite* m = rig.part(PetRig::mouth);
    const auto pos = m->getPosition();
    const int z = m->getLocalZOrder();
    // The mouth is made last, so it is the last child; a swap that removed and added it again
    // could still pass on place and z.
    const size_t index = layer->getChildren().size() - 1;
    // Starts away from the default 3 so that the first call must change something, and ends on 3,
    // which the refused numbers below must leave standing.
    for (int n : {4, 2, 5, 6, 3}) {
        rig.setMouth(n);
        EXPECT_EQ(m->pictureName(), "charactor-2-mouth-exp-" + std::to_string(n) + ".png");
        EXPECT_EQ(m->getPosition().x, pos.x);
        EXPECT_EQ(m->getPosition().y, pos.y);
        EXPECT_EQ(m->getLocalZOrder(), z);
        EXPECT_EQ(layer->getChildren()[index].get(), m);
    }
    // There is no mouth 1, nor anything past 6: the picture stays.
    for (int n : {1, 0, 7, -3}) {
        rig.setMouth(n);
        EXPECT_EQ(m->pictureName(), "charactor-2-mouth-exp-3.png");
    }
}

// A cycle is a 1.0 s wait, two passes of seven frames at 0.2 s (2.8 s) and a 2.0 s rest, 5.8 s in
// all.
TEST_F(PetRigTest, BlinkRunsItsFramesAndRepeatsEvery5_8Seconds) {
    which_character = 2;
    PetRig rig;
    rig.build(layer, 0, 0, 1, true);
    rig.startBlink();
    engine::Sprite* eye = rig.blink();
    auto shown = [&] { return eye->pictureName(); };
    const char* frames[] = {"5", "2", "3", "4", "3", "2", "5"};
    auto name = [](const char* n) { return std::string("charactor-2-eye-exp-") + n + ".png"; };
    for (int cycle = 0; cycle < 2; ++cycle) {
        const double start = cycle * 5.8;
        // Two passes of the animation, 0.2 s per frame, from 1.0 s into the cycle; sampled mid-frame.
        for (int pass = 0; pass < 2; ++pass)
            for (int f = 0; f < 7; ++f) {
                // Cycle 1, pass 1, frame 2 gives 5.8 + 1.0 + 1.4 + 0.4 + 0.1 = 8.7 s. The last 0.1
                // keeps the sample away from a frame change.
                const double at = start + 1.0 + pass * 1.4 + f * 0.2 + 0.1;
                // Advances to an absolute time, so rounding to whole frames does not add up over
                // the samples.
                advance(at - director().getTotalTime());
                EXPECT_EQ(shown(), name(frames[f])) << "cycle " << cycle << " pass " << pass << " frame " << f;
            }
        // The 2 s rest ends the cycle on the last frame.
        advance(start + 5.7 - director().getTotalTime());
        EXPECT_EQ(shown(), name("5"));
    }
    // The base eyes are never re-textured.
    EXPECT_EQ(rig.part(PetRig::eyes)->pictureName(), "charactor-2-eye-exp-1.png");
}

TEST_F(PetRigTest, BlinkWithoutOverlayDoesNothing) {
    which_character = 1;
    PetRig rig;
    // Called before build, when the rig has no sprites yet; it must simply return.
    rig.startBlink();
    rig.build(layer, 0, 0, 0, false);
    // Now the parts exist but the overlay does not. The blink must not fall back on the base eyes
    // or another part, hence the action count over all of them.
    rig.startBlink();
    for (size_t p = 0; p < PetRig::part_count; ++p)
        EXPECT_EQ(rig.part(static_cast<PetRig::Part>(p))->getNumberOfRunningActions(), 0u);
}

}  // namespace
