// Frame cost of the SDL renderer against a raw SDL loop issuing the same SDL_RenderGeometry
// calls, on SDL's OpenGL renderer (offscreen video driver) and on the software renderer; and the
// cost of a page of 100,000 painted dots against an empty one. Each frame ends with a one-pixel
// read-back, so the GL figure includes the drawing, not just the queueing.
//
//   build/release/bench/sdl_bench

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/backends/sdl/Offscreen.h"
#include "engine/backends/sdl/Renderer.h"
#include "engine/core/Director.h"
#include "engine/core/DrawNode.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kSprites = 200;

// Builds a w by h texture with every pixel set to c, four bytes a pixel in the order r, g, b, a,
// which is the layout SDL_PIXELFORMAT_RGBA32 reads on the raw side.
std::shared_ptr<Texture> solid(int w, int h, Color4B c, uint64_t id) {
    auto t = std::make_shared<Texture>();
    t->width = w, t->height = h, t->id = id, t->name = "bench";
    t->pixels.resize(size_t(w) * h * 4);
    for (size_t i = 0; i < t->pixels.size(); i += 4)
        t->pixels[i] = c.r, t->pixels[i + 1] = c.g, t->pixels[i + 2] = c.b, t->pixels[i + 3] = c.a;
    return t;
}

struct SpriteSpec {
    float x, y, rot;
    Color3B tint;
};

// Gives both sides the same 20 by 10 grid of sprites. Sprite 37 goes to x 60 + 17 * 34 = 638, y 80
// + 95 = 175, turned by 259 degrees. The modulo terms keep the tints within a byte.
std::vector<SpriteSpec> layout() {
    std::vector<SpriteSpec> s;
    for (int i = 0; i < kSprites; ++i)
        s.push_back({60.0f + (i % 20) * 34.0f, 80.0f + (i / 20) * 95.0f, float(i * 7 % 360),
                     {uint8_t(100 + i % 155), uint8_t(255 - i % 200), 200}});
    return s;
}

// A drawing surface: a hidden GL window on the offscreen driver, or a software renderer.
struct Target {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::string error;
    // A failed setup leaves sdl null and puts the reason in error, so callers must test sdl before
    // drawing.
    explicit Target(bool gl) {
        if (gl) {
            // The last argument, 0, keeps a driver already set in the environment.
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                error = SDL_GetError();
                return;
            }
            // The hint has to be in place before SDL_CreateRenderer() picks a driver. It is only a
            // preference, which is why the name is checked below and another driver is turned
            // down.
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            window = SDL_CreateWindow("bench", 0, 0, 768, 1024, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (window) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
            SDL_RendererInfo info{};
            if (sdl && SDL_GetRendererInfo(sdl, &info) == 0 && std::string(info.name) != "opengl") {
                SDL_DestroyRenderer(sdl);
                sdl = nullptr;
            }
        } else {
            surface = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGBA32);
            if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
        }
        if (!sdl) error = std::string("no renderer: ") + SDL_GetError();
    }
    // The renderer draws into the window or surface, so it goes first.
    ~Target() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
    }
    // Reading a pixel makes SDL carry out the queued commands before it can answer, and
    // DoNotOptimize keeps the value in use. The pitch of 4 is one RGBA pixel.
    void readBack() {
        uint32_t px = 0;
        SDL_Rect r{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_RGBA32, &px, 4);
        benchmark::DoNotOptimize(px);
    }
};

