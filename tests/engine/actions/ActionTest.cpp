/*
 * Runs actions on sprites and checks the nodes they change, frame by frame. A test typically takes
 * a sprite from sprite(), starts an action with runAction(), steps time with advance() or
 * frames(), and reads the node: with a tolerance midway, exactly at the end. Single actions come
 * first, then sequences, spawns and repeats, then stopping and restarting from callbacks, where
 * the order in which actions were added decides what still steps in that frame. Expected numbers
 * rest on 60 frames a second and on the sprite starting at (100, 100) with scale 1.
 */
#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/DrawList.h"
#include "engine/core/Sprite.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

class ActionTest : public EngineTest {
protected:
    // A running sprite of 40 x 20 at (100, 100).
    Sprite* sprite() {
        // The first call sets up the running scene and later ones reuse its layer. In table tests
        // each case thus gets a fresh sprite, while those of earlier cases stay in the scene.
        if (!layer_) layer_ = runLayerScene();
        writePng("s.png", 40, 20);
        auto s = Sprite::create("s.png");
        s->setPosition(100, 100);
        return layer_->addChild(std::move(s));
    }
    // Borrowed from the running scene, which owns it; null until sprite() is first called.
    Layer* layer_ = nullptr;
};

TEST_F(ActionTest, IntervalActionsInterpolateAndEndExactly) {
    // Each action lasts 1 s; half is the value after 30 frames and end the value after 60. The
    // mirrored scale goes from -1 to 1 and so passes 0, while y goes from 2 to 0.5 and passes
    // 1.25. Turning from 350 to 10 adds 20 degrees, so halfway is 360, read as 0 after fmod.
    // Turning from 0 to 270 goes down by 90: halfway is -45, yet the end reads 270.
    struct Case {
        const char* what;
        std::function<ActionPtr()> make;
        std::function<void(Node*)> prepare;
        std::function<float(Node*)> read;
        float half, end;
    } cases[] = {
        {"move-to x",
         [] {
             // From x = 100 to 300, so 200 halfway. The y part moves as well but is not read.
             return MoveTo::create(1, {300, 500});
         },
         [](Node*) {}, [](Node* n) { return n->getPositionX(); }, 200, 300},
        {"move-by y",
         [] {
             // A relative move: 100 - 60 ends at 40 and passes 70.
             return MoveBy::create(1, {0, -60});
         },
         [](Node*) {}, [](Node* n) { return n->getPositionY(); }, 70, 40},
        {"scale-to uniform", [] { return ScaleTo::create(1, 3); }, [](Node*) {},
         [](Node* n) { return n->getScaleY(); }, 2, 3},
        {"scale-to x from mirrored", [] { return ScaleTo::create(1, 1, 0.5f); },
         [](Node* n) { n->setScale(-1, 2); }, [](Node* n) { return n->getScaleX(); }, 0, 1},
        {"scale-to y from its own start", [] { return ScaleTo::create(1, 1, 0.5f); },
         [](Node* n) { n->setScale(-1, 2); }, [](Node* n) { return n->getScaleY(); }, 1.25f, 0.5f},
        {"rotate-by", [] { return RotateBy::create(1, -720); }, [](Node* n) { n->setRotation(10); },
         [](Node* n) { return n->getRotation(); }, -350, -710},
        {"rotate-to short way up", [] { return RotateTo::create(1, 10); },
         [](Node* n) { n->setRotation(350); },
         [](Node* n) { return std::fmod(n->getRotation() + 720, 360.0f); }, 0, 10},
        {"rotate-to short way down", [] { return RotateTo::create(1, 270); },
         [](Node* n) { n->setRotation(0); }, [](Node* n) { return n->getRotation(); }, -45, 270},
        {"fade-to", [] { return FadeTo::create(1, 55); }, [](Node*) {},
         [](Node* n) { return float(n->getOpacity()); }, 155, 55},
        {"fade-out", [] { return FadeOut::create(1); }, [](Node* n) { n->setOpacity(100); },
         [](Node* n) { return float(n->getOpacity()); }, 50, 0},
        {"fade-in", [] { return FadeIn::create(1); }, [](Node* n) { n->setOpacity(0); },
         [](Node* n) { return float(n->getOpacity()); }, 128, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* s = sprite();
        c.prepare(s);
        s->runAction(c.make());
        advance(0.5);
        // The tolerance leaves room for whole-number opacity: a fade from 0 to 255 is at 127.5
        // halfway.
        EXPECT_NEAR(c.read(s), c.half, 1.0f);
        advance(0.5);
        EXPECT_EQ(c.read(s), c.end) << "the last step assigns the target exactly";
        EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
        // Another half second shows that a finished action no longer touches the node.
        advance(0.5);
        EXPECT_EQ(c.read(s), c.end);
    }
}

TEST_F(ActionTest, RotateToEndsOnTheAngleItWasGiven) {
    // Turning from 350 to 10 goes the short way (through 360) and must read 10 afterwards, not 370.
    Sprite* s = sprite();
    s->setRotation(350);
    s->runAction(RotateTo::create(0.5f, 10));
    float maxSeen = 0;
    // Half a second is 30 frames. The first 29 climb from 350 by two thirds of a degree each, to
    // about 369.3, which is why the largest value must pass 365. Frame 30 then assigns 10 itself.
    for (int i = 0; i < 29; ++i) {
        frames(1);
        maxSeen = std::max(maxSeen, s->getRotation());
        EXPECT_GE(s->getRotation(), 350.0f);
    }
    EXPECT_GT(maxSeen, 365.0f);
    frames(1);
    EXPECT_EQ(s->getRotation(), 10.0f);
}

TEST_F(ActionTest, StartValuesAreReadWhenTheActionStarts) {
    Sprite* s = sprite();
    auto move = MoveTo::create(1, {200, 100});
    // The place happens in the frame the delay ends, and the move begins from there: 0 to 200 in 1
    // s gives 100 halfway. A start read when the sequence was created would give 150.
    s->runAction(Sequence::create(DelayTime::create(0.5f), Place::create({0, 100}), move));
    advance(0.5);
    EXPECT_EQ(s->getPosition(), Vec2(0, 100));
    advance(0.5);
    EXPECT_NEAR(s->getPositionX(), 100, 1.0f) << "interpolates from the placed point, not from 100";
    advance(0.5);
    EXPECT_EQ(s->getPosition(), Vec2(200, 100));
}

TEST_F(ActionTest, JumpsArcAboveTheLineAndLandExactly) {
    // The flag chooses between an absolute target and an offset. For the jump-by, end is worked
    // out from the start: 100 - 60 and 100 + 40. The odd fractions in the second case would show
    // any rounding in the landing.
    struct Case {
        const char* what;
        bool to;
        Vec2 arg;
        float height;
        int jumps;
        Vec2 end;
    } cases[] = {{"jump-to one hop", true, {300, 100}, 50, 1, {300, 100}},
                 {"jump-to three hops", true, {123.456f, 78.9f}, 30, 3, {123.456f, 78.9f}},
                 {"jump-by two hops", false, {-60, 40}, 20, 2, {40, 140}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* s = sprite();
        const Vec2 from = s->getPosition();
        const float dur = 1.2f;
        s->runAction(c.to ? ActionPtr(JumpTo::create(dur, c.arg, c.height, c.jumps))
                          : ActionPtr(JumpBy::create(dur, c.arg, c.height, c.jumps)));
        // 1.2 s at 60 frames a second. The loop stops one short, because the landing frame is
        // checked for equality.
        const int total = 72;
        for (int i = 1; i < total; ++i) {
            frames(1);
            const float t = float(i) / total;
            // f is how far the current hop has got, and 4f(1 - f) is a parabola that is 0 at both
            // ends and 1 in the middle. With two hops, frame 18 of 72 gives t = 0.25 and f = 0.5,
            // so the sprite is the full 20 above the line.
            float f = std::fmod(t * c.jumps, 1.0f);
            const float lineY = from.y + (c.end.y - from.y) * t;
            EXPECT_NEAR(s->getPositionX(), from.x + (c.end.x - from.x) * t, 0.05f) << i;
            EXPECT_NEAR(s->getPositionY() - lineY, c.height * 4 * f * (1 - f), 0.2f) << i;
        }
        frames(1);
        EXPECT_EQ(s->getPosition(), c.end);
    }
}

TEST_F(ActionTest, InstantActionsShowHidePlaceAndCall) {
    Sprite* s = sprite();
    int calls = 0;
    s->runAction(Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create(),
                                  Place::create({7, 8}), CallFunc::create([&] { ++calls; })));
    frames(1);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(calls, 0);
    // Show, place and call take no time, so all three happen in the frame in which the delay runs
    // out.
    advance(0.1);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->getPosition(), Vec2(7, 8));
    EXPECT_EQ(calls, 1);
    advance(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, DelayWaitsItsDurationToTheFrame) {
    Sprite* s = sprite();
    int calls = 0;
    s->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
    // Checks both sides of the limit: 29 frames must be too few and the thirtieth enough, so small
    // errors in the summed frame times may not shift the call.
    frames(29);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, SequenceOfTwoScalesEndsExactlyAtItsLastValue) {
    Sprite* s = sprite();
    s->runAction(Sequence::create(ScaleTo::create(0.3f, 1.37f), ScaleTo::create(0.7f, 0.61f)));
    advance(0.3);
    EXPECT_EQ(s->getScale(), 1.37f);
    // 0.35 s is half of the second scale, so the value lies midway between the two targets, at
    // 0.99. That also shows that it started from 1.37.
    advance(0.35);
    EXPECT_NEAR(s->getScale(), (1.37f + 0.61f) / 2, 0.01f);
    advance(0.35);
    EXPECT_EQ(s->getScaleX(), 0.61f);
    EXPECT_EQ(s->getScaleY(), 0.61f);
}

TEST_F(ActionTest, SpawnRunsItsActionsTogetherEachToItsOwnEnd) {
    Sprite* s = sprite();
    int calls = 0;
    s->runAction(Spawn::create(MoveTo::create(1, {200, 100}), ScaleTo::create(0.5f, 2),
                               CallFunc::create([&] { ++calls; })));
    frames(1);
    EXPECT_EQ(calls, 1);
    // One frame has already run, so this brings the total to 30: the scale is done and the move is
    // halfway, at 150.
    advance(0.5 - kFrame);
    EXPECT_EQ(s->getScale(), 2.0f);
    EXPECT_NEAR(s->getPositionX(), 150, 0.5f);
    // The spawn lasts as long as its longest action. The finished scale must hold its value and
    // the callback must not run again while the move completes.
    advance(0.5);
    EXPECT_EQ(s->getPosition(), Vec2(200, 100));
    EXPECT_EQ(s->getScale(), 2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverRunsInstantActionsOncePerPass) {
    struct Case {
        const char* what;
        std::function<ActionPtr(int&)> make;
        // A pass without duration takes one frame, so 10 frames give 10 calls. Adding 100 in the
        // second callback tells the two apart: 3 frames give 3 x 101 = 303. A delay of 0.25 s
        // makes a pass of 15 frames, so 60 frames hold 4. With the call first, the fifth is not
        // yet due at frame 60, so the next pass may not begin in the frame that ends the last one.
        // The two scales make a pass of 30 frames, 4 in 120.
        int framesToRun, wantCalls;
    } cases[] = {
        {"instant only", [](int& n) { return Sequence::create(CallFunc::create([&n] { ++n; })); },
         10, 10},
        {"two instants",
         [](int& n) {
             return Sequence::create(CallFunc::create([&n] { ++n; }),
                                     CallFunc::create([&n] { n += 100; }));
         },
         3, 303},
        {"call then delay",
         [](int& n) {
             return Sequence::create(CallFunc::create([&n] { ++n; }), DelayTime::create(0.25f));
         },
         60, 4},
        {"delay then call",
         [](int& n) {
             return Sequence::create(DelayTime::create(0.25f), CallFunc::create([&n] { ++n; }));
         },
         60, 4},
        {"call between scales",
         [](int& n) {
             return Sequence::create(ScaleTo::create(0.25f, 2), CallFunc::create([&n] { ++n; }),
                                     ScaleTo::create(0.25f, 1));
         },
         120, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* s = sprite();
        int calls = 0;
        s->runAction(RepeatForever::create(c.make(calls)));
        frames(c.framesToRun);
        EXPECT_EQ(calls, c.wantCalls);
        // The callbacks hold a reference to calls, which ends with this loop body, so the endless
        // action must be stopped before then.
        s->stopAllActions();
        frames(5);
        EXPECT_EQ(calls, c.wantCalls);
    }
}

TEST_F(ActionTest, RepeatForeverOfTwoScalesLoopsWithExactTurningPoints) {
    Sprite* s = sprite();
    s->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 0.8f))));
    // Both turning points are compared exactly in each of five passes, so neither time nor scale
    // may drift from one pass to the next.
    for (int pass = 0; pass < 5; ++pass) {
        advance(0.5);
        EXPECT_EQ(s->getScale(), 1.2f) << pass;
        advance(0.5);
        EXPECT_EQ(s->getScale(), 0.8f) << pass;
    }
}

