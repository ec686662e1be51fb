// A steady frame allocates nothing: every container is at its working size after warm-up.
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/actions/Action.h"
#include "engine/core/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/EngineTest.h"

// The replacements below pair malloc with free; GCC cannot see that through the inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Off during setup and warm-up. Atomic because the operators below serve the whole program,
// whichever thread allocates; relaxed order will do, since no other data is published through
// these two.
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failure and throw, so a request for
    // zero bytes asks for one.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    // Forwards to the scalar form, so an array allocation is counted once and not twice.
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine_test {
namespace {

using namespace engine;

class Spinner : public Sprite {
public:
    void spin(float) { setRotation(getRotation() + 1); }
};

class FrameAllocationTest : public EngineTest {};

TEST_F(FrameAllocationTest, ASteadyFrameAllocatesNothing) {
    writePng("p.png", 8, 8);
    writeFile("fx.plist",
              std::string("<plist version=\"1.0\"><dict><key>emissionRate</key><real>50</real>"
                          "<key>life</key><real>0.5</real></dict></plist>"));
    Layer* layer = runLayerScene();
    for (int i = 0; i < 20; ++i) {
        auto s = std::make_shared<Spinner>();
        s->setSpriteFrame("p.png");
        // One round lasts 0.4 s, so the sequence restarts several times while counting is on, and
        // a restart must not allocate either.
        s->runAction(RepeatForever::create(Sequence::create(
            ScaleTo::create(0.2f, 2), CallFunc::create([] {}), ScaleTo::create(0.2f, 1))));
        Spinner* raw = layer->addChild(std::move(s));
        raw->schedule(&Spinner::spin, 0.05f);
        // Opacity stops at 0, so this may run for as long as the test does.
        raw->schedule([raw](float) { raw->setOpacity(raw->getOpacity() - 1); }, 0, "fade");
    }
    layer->addChild(ParticleSystem::create("fx.plist"));
    // With 50 births a second and a life of 0.5 s, about 25 particles live at once. Two seconds
    // cover that life four times, so the particle storage has reached its size before counting
    // starts.
    advance(2);
    gAllocations = 0;
    gCounting = true;
    advance(2);
    // Counting ends before the check, because the test macros may allocate themselves.
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
}

}  // namespace
}  // namespace engine_test
