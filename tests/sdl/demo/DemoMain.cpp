// A small window for trying the desktop backend by hand and for the window test: a background,
// a sprite that follows the finger, a label. Writes the engine's trace with --trace FILE.
//
//   engine_sdl_demo [--trace FILE] [--seconds S] [--no-sound]

#include <cstdio>
#ifdef PUPPYDAY_KEEP_RESIDENT
#include <dlfcn.h>
#endif
#include <cstring>
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/backends/sdl/DesktopApp.h"
#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

namespace {

using namespace engine;

// Pictures made in memory, so the demo needs no asset folder. Ids far above the cache's own.
std::shared_ptr<Texture> picture(int w, int h, Color4B inside, Color4B outside, float round, uint64_t id) {
    auto t = std::make_shared<Texture>();
    t->name = "demo-" + std::to_string(id);
    t->width = w;
    t->height = h;
    t->id = (uint64_t(1) << 48) + id;
    t->pixels.resize(size_t(w) * h * 4);
    const float r = round * std::min(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = std::max({r - x, x - (w - 1 - r), 0.0f}), dy = std::max({r - y, y - (h - 1 - r), 0.0f});
            const Color4B c = dx * dx + dy * dy <= r * r ? inside : outside;
            uint8_t* p = &t->pixels[(size_t(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef PUPPYDAY_KEEP_RESIDENT
    // Sanitizer builds: keep the GL driver resident past SDL's unload, so the leak checker can
    // still name it at exit (its own leaks are suppressed by library name).
    dlopen(PUPPYDAY_KEEP_RESIDENT, RTLD_NOW | RTLD_NODELETE);
#endif
    std::string trace;
    double seconds = 0;
    bool sound = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--trace") && i + 1 < argc) trace = argv[++i];
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--no-sound")) sound = false;
        else {
            std::fprintf(stderr, "usage: %s [--trace FILE] [--seconds S] [--no-sound]\n", argv[0]);
            return 2;
        }
    }
    Director director;
    if (!trace.empty() && !director.trace().open(trace)) {
        std::fprintf(stderr, "cannot write %s\n", trace.c_str());
        return 1;
    }
    sdl::DesktopOptions options;
    options.sound = sound;
    sdl::DesktopApp app(director, options);
    std::string error;
    if (!app.open(&error)) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }

    auto scene = Scene::create();
    auto layer = Layer::create();
    scene->addChild(layer);
    auto sky = Sprite::create();
    sky->setTexture(picture(64, 64, {143, 211, 244, 255}, {143, 211, 244, 255}, 0, 1));
    sky->setScale(768 / 64.0f, 1024 / 64.0f);
    sky->setPosition(384, 512);
    layer->addChild(sky);
    auto pup = Sprite::create();
    pup->setTexture(picture(200, 200, {255, 138, 122, 255}, {0, 0, 0, 0}, 0.3f, 2));
    pup->setPosition(384, 512);
    Sprite* pupRaw = layer->addChild(pup, 1);
    auto title = Label::createWithTTF("Puppy Day", "Marker Felt.ttf", 64);
    title->setPosition(384, 900);
    title->setColor({59, 42, 32});
    layer->addChild(title, 2);

    auto touch = TouchListener::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [pupRaw](Touch* t, Event*) {
        pupRaw->setPosition(t->getLocation());
        return true;
    };
    touch->onTouchMoved = [pupRaw](Touch* t, Event*) { pupRaw->setPosition(t->getLocation()); };
    director.events().addListener(touch, layer.get());

    director.runWithScene(scene);
    director.swapScene();

    bool announced = false;
    app.run([&] {
        if (!announced && app.framesDrawn() > 0) {
            int w = 0, h = 0;
            SDL_GetWindowSize(app.window(), &w, &h);
            const Size f = director.getFrameSize();
            director.trace().event("window", JsonObject()
                                                 .integer("w", w)
                                                 .integer("h", h)
                                                 .integer("frame_w", long(f.width))
                                                 .integer("frame_h", long(f.height)));
            announced = true;
        }
        director.trace().flush();
        if (seconds > 0 && director.getTotalTime() >= seconds) app.quit();
    });
    director.trace().flush();
    return 0;
}
