/*
 * Checks easing in two stages: first the bare curve functions against known values and overshoot
 * limits, then the ease actions that wrap another action and feed it curved time. The action tests
 * step a sprite frame by frame, sixty frames to the second, and compare its position or scale with
 * what the curve predicts. Values may pass the target on the way, but after the last frame they
 * must equal it exactly.
 */
#include "engine/actions/Ease.h"
#include "engine/core/Sprite.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

TEST(EaseCurves, EndPointsAreExactAndKnownValuesHold) {
    struct Case {
        const char* what;
        std::function<float(float)> f;
        float at, want;
    } cases[] = {
        {"back-in-out 0", ease::backInOut, 0, 0},
        {"back-in-out 1", ease::backInOut, 1, 1},
        {"back-in-out 0.5", ease::backInOut, 0.5f, 0.5f},
        {"back-in-out 0.25", ease::backInOut, 0.25f, -0.0996818f},
        {"back-in-out 0.75", ease::backInOut, 0.75f, 1.0996818f},
        {"back-out 0", ease::backOut, 0, 0},
        {"back-out 1", ease::backOut, 1, 1},
        {"back-out 0.5", ease::backOut, 0.5f, 1.0876975f},
        {"back-in 0.5", ease::backIn, 0.5f, -0.0876975f},
        {"elastic 0", [](float t) { return ease::elasticInOut(t, 0.3f); }, 0, 0},
        {"elastic 1", [](float t) { return ease::elasticInOut(t, 0.3f); }, 1, 1},
        {"elastic 0.5", [](float t) { return ease::elasticInOut(t, 0.3f); }, 0.5f, 0.5f},
        {"elastic 0.25 period 0.3", [](float t) { return ease::elasticInOut(t, 0.3f); }, 0.25f,
         -0.0078125f},
        {"elastic 0.75 period 0.3", [](float t) { return ease::elasticInOut(t, 0.3f); }, 0.75f,
         1.0078125f},
        {"elastic 0.25 period 0.45", [](float t) { return ease::elasticInOut(t, 0.45f); }, 0.25f,
         0.0119694f},
    };
    // The wanted values also check each other: back-in-out gives -0.0996818 at 0.25 and 1.0996818
    // at 0.75, which add up to 1, and so do back-in and back-out at 0.5. The tolerance absorbs
    // float rounding.
    for (const auto& c : cases) EXPECT_NEAR(c.f(c.at), c.want, 1e-5f) << c.what;
}

TEST(EaseCurves, BackAndElasticOvershootBothWays) {
    float lo = 1, hi = 0;
    // Samples 0.001 to 0.999 and leaves out the end points, so the extremes found must come from
    // inside the curve.
    for (int i = 1; i < 1000; ++i) {
        const float t = float(i) / 1000;
        lo = std::min(lo, ease::backInOut(t));
        hi = std::max(hi, ease::backInOut(t));
    }
    EXPECT_NEAR(lo, -0.1f, 0.005f);
    EXPECT_NEAR(hi, 1.1f, 0.005f);
    float elo = 1, ehi = 0;
    for (int i = 1; i < 1000; ++i) {
        const float t = float(i) / 1000;
        elo = std::min(elo, ease::elasticInOut(t, 0.3f));
        ehi = std::max(ehi, ease::elasticInOut(t, 0.3f));
    }
    EXPECT_LT(elo, -0.05f);
    EXPECT_GT(ehi, 1.05f);
}

class EaseTest : public EngineTest {
protected:
    // Starts a new layer scene on each call, so a looping test gets a sprite with no actions left
    // from the case before. The layer owns the sprite; the returned pointer is only good while
    // that layer lives.
    Sprite* sprite() {
        auto* layer = runLayerScene();
        writePng("s.png", 10, 10);
        auto s = Sprite::create("s.png");
        s->setPosition(0, 0);
        return layer->addChild(std::move(s));
    }
};