TEST_F(ActionTest, RepeatRunsItsPassesAndEndsExactly) {
    Sprite* s = sprite();
    int calls = 0;
    // Three passes take 0.75 s of the 1 s that follows, which leaves time for a fourth to show up
    // if there were one. Each move starts where the last ended: 100 + 3 x 10 = 130.
    s->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.25f, {10, 0}), CallFunc::create([&] { ++calls; })), 3));
    advance(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(s->getPositionX(), 130.0f);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, FrameAnimationShowsEachPictureForItsDelay) {
    // The widths differ from each other and from the 40 of "s.png", so the content size also tells
    // which picture is set.
    writePng("f0.png", 10, 10);
    writePng("f1.png", 20, 10);
    writePng("f2.png", 30, 10);
    struct Case {
        bool restore;
        const char* last;
    } cases[] = {{false, "f2.png"}, {true, "s.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restore);
        Sprite* s = sprite();
        s->runAction(Animate::create({"f0.png", "f1.png", "f2.png"}, 0.1f, c.restore));
        std::vector<std::string> seen;
        // Three pictures of 0.1 s take 18 frames. seen[i] is the picture after frame i + 1, so
        // seen[17] belongs to the frame in which the animation ends and, with restore, the first
        // picture is back.
        for (int i = 0; i < 18; ++i) {
            frames(1);
            seen.push_back(s->pictureName());
        }
        // 6 frames a picture; the change lands on the frame its time is reached.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(seen[size_t(i)], "f0.png") << i;
        // Indexes 5 and 11, where the picture changes, are left out of the loops, so rounding may
        // put the change a frame later.
        for (int i = 6; i < 11; ++i) EXPECT_EQ(seen[size_t(i)], "f1.png") << i;
        for (int i = 12; i < 17; ++i) EXPECT_EQ(seen[size_t(i)], "f2.png") << i;
        EXPECT_EQ(seen[17], c.last);
        EXPECT_EQ(s->getContentSize().width, c.restore ? 40.0f : 30.0f);
        frames(5);
        EXPECT_EQ(s->pictureName(), c.last);
    }
}

TEST_F(ActionTest, Rotate3DChangesOnlyTheDrawing) {
    Sprite* s = sprite();
    const Rect box = s->getBoundingBox();
    s->runAction(RotateTo3D::create(0.5f, {0, 60, 0}));
    advance(0.5);
    EXPECT_EQ(s->getRotation3D(), (Vec3{0, 60, 0}));
    EXPECT_EQ(s->getRotation(), 0.0f);
    EXPECT_EQ(s->getBoundingBox(), box);
    DrawList list;
    buildDrawList(*d().getRunningScene(), list);
    // Must stop the test on failure, because the quad is read from index 0 next.
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& q = list.commands[0];
    // Corners 0 and 1 span the width and 0 and 3 the height. The width shrinks by cos 60 = 0.5,
    // from 40 to 20, and the centre stays at x = 100.
    EXPECT_NEAR(q.v[1].pos.x - q.v[0].pos.x, 20.0f, 1e-3f) << "40 wide, turned 60 degrees about y";
    EXPECT_NEAR(q.v[3].pos.y - q.v[0].pos.y, 20.0f, 1e-3f) << "the height stays";
    EXPECT_NEAR((q.v[0].pos.x + q.v[1].pos.x) / 2, 100.0f, 1e-3f) << "squashed about its anchor";
    // About x squashes the height.
    s->runAction(RotateTo3D::create(0.1f, {60, 0, 0}));
    advance(0.1);
    // The target is absolute, so the turn about y is back at 0 and the height is now halved, from
    // 20 to 10. The list is reused, and index 0 must hold the new quad.
    buildDrawList(*d().getRunningScene(), list);
    EXPECT_NEAR(list.commands[0].v[3].pos.y - list.commands[0].v[0].pos.y, 10.0f, 1e-3f);
    EXPECT_EQ(s->getBoundingBox(), box);
}

TEST_F(ActionTest, StopAllActionsStopsAtOnce) {
    Sprite* s = sprite();
    int calls = 0;
    s->runAction(MoveTo::create(1, {200, 100}));
    s->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })));
    // Three frames: the move is under way, but the 0.1 s delay has not run out, so the callback is
    // still pending when everything is stopped.
    advance(0.05);
    const Vec2 at = s->getPosition();
    s->stopAllActions();
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
    // The node's entry must be gone right after the stop, without waiting for another frame.
    EXPECT_EQ(d().actions().targetCount(), baseTargets);
    advance(1);
    EXPECT_EQ(s->getPosition(), at);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTest, StopAllActionsFromInsideACallbackOfThatNode) {
    Sprite* s = sprite();
    int after = 0;
    // The order of adding matters: the move steps before the sequence that stops everything, and
    // the scale after it.
    s->runAction(MoveTo::create(1, {200, 100}));
    s->runAction(Sequence::create(DelayTime::create(0.2f),
                                  CallFunc::create([&] { s->stopAllActions(); }),
                                  CallFunc::create([&] { ++after; }), MoveTo::create(1, {0, 0})));
    s->runAction(ScaleTo::create(1, 3));
    advance(0.2);
    const Vec2 at = s->getPosition();
    const float scale = s->getScale();
    // The stop falls in frame 12. The scale has stepped in 11 frames by then, so it stands at 1 +
    // 2 x 11/60, about 1.367.
    EXPECT_NEAR(scale, 1 + 2 * 11 / 60.0f, 1e-4f)
        << "the scale after the stopping action did not step that frame";
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
    // Longer than any of the stopped actions had left, so one that had survived would show in the
    // position, the scale or the counter.
    advance(1.5);
    EXPECT_EQ(after, 0) << "the rest of the sequence never runs";
    EXPECT_EQ(s->getPosition(), at);
    EXPECT_EQ(s->getScale(), scale)
        << "actions after the stopping one in the list never step again";
    EXPECT_EQ(d().actions().targetCount(), baseTargets);
}