// The engine side: a scene of a background and 200 rotated, tinted, half transparent sprites.
struct EngineFrame {
    Director director;
    std::shared_ptr<Texture> bg = solid(768, 1024, {143, 211, 244, 255}, 1001);
    std::shared_ptr<Texture> pic = solid(100, 100, {255, 255, 255, 255}, 1002);
    // Kept as a member so that a benchmark can add nodes after construction, as
    // PaintedAgainstEmpty does.
    std::shared_ptr<Scene> scene = Scene::create();
    DrawList list, scratch;
    // Declared after director so that it is destroyed first, since it is built on
    // director.assets().
    std::unique_ptr<sdl::Renderer> renderer;
    explicit EngineFrame(SDL_Renderer* r) {
        auto back = Sprite::create();
        back->setTexture(bg);
        back->setPosition(384, 512);
        scene->addChild(back);
        for (const SpriteSpec& s : layout()) {
            auto sp = Sprite::create();
            sp->setTexture(pic);
            sp->setPosition(s.x, s.y);
            sp->setRotation(s.rot);
            sp->setColor(s.tint);
            sp->setOpacity(128);
            scene->addChild(sp);
        }
        director.runWithScene(scene);
        // Makes the scene current without a tick. frame() does not tick either, so the timings
        // cover collecting and drawing, not actions or timers.
        director.swapScene();
        renderer = std::make_unique<sdl::Renderer>(r, director.assets());
    }
    void frame() {
        sdl::collectFrame(director, nullptr, list, scratch);
        renderer->draw(list);
    }
};

