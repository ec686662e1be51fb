// Per-frame update cost of the engine (Director::tick): actions, timers and the scene swap check.
#include <benchmark/benchmark.h>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

namespace {

using namespace engine;

// Time budget of one frame at 60 frames a second, about 16,667 microseconds; frame_share_pct is
// measured against it.
constexpr double kFrameMicros = 1e6 / 60.0;

// `sprites` sprites pulsing for ever, 200 plain nodes in 20 nested groups, 20 repeating timers.
void buildScene(Director& d, int sprites, int& timerRuns) {
    auto scene = Scene::create();
    Layer* layer = scene->addChild(Layer::create());
    for (int i = 0; i < sprites; ++i) {
        auto s = Sprite::create();
        s->setContentSize({40, 40});
        // Positions fill rows of 768, so sprite 1000 lands at x 232, y 1.
        s->setPosition(float(i % 768), float((i / 768) % 1024));
        s->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 0.8f))));
        layer->addChild(std::move(s));
    }
    Node* parent = layer;
    for (int g = 0; g < 20; ++g) {
        // Each group hangs under the one before, so the last sits 20 levels below the layer. With
        // its nine leaves a group adds ten nodes, 200 in all.
        Node* group = parent->addChild(Node::create());
        for (int k = 0; k < 9; ++k) group->addChild(Node::create(), k % 3);
        parent = group;
    }
    for (int t = 0; t < 20; ++t) {
        Node* owner = layer->addChild(Node::create());
        // The intervals cycle through 0, 0.1, 0.2, 0.3 and 0.4 s, four timers each. The closure
        // keeps a reference, so the caller's counter must outlive the ticking.
        owner->schedule([&timerRuns](float) { ++timerRuns; }, 0.1f * float(t % 5), "tick");
    }
    // The move leaves no owner behind in this function, so nothing here keeps the scene alive once
    // the director lets go of it.
    d.replaceScene(std::move(scene));
    d.swapScene();
}

void BM_DirectorTick(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    Director d;
    int timerRuns = 0;
    buildScene(d, sprites, timerRuns);
    for (int i = 0; i < 120; ++i) d.tick();  // warm up: every vector at its working size
    for (auto _ : state) {
        d.tick();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(timerRuns);
    // A rate is value over seconds and kInvert flips it, so this reads seconds / (frames * 1e-6):
    // 1000 frames in 0.5 s give 500 us.
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The same figure as a percentage of the frame budget: 500 us per frame shows as 3.
    state.counters["frame_share_pct"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6 * kFrameMicros / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_sprite"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * sprites * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DirectorTick)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Ending a scene: every node's actions, timers and listeners are released.
void BM_SceneEnd(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    Director d;
    int timerRuns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        buildScene(d, sprites, timerRuns);
        d.tick();
        // The empty scene is queued while the clock is paused, so the tick after ResumeTiming()
        // pays for the swap and the release, not for the building.
        d.replaceScene(Scene::create());
        state.ResumeTiming();
        d.tick();
    }
    state.counters["ns_per_sprite"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * sprites * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneEnd)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
