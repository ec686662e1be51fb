/*
 * Checks the building of the dog house piece by piece, with buildTo(n) completing the first n
 * steps and leaving piece n on its tray. A piece goes from kWaiting to kHeld when taken, to
 * kPlaced when it snaps and to kPraised when its hop or shrinking ends, which also sends in the
 * next piece. Letting go off target returns it to kWaiting. Most steps snap when the piece's box
 * covers a test point, while some thumbs snap on touching another sprite's box. Step numbers in
 * the code start at 0, those in messages at 1.
 */
#include <algorithm>

#include "tests/game/house/HouseTest.h"

namespace {

using HouseBuild = HouseTest;
using engine::Vec2;

TEST_F(HouseBuild, TheFirstStickCanBeTakenWhileItSlidesInAndStopsSliding) {
    start();
    advance(0.4);
    // The position is read during the slide and kept, because the press must hit the stick there
    // and later checks compare with it.
    const Vec2 now = at(h->left_back_stick);
    ASSERT_NE(now, Vec2(375, 277));
    clearTrace();
    down(now.x, now.y);
    EXPECT_EQ(state(0), house_making::kHeld);
    EXPECT_EQ(sounds("button_press.mp3"), 1);
    // Taking the piece moves the hint from the tray to the place where the piece belongs.
    EXPECT_EQ(at(h->hint_hand), Vec2(299, 368));
    EXPECT_EQ(h->left_back_stick->getNumberOfRunningActions(), 0u);
    advance(1.0);  // held still: the old slide must not carry it to the tray
    EXPECT_EQ(at(h->left_back_stick), now);
    move(500, 700);
    EXPECT_EQ(at(h->left_back_stick), Vec2(500, 700));
    EXPECT_EQ(state(0), house_making::kHeld);
}

TEST_F(HouseBuild, ReleasedOffTargetAPieceGoesBackAndCanOnlyBeRetakenOnItsTrayPoint) {
    start();
    buildTo(1);
    ASSERT_EQ(at(piece(1)), Vec2(375, 277));
    clearTrace();
    down(375, 277);
    move(400, 600);
    up();
    EXPECT_EQ(state(1), house_making::kWaiting);
    EXPECT_EQ(sounds("return_tool.mp3"), 1);
    EXPECT_FALSE(h->hint_hand->isVisible());
    // The return is sampled twice: after 0.1 s the piece is still travelling, after 0.35 s it is
    // back on its tray point.
    advance(0.1);
    const Vec2 onTheWay = at(piece(1));
    ASSERT_NE(onTheWay, Vec2(375, 277));
    down(onTheWay.x, onTheWay.y);
    // This differs from the first slide in, during which a stick may be caught halfway.
    EXPECT_EQ(state(1), house_making::kWaiting) << "taken while still on its way back";
    up();
    advance(0.25);
    EXPECT_EQ(at(piece(1)), Vec2(375, 277));
    EXPECT_TRUE(h->hint_hand->isVisible());
    EXPECT_EQ(at(h->hint_hand), Vec2(493, 103)) << "the left front stick's own tray hint";
    down(375, 277);
    EXPECT_EQ(state(1), house_making::kHeld);
    up();
}

// A touch the platform takes away lets go of the piece like a lifted finger.
TEST_F(HouseBuild, ACancelledTouchSendsTheHeldPieceBack) {
    start();
    advance(1.05);
    down(375, 277);
    move(300, 450);
    ASSERT_EQ(state(0), house_making::kHeld);
    // The event entry takes platform screen coordinates, so the scene point is converted first.
    director().events().touchCancelled(director().convertToUI({300, 450}));
    frames(1);
    EXPECT_EQ(state(0), house_making::kWaiting);
    advance(0.3);
    EXPECT_EQ(at(piece(0)), Vec2(375, 277));
}

TEST_F(HouseBuild, APlacedPieceIsNeverTakenAgain) {
    start();
    buildTo(1);
    ASSERT_EQ(state(0), house_making::kPraised);
    clearTrace();
    // The press lands on the spot where the first stick was placed, so it is refused for its state
    // and not for missing the piece.
    down(200, 540);
    EXPECT_EQ(state(0), house_making::kPraised);
    EXPECT_EQ(sounds("button_press.mp3"), 0);
    move(375, 600);
    EXPECT_EQ(at(piece(0)), Vec2(200, 540));
    up();
    EXPECT_EQ(sounds("return_tool.mp3"), 0);
}

// Every test point of every point-tested step snaps its piece; a finger one point too far
// (the box just missing every test point) does not.
TEST_F(HouseBuild, EachTestPointSnapsAndJustOutsideDoesNot) {
    for (int n = 0; n < house_making::kPieces; ++n) {
        const auto& s = step(n);
        for (int k = 0; k < s.points; ++k) {
            SCOPED_TRACE("step " + std::to_string(n + 1) + " point " + std::to_string(k + 1));
            // Each test point gets a fresh scene, because a piece that has snapped cannot be taken
            // again.
            resetGameState();
            start();
            buildTo(n);
            const Vec2 t = s.test[k];
            const float hw = piece(n)->getContentSize().width / 2, hh = piece(n)->getContentSize().height / 2;
            // A finger position whose box holds none of the step's test points.
            Vec2 miss;
            bool found = false;
            // A shift of half the size plus one puts the box edge one point short of the target: a
            // piece 100 wide moves by 51 and its edge stops 1 away. Four directions are tried
            // because the shifted box may cover another test point of the same step.
            for (Vec2 off : {Vec2(hw + 1, 0), Vec2(-hw - 1, 0), Vec2(0, hh + 1), Vec2(0, -hh - 1)}) {
                const Vec2 cand = t + off;
                const engine::Rect box(cand.x - hw, cand.y - hh, 2 * hw, 2 * hh);
                bool any = false;
                for (int j = 0; j < s.points; ++j) any = any || box.containsPoint(s.test[j]);
                if (!any) {
                    miss = cand;
                    found = true;
                    break;
                }
            }
            // Without a true miss position, the check that the piece stays held would prove
            // nothing.
            ASSERT_TRUE(found);
            down(s.tray.x, s.tray.y);
            ASSERT_EQ(state(n), house_making::kHeld);
            move(miss.x, miss.y);
            EXPECT_EQ(state(n), house_making::kHeld);
            move(t.x, t.y);
            // The snap happens during the move, while the finger is still down.
            EXPECT_EQ(state(n), house_making::kPlaced);
            up();
            advance(0.5);  // the hop ends where the piece belongs
            EXPECT_EQ(at(piece(n)), s.placed);
        }
    }
}

// Thumbs tested against another sprite's box snap as soon as the boxes touch; step 12's target,
// the roof, is still hidden then.
TEST_F(HouseBuild, BoxTestedThumbsSnapWhenTheBoxesTouch) {
    for (int n : {7, 8, 9, 11}) {
        SCOPED_TRACE("step " + std::to_string(n + 1));
        resetGameState();
        start();
        buildTo(n);
        // The last branch serves index 11, whose target is the hidden roof; a sprite's bounding
        // box does not depend on its being visible.
        const engine::Sprite* other = n == 7 ? h->right_up_stick : n == 8 ? h->left_up_stick : n == 9 ? h->up_stick : h->up_square;
        if (n == 11) EXPECT_FALSE(other->isVisible());
        const engine::Rect box = other->getBoundingBox();
        const float hw = piece(n)->getContentSize().width / 2;
        down(390, 64);
        // The thumb's right edge ends one point short of the target box, then exactly on it, and
        // equal edges count as touching. With minX 300 and a half width of 40, x = 259 puts the
        // edge at 299 and x = 260 puts it at 300.
        move(box.minX() - hw - 1, box.midY());
        EXPECT_EQ(state(n), house_making::kHeld);
        move(box.minX() - hw, box.midY());
        EXPECT_EQ(state(n), house_making::kPlaced);
        up();
        advance(0.5);
        EXPECT_EQ(at(piece(n)), step(n).placed);
    }
}

TEST_F(HouseBuild, AStickHopsInPlaceThenIsPraisedAndBringsTheNext) {
    start();
    advance(1.05);
    clearTrace();
    down(375, 277);
    // The stick snaps 16 points below its final place, and the hop then carries it to exactly
    // (200, 540).
    move(200, 524);
    up();
    EXPECT_EQ(sounds("bubble_pop.mp3"), 1);
    EXPECT_EQ(state(0), house_making::kPlaced);
    EXPECT_FALSE(h->hint_hand->isVisible());
    // The hand is already set to the next tray hint while hidden, and shows once the next stick
    // has arrived.
    EXPECT_EQ(at(h->hint_hand), Vec2(493, 103));
    advance(0.25);
    EXPECT_GT(at(piece(0)).y, 540) << "hopping";
    // 0.25 + 0.27 = 0.52 s, just past the end of the hop, so praise and burst are checked as soon
    // as they are due.
    advance(0.27);
    EXPECT_EQ(at(piece(0)), Vec2(200, 540));
    EXPECT_EQ(state(0), house_making::kPraised);
    ASSERT_NE(h->bursts.latest(), nullptr);
    EXPECT_EQ(h->bursts.latest()->pictureName(), "night.plist");
    EXPECT_EQ(h->bursts.latest()->getPosition(), Vec2(200, 540));
    EXPECT_EQ(h->bursts.latest()->getLocalZOrder(), 15);
    int voices = 0;
    // The voice is picked at random, so the counts of all listed voices are added up and must come
    // to one.
    for (const auto& v : house_making::praise_list()) voices += sounds(v);
    EXPECT_EQ(voices, 1);
    EXPECT_NE(at(piece(1)).x, -200) << "the next stick is on its way";
    advance(0.5);
    EXPECT_EQ(at(piece(1)), Vec2(375, 277));
    EXPECT_TRUE(h->hint_hand->isVisible());
}

TEST_F(HouseBuild, AThumbShrinksAwayAndItsDecorationShows) {
    start();
    buildTo(7);
    ASSERT_EQ(at(piece(7)), Vec2(390, 64));
    clearTrace();
    down(390, 64);
    move(target(7).x, target(7).y);
    up();
    EXPECT_EQ(state(7), house_making::kPlaced);
    EXPECT_FALSE(h->right_curtain->isVisible());
    advance(0.52);
    // A thumb does not stay in the house as a stick does: it shrinks to nothing and the decoration
    // it stands for is shown instead.
    EXPECT_EQ(piece(7)->getScaleX(), 0);
    EXPECT_TRUE(h->right_curtain->isVisible());
    EXPECT_EQ(state(7), house_making::kPraised);
    EXPECT_EQ(h->bursts.latest()->getPosition(), Vec2(650, 727));
    advance(0.5);
    EXPECT_EQ(at(h->left_curtain_thumb), Vec2(390, 64));
    EXPECT_EQ(at(h->hint_hand), Vec2(500, 130));
    EXPECT_TRUE(h->hint_hand->isVisible());
}

TEST_F(HouseBuild, PiecesComeInTheFixedOrderAndEachShowsItsDecoration) {
    start();
    buildTo(house_making::kPieces);
    for (int n = 0; n < house_making::kPieces; ++n) {
        EXPECT_EQ(state(n), house_making::kPraised) << n;
        EXPECT_EQ(at(piece(n)), step(n).placed) << n;
    }
    for (engine::Sprite* d : {h->right_curtain, h->left_curtain, h->top, h->back_panel, h->up_square, h->down_piece})
        EXPECT_TRUE(d->isVisible()) << d->pictureName();
    // With no piece left to point at, the hand is parked far off screen.
    EXPECT_EQ(at(h->hint_hand), Vec2(2000, 20000));
    EXPECT_EQ(traceCount({"\"missing\""}), 0);
}

// The praise voice is one of the scene's thirteen, each about equally often, never silence.
TEST_F(HouseBuild, PraiseVoicesComeFromTheScenesThirteen) {
    start();
    // A fixed seed makes the picks repeatable, so the limits below cannot fail by chance from run
    // to run.
    set_praise_seed(7);
    clearTrace();
    const int picks = 1300;
    for (int i = 0; i < picks; ++i) h->random_sound(0);
    int total = 0;
    for (const auto& v : house_making::praise_list()) {
        const int n = sounds(v);
        // 1300 picks over 13 voices average 100 each, and a count from 61 to 139 passes.
        EXPECT_GT(n, 60) << v;
        EXPECT_LT(n, 140) << v;
        total += n;
    }
    // A silent pick or a voice outside the list would leave the sum below 1300.
    EXPECT_EQ(total, picks);
    EXPECT_EQ(house_making::praise_list().size(), 13u);
}

}  // namespace
