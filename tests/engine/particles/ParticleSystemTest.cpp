/*
 * Checks particle systems from their description file to the quads they draw. Each test writes a
 * small plist, creates a system from it, puts it in a running scene and advances time, then looks
 * at the particle count, the draw list or the trace. A system with a duration stops emitting,
 * waits for its last particles to die and then leaves its parent, so tests that outlast it hold a
 * weak handle. An unreadable file gives a system that emits nothing but stays in the scene.
 */
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

// Wraps key and value pairs in the smallest complete plist document, so each test spells out only
// the keys it cares about.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
           "</dict></plist>";
}

class ParticleSystemTest : public EngineTest {
protected:
    // A burst: 10 particles a second for 0.5 s, each living 0.25 s.
    void writeBurst(const std::string& name = "burst.plist") {
        // About 5 particles come out in total, well under the limit of 50, so the limit plays no
        // part in the burst tests.
        writeFile(name,
                  plist("<key>duration</key><real>0.5</real>"
                        "<key>maxParticles</key><integer>50</integer>"
                        "<key>emissionRate</key><real>10</real>"
                        "<key>life</key><real>0.25</real>"
                        "<key>speed</key><real>0</real>"
                        "<key>startColor</key><string>1 0 0 1</string>"
                        "<key>endColor</key><string>0 0 1 1</string>"
                        "<key>startSize</key><real>8</real><key>endSize</key><real>8</real>"));
    }
};