// The raw side: the same textures and the same two SDL_RenderGeometry calls, vertices computed
// per frame as any hand-written loop would.
struct RawFrame {
    SDL_Renderer* sdl;
    SDL_Texture* bg = nullptr;
    SDL_Texture* pic = nullptr;
    std::vector<SpriteSpec> specs = layout();
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    explicit RawFrame(SDL_Renderer* r) : sdl(r) {
        auto make = [r](const Texture& t) {
            SDL_Texture* x = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
            SDL_UpdateTexture(x, nullptr, t.pixels.data(), t.width * 4);
            SDL_SetTextureBlendMode(x, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(x, SDL_ScaleModeLinear);
            return x;
        };
        // The temporary Texture lives until make() returns, which is long enough because
        // SDL_UpdateTexture() copies the pixels.
        bg = make(*solid(768, 1024, {143, 211, 244, 255}, 0));
        pic = make(*solid(100, 100, {255, 255, 255, 255}, 0));
        // Two triangles a quad, corners 0, 1, 2 and 0, 2, 3: quad 1 gets 4, 5, 6, 4, 6, 7. The
        // list does not depend on positions, so it is built once.
        for (int q = 0; q < kSprites; ++q)
            for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(q * 4 + i);
    }
    // Must run while the SDL renderer still exists, so a RawFrame has to be declared after its
    // Target.
    ~RawFrame() {
        SDL_DestroyTexture(bg);
        SDL_DestroyTexture(pic);
    }
    // Appends four corners, lower left first, of a quad centred on cx, cy with y pointing up. The
    // negated angle turns it clockwise: at 90 degrees the lower left corner of a 100 by 100 quad
    // moves from (-50, -50) to (-50, 50) about the centre.
    void quad(float cx, float cy, float w, float h, float deg, SDL_Color c) {
        const float a = -deg * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
        const float px[4] = {-w / 2, w / 2, w / 2, -w / 2}, py[4] = {-h / 2, -h / 2, h / 2, h / 2};
        // vv is 1 at the lower corners and 0 at the upper ones, as the first pixel row is the top
        // of the picture.
        const float u[4] = {0, 1, 1, 0}, vv[4] = {1, 1, 0, 0};
        for (int i = 0; i < 4; ++i) {
            const float x = cx + cs * px[i] - sn * py[i], y = cy + sn * px[i] + cs * py[i];
            // SDL counts y downwards from the top, so the target height of 1024 flips it: y 80
            // becomes 944.
            v.push_back({{x, 1024 - y}, c, {u[i], vv[i]}});
        }
    }
    void frame() {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        v.clear();
        quad(384, 512, 768, 1024, 0, {255, 255, 255, 255});
        // Six indices address quad 0 alone, the only one in v at this point.
        SDL_RenderGeometry(sdl, bg, v.data(), 4, idx.data(), 6);
        v.clear();
        // 200 sprites make 800 vertices and 1200 indices for one call; alpha 128 matches
        // setOpacity(128) on the engine side.
        for (const SpriteSpec& s : specs) quad(s.x, s.y, 100, 100, s.rot, {s.tint.r, s.tint.g, s.tint.b, 128});
        SDL_RenderGeometry(sdl, pic, v.data(), int(v.size()), idx.data(), int(specs.size() * 6));
    }
};

// Engine and raw frames alternate in one loop, so both see the same machine state.
void EngineAgainstRaw(benchmark::State& state, bool gl) {
    Target target(gl);
    if (!target.sdl) {
        state.SkipWithError(target.error.c_str());
        return;
    }
    // Both frames hold things made from target's renderer, so target is declared first and
    // destroyed last.
    EngineFrame engine(target.sdl);
    RawFrame raw(target.sdl);
    // Five untimed rounds keep first-frame costs out of the sums.
    for (int i = 0; i < 5; ++i) engine.frame(), raw.frame(), target.readBack();
    double te = 0, tr = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine.frame();
        // The read-back falls inside the engine's interval; otherwise its queued drawing would be
        // paid for in the raw one.
        target.readBack();
        auto t1 = Clock::now();
        raw.frame();
        target.readBack();
        auto t2 = Clock::now();
        te += std::chrono::duration<double, std::micro>(t1 - t0).count();
        tr += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    state.counters["engine_us"] = te / n;
    state.counters["raw_us"] = tr / n;
    state.counters["engine/raw"] = tr > 0 ? te / tr : 0;
}

void BM_FrameEngineVsRaw_OpenGL(benchmark::State& s) { EngineAgainstRaw(s, true); }
void BM_FrameEngineVsRaw_Software(benchmark::State& s) { EngineAgainstRaw(s, false); }
BENCHMARK(BM_FrameEngineVsRaw_OpenGL)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_FrameEngineVsRaw_Software)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A page of 100,000 painted dots against a page of one dot (both draw the paint layer, so this
// is what the dots cost) and against an empty page (no paint layer at all), in one loop.
void PaintedAgainstEmpty(benchmark::State& state, bool gl) {
    Target target(gl);
    if (!target.sdl) {
        state.SkipWithError(target.error.c_str());
        return;
    }
    EngineFrame engine(target.sdl);
    auto full = DrawNode::create();
    auto one = DrawNode::create();
    one->drawDot({384, 512}, 7.5f, {1, 0, 0, 1});
    // A fixed seed gives repeated runs of one build the same dots.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0, 768), y(0, 1024), c(0, 1);
    for (int i = 0; i < 100000; ++i) full->drawDot({x(rng), y(rng)}, 7.5f, {c(rng), c(rng), c(rng), 1});
    // Both nodes stay in the scene from here on and are only shown or hidden between samples.
    engine.scene->addChild(full, 10);
    engine.scene->addChild(one, 10);
    engine.frame();  // lays the dots once
    double tFull = 0, tOne = 0, tEmpty = 0;
    // Visibility is switched before the clock starts, so a sample covers just the frame and its
    // read-back. The background and the 200 sprites are drawn in all three cases.
    auto timed = [&](bool showFull, bool showOne) {
        full->setVisible(showFull);
        one->setVisible(showOne);
        const auto t0 = Clock::now();
        engine.frame();
        target.readBack();
        return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    };
    for (auto _ : state) {
        tFull += timed(true, false);
        tOne += timed(false, true);
        tEmpty += timed(false, false);
    }
    const double n = double(state.iterations());
    state.counters["painted_us"] = tFull / n;
    state.counters["one_dot_us"] = tOne / n;
    state.counters["empty_us"] = tEmpty / n;
    state.counters["painted/one_dot"] = tOne > 0 ? tFull / tOne : 0;
    state.counters["painted/empty"] = tEmpty > 0 ? tFull / tEmpty : 0;
}

void BM_Paint100kVsEmpty_OpenGL(benchmark::State& s) { PaintedAgainstEmpty(s, true); }
void BM_Paint100kVsEmpty_Software(benchmark::State& s) { PaintedAgainstEmpty(s, false); }
BENCHMARK(BM_Paint100kVsEmpty_OpenGL)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_Paint100kVsEmpty_Software)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