TEST_F(EaseTest, EasedMoveFollowsTheCurveAndLandsExactly) {
    struct Case {
        const char* what;
        std::function<ActionPtr(ActionPtr)> wrap;
        std::function<float(float)> curve;
    } cases[] = {
        {"back-in-out", [](ActionPtr a) { return EaseBackInOut::create(a); }, ease::backInOut},
        {"back-out", [](ActionPtr a) { return EaseBackOut::create(a); }, ease::backOut},
        {"elastic period 0.3", [](ActionPtr a) { return EaseElasticInOut::create(a, 0.3f); },
         [](float t) { return ease::elasticInOut(t, 0.3f); }},
        {"elastic period 0.6", [](ActionPtr a) { return EaseElasticInOut::create(a, 0.6f); },
         [](float t) { return ease::elasticInOut(t, 0.6f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* s = sprite();
        s->runAction(c.wrap(MoveTo::create(1, {600, 0})));
        // The move runs one second from x 0 to 600, so frame i stands at 600 times the curve at
        // i/60. For back-out, frame 30 gives 600 * 1.0876975, about 652.6, well past the target.
        for (int i = 1; i < 60; ++i) {
            frames(1);
            EXPECT_NEAR(s->getPositionX(), 600 * c.curve(float(i) / 60), 0.05f) << i;
        }
        frames(1);
        EXPECT_EQ(s->getPositionX(), 600.0f);
    }
}

TEST_F(EaseTest, AnEaseAroundASequencePassesItsOvershootThrough) {
    struct Case {
        const char* what;
        std::function<ActionPtr(ActionPtr)> wrap;
        // True when the curve also dips below 0 near its start; back-out overshoots only at the
        // far end.
        bool under;
    } cases[] = {
        {"back-out", [](ActionPtr a) { return EaseBackOut::create(a); }, false},
        {"back-in-out", [](ActionPtr a) { return EaseBackInOut::create(a); }, true},
        {"elastic", [](ActionPtr a) { return EaseElasticInOut::create(a, 0.3f); }, true},
    };
    // Each child covers half of the eased time, so overshoot is doubled inside it. With
    // back-in-out a low of about -0.1 puts the first child at -0.2, scale 0.8, and a high of about
    // 1.1 puts the second at 1.2, scale 3.2. A sequence that clamped its time to 0..1 would fail
    // both limits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* s = sprite();
        s->setScale(1);
        s->runAction(c.wrap(Sequence::create(ScaleTo::create(0.5f, 2), ScaleTo::create(0.5f, 3))));
        float lo = 1, hi = 1;
        // Stops one frame short of the full second, so the landing on exactly 3 is checked apart
        // from the overshoot.
        for (int i = 0; i < 59; ++i) {
            frames(1);
            lo = std::min(lo, s->getScale());
            hi = std::max(hi, s->getScale());
        }
        EXPECT_GT(hi, 3.05f) << "past the last value";
        if (c.under) {
            EXPECT_LT(lo, 0.95f) << "below the first value";
        }
        frames(1);
        EXPECT_EQ(s->getScale(), 3.0f);
        EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(EaseTest, EasesInsideASequenceEndExactlyBeforeTheNextStarts) {
    Sprite* s = sprite();
    s->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.5f, 2)),
                                  EaseElasticInOut::create(ScaleTo::create(0.5f, 0.5f))));
    // This is the seam between the two eases. The first must leave exactly 2 behind, because the
    // second takes its start value from there.
    advance(0.5);
    EXPECT_EQ(s->getScale(), 2.0f);
    advance(0.5);
    EXPECT_EQ(s->getScale(), 0.5f);
}

TEST_F(EaseTest, StoppingAnEasedSequenceStopsItsChildren) {
    Sprite* s = sprite();
    int calls = 0;
    s->runAction(EaseBackInOut::create(Sequence::create(MoveTo::create(0.5f, {100, 0}),
                                                        CallFunc::create([&] { ++calls; }),
                                                        MoveTo::create(0.5f, {0, 0}))));
    // At 0.2 seconds the first move is still running and the CallFunc, due halfway through, has
    // not fired. The full second that follows would carry the whole sequence to its end if a child
    // were still running.
    advance(0.2);
    s->stopAllActions();
    const Vec2 at = s->getPosition();
    advance(1);
    EXPECT_EQ(s->getPosition(), at);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine_test