TEST_F(ParticleSystemTest, ParsesTheDescriptionKeys) {
    writeFile("p.plist",
              plist("<key>texture</key><string>dot.png</string>"
                    "<key>blend</key><string>additive</string>"
                    "<key>duration</key><real>1.5</real>"
                    "<key>maxParticles</key><integer>70</integer>"
                    "<key>emissionRate</key><real>33</real>"
                    "<key>life</key><real>2</real><key>lifeVariance</key><real>0.5</real>"
                    "<key>angle</key><real>45</real><key>gravityY</key><real>-98</real>"
                    "<key>startColor</key><string>0.5 0.25 1 1</string>"
                    "<key>unknownKey</key><real>1</real>"));
    // The unknown key in the file must be skipped without making the description invalid.
    auto ps = ParticleSystem::create("p.plist");
    const auto& c = ps->config();
    EXPECT_TRUE(c.valid);
    EXPECT_EQ(c.texture, "dot.png");
    EXPECT_EQ(c.blend, Blend::Additive);
    EXPECT_EQ(c.duration, 1.5f);
    EXPECT_EQ(c.maxParticles, 70);
    EXPECT_EQ(c.emissionRate, 33.0f);
    EXPECT_EQ(c.life, 2.0f);
    EXPECT_EQ(c.lifeVar, 0.5f);
    EXPECT_EQ(c.angle, 45.0f);
    // Only gravityY is given, so x keeps its zero.
    EXPECT_EQ(c.gravity, Vec2(0, -98));
    EXPECT_EQ(c.startColor, (Color4F{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(c.speed, 100.0f) << "a missing key keeps its default";
    EXPECT_EQ(countLines(trace(), {"\"missing\"", "p.plist"}), 0);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndMovesItsParticles) {
    writeFile("rise.plist",
              plist("<key>emissionRate</key><real>60</real><key>life</key><real>10</real>"
                    "<key>speed</key><real>60</real><key>angle</key><real>90</real>"));
    auto* ps = runLayerScene()->addChild(ParticleSystem::create("rise.plist"));
    ps->setPosition(100, 100);
    advance(0.5);
    // 60 particles a second for 0.5 s gives 30, and a life of 10 s means none has died yet. The
    // tolerance of 1 allows for rounding at the frame edges.
    EXPECT_NEAR(double(ps->particleCount()), 30, 1);
    DrawList list;
    buildDrawList(*d().getRunningScene(), list);
    ASSERT_FALSE(list.commands.empty());
    float top = 0;
    // Vertices 0 and 2 are opposite corners, so their mean is the particle's centre whatever its
    // size. Angle 90 points up, so the highest centre belongs to the oldest particle.
    for (const auto& c : list.commands) top = std::max(top, (c.v[0].pos.y + c.v[2].pos.y) / 2);
    EXPECT_NEAR(top, 100 + 30, 1.5f)
        << "the oldest particle rose for about half a second at 60 points/s";
}

TEST_F(ParticleSystemTest, AOneShotSystemRemovesItselfAndItsWeakHandleEmpties) {
    writeBurst();
    Layer* layer = runLayerScene();
    WeakHandle<ParticleSystem> latest(layer->addChild(ParticleSystem::create("burst.plist")));
    ASSERT_TRUE(latest);
    advance(0.5);
    EXPECT_TRUE(latest);
    // Emission ends at 0.5 s, but the youngest particles still have up to 0.25 s to live, so the
    // system is inactive and yet still present.
    EXPECT_FALSE(latest->isActive());
    // 0.3 s is longer than the 0.25 s life, so the last particle dies and the system removes
    // itself in this span.
    advance(0.3);
    EXPECT_FALSE(latest);
    EXPECT_TRUE(layer->getChildren().empty());
    frames(1);
    EXPECT_FALSE(latest);
    // Back at the fixture's baseline, so the finished system has left no timer behind.
    EXPECT_EQ(d().scheduler().count(), baseTimers);
}

TEST_F(ParticleSystemTest, DurationAndColoursAreSettableAfterLoading) {
    writeBurst();
    Layer* layer = runLayerScene();
    auto burst = ParticleSystem::create("burst.plist");
    burst->setDuration(2);
    burst->setStartColor({0, 1, 0, 1});
    // Start and end colour are made equal so that every particle has the same colour at any age
    // and the draw check can be exact.
    burst->setEndColor({0, 1, 0, 1});
    WeakHandle<ParticleSystem> h(layer->addChild(std::move(burst)));
    // Past the 0.5 s from the file but inside the new 2 s, so an active system here proves that
    // the setter won.
    advance(1.5);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isActive());
    EXPECT_GT(h->particleCount(), 0u);
    DrawList list;
    buildDrawList(*d().getRunningScene(), list);
    ASSERT_FALSE(list.commands.empty());
    for (const auto& c : list.commands) EXPECT_EQ(c.v[0].color, (Color4B{0, 255, 0, 255}));
    // 2.5 s in total, beyond the 2 s duration plus the 0.25 s life, so the system has removed
    // itself.
    advance(1.0);
    EXPECT_FALSE(h);
}

TEST_F(ParticleSystemTest, MalformedFilesGiveAnEmptySystemThatStaysAndNeverCrashes) {
    // A null text means that no file is written, unlike the empty string, which writes an empty
    // file.
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"absent.plist", nullptr},
        {"empty.plist", ""},
        {"notxml.plist", "\x01\x02garbage<<<"},
        {"truncated.plist", "<plist version=\"1.0\"><dict><key>life</key><real>1"},
        {"nodict.plist", "<plist version=\"1.0\"><array/></plist>"},
    };
    Layer* layer = runLayerScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) writeFile(c.name, std::string(c.text));
        auto ps = ParticleSystem::create(c.name);
        EXPECT_FALSE(ps->config().valid);
        EXPECT_FALSE(ps->isActive());
        // The layer owns the system from here on; the raw pointer is good only as long as the
        // system does not remove itself, which is what the parent check confirms.
        ParticleSystem* raw = layer->addChild(std::move(ps));
        advance(1);
        // The game may keep a plain pointer to a continuous system: it must still be there.
        ASSERT_EQ(raw->getParent(), layer);
        EXPECT_EQ(raw->particleCount(), 0u);
        raw->setPosition(5, 5);
        // A reset must not bring an invalid system to life: it has no description to emit from.
        raw->resetSystem();
        advance(0.5);
        EXPECT_EQ(raw->particleCount(), 0u);
        // Creating, running and resetting the system together report the bad file once.
        EXPECT_EQ(countLines(trace(), {"\"missing\"", c.name}), 1);
        raw->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, OddValuesStayBounded) {
    writeFile("odd.plist", plist("<key>maxParticles</key><integer>999999999</integer>"
                                 "<key>emissionRate</key><real>1e30</real>"
                                 "<key>speed</key><real>nan</real>"
                                 "<key>startColor</key><string>2 -1 nan</string>"));
    auto* ps = runLayerScene()->addChild(ParticleSystem::create("odd.plist"));
    EXPECT_LE(ps->config().maxParticles, 5000);
    const std::string negativeLife = plist("<key>life</key><real>-3</real>");
    // The text is kept in a named string because both iterators must come from the same object.
    EXPECT_GT(parseParticleConfig({negativeLife.begin(), negativeLife.end()}).life, 0.0f);
    advance(0.1);
    // The huge rate has to be capped by the particle limit, while the check below makes sure that
    // odd values do not simply switch the system off.
    EXPECT_LE(ps->particleCount(), 5000u);
    EXPECT_GT(ps->particleCount(), 0u);
    DrawList list;
    buildDrawList(*d().getRunningScene(), list);
    // isfinite rejects both NaN and infinity, so the NaN speed must not have reached the
    // positions.
    for (const auto& c : list.commands) EXPECT_TRUE(std::isfinite(c.v[0].pos.x));
}

TEST_F(ParticleSystemTest, AStoppedContinuousSystemStopsEmitting) {
    writeFile("c.plist",
              plist("<key>emissionRate</key><real>30</real><key>life</key><real>0.2</real>"));
    Layer* layer = runLayerScene();
    auto* ps = layer->addChild(ParticleSystem::create("c.plist"));
    // Without this the system could leave the scene once its particles are gone, and ps would
    // dangle in the checks after the stop.
    ps->setAutoRemoveOnFinish(false);
    advance(0.5);
    EXPECT_GT(ps->particleCount(), 0u);
    ps->stopSystem();
    // Stopping only ends emission. The remaining particles live 0.2 s at most, so 0.5 s is enough
    // for the count to reach zero.
    advance(0.5);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_EQ(ps->getParent(), layer);
    ps->resetSystem();
    advance(0.1);
    EXPECT_GT(ps->particleCount(), 0u);
}

}  // namespace
}  // namespace engine_test