TEST_F(ActionTest, ACallbackMayStopAndRestartItsNodesActions) {
    Sprite* s = sprite();
    int calls = 0;
    // The callback clears the list while its own sequence is being stepped, then adds to it. Both
    // must work without upsetting the pass in progress.
    s->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                      ++calls;
                                      s->stopAllActions();
                                      s->runAction(MoveTo::create(0.5f, {300, 100}));
                                  })));
    advance(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s->getPositionX(), 100.0f)
        << "an action added during the pass waits for the next frame";
    EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
    // The new move first steps in the frame after the callback, so its 30 frames end exactly here.
    advance(0.5);
    EXPECT_EQ(s->getPositionX(), 300.0f);
    advance(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(d().actions().targetCount(), baseTargets);
}

TEST_F(ActionTest, ACallbackMayStopAnotherActionOfItsNode) {
    Sprite* s = sprite();
    // Declared first and captured by reference, because the scale is added after the sequence. The
    // callback reads the pointer when it runs, and by then it is set.
    Action* scale = nullptr;
    s->runAction(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { s->stopAction(scale); })));
    scale = s->runAction(ScaleTo::create(1, 3));
    scale->setTag(5);
    EXPECT_EQ(s->getActionByTag(5), scale);
    advance(0.1);
    // The sequence steps before the scale, so the scale is stopped before its step in frame 6. The
    // value read here must not change again.
    const float at = s->getScale();
    advance(1);
    EXPECT_EQ(s->getScale(), at);
    EXPECT_EQ(s->getActionByTag(5), nullptr);
}

TEST_F(ActionTest, RemoveSelfDetachesTheNode) {
    Sprite* s = sprite();
    // The handle turns false once the sprite is destroyed. The test asks it and the layer from
    // here on, since s is no longer valid after the removal.
    engine::WeakHandle<Sprite> h(s);
    s->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
    advance(0.1);
    EXPECT_FALSE(h);
    EXPECT_TRUE(layer_->getChildren().empty());
    EXPECT_EQ(d().actions().targetCount(), baseTargets);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheRunningSceneWait) {
    writePng("s.png", 4, 4);
    auto s = Sprite::create("s.png");
    s->runAction(MoveTo::create(0.5f, {50, 0}));
    // Twice the action's length passes, yet the sprite stays at its default position because it is
    // in no scene.
    advance(1);
    EXPECT_EQ(s->getPosition(), Vec2(0, 0));
    auto* layer = runLayerScene();
    // The move gives the sprite to the layer and leaves s empty, so the test goes on with the
    // returned pointer. The waiting action then needs just its own 0.5 s to arrive.
    Sprite* raw = layer->addChild(std::move(s));
    advance(0.5);
    EXPECT_EQ(raw->getPosition(), Vec2(50, 0));
}

}  // namespace
}  // namespace engine_test
