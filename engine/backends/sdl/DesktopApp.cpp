/*
 * Opens an SDL window and renderer, turns SDL events into engine input, and runs the paced game
 * loop. open() must succeed before run(), which returns at once while there is no renderer. Each
 * pass polls events through handle(), refreshes the director's frame size, ticks the director,
 * then collects a draw list and presents it. The same collected content can go through a separate
 * offscreen renderer for a screenshot, so pictures don't depend on the window's buffers.
 */
#include "engine/backends/sdl/DesktopApp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/backends/sdl/Fonts.h"
#include "engine/backends/sdl/Input.h"
#include "engine/backends/sdl/MixerAudio.h"
#include "engine/backends/sdl/Offscreen.h"
#include "engine/backends/sdl/Renderer.h"
#include "engine/core/Director.h"

namespace engine::sdl {

DesktopApp::DesktopApp(Director& director, DesktopOptions options)
    : director_(director), options_(std::move(options)) {}

// The order matters: a Renderer destroys its textures in its destructor, so it has to go before
// the SDL_Renderer that owns them, and that goes before its window. The null checks and videoUp_
// let this also clean up after an open() that stopped halfway.
DesktopApp::~DesktopApp() {
    offscreen_.reset();
    renderer_.reset();
    input_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopApp::open(std::string* error) {
    auto fail = [error](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return false;
    };
    Input::setHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("video");
    videoUp_ = true;
    installLabelMeasurer();

    int w = options_.width, h = options_.height;
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 768, 1024};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        // With 1040 usable points of height this gives h = 884 and w = 663.
        h = std::max(200, static_cast<int>(std::lround(usable.h * 0.85)));
        w = static_cast<int>(std::lround(h * 0.75));
    }
    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                         h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail("window");
    // The starting size is the baseline against which keepPortrait() compares the first resize.
    lastW_ = w, lastH_ = h;

    const Uint32 vsync = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Up to three attempts are made: accelerated with the OpenGL driver hinted, accelerated again
    // with the hint replaced, and at last software, which is asked for without vsync.
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!sdl_) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    }
    if (!sdl_) {
        std::fprintf(stderr, "video: no accelerated renderer (%s); drawing in software\n",
                     SDL_GetError());
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_) return fail("renderer");

    renderer_ = std::make_unique<Renderer>(sdl_, director_.assets());
    input_ = std::make_unique<Input>(director_, window_);
    updateFrameSize();
    if (options_.sound) director_.audio().setBackend(MixerAudio::open());
    return true;
}

void DesktopApp::updateFrameSize() {
    int dw = 0, dh = 0;
    // A failed query or a zero size leaves the director's previous frame size in place.
    if (sdl_ && SDL_GetRendererOutputSize(sdl_, &dw, &dh) == 0 && dw > 0 && dh > 0)
        director_.setFrameSize({static_cast<float>(dw), static_cast<float>(dh)});
}

bool DesktopApp::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopApp::toggleFullscreen() {
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    updateFrameSize();
}

void DesktopApp::keepPortrait(int w, int h) {
    // Full screen and maximized windows take their size from the desktop, so the 3:4 shape isn't
    // forced on them.
    if (!window_ || isFullscreen() || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) return;
    // Follow the edge the user dragged further, and derive the other from 3:4.
    int nw = w, nh = h;
    // Going from 768x1024 to 900x1030, the width changed by 132 and the height by 6, so the width
    // leads and the height becomes 1200.
    if (std::abs(w - lastW_) >= std::abs(h - lastH_))
        nh = static_cast<int>(std::lround(w * 4.0 / 3.0));
    else
        nw = static_cast<int>(std::lround(h * 0.75));
    // Stored before resizing, so the size event that our own SDL_SetWindowSize causes shows no
    // further change.
    lastW_ = nw, lastH_ = nh;
    // The tolerance of one stops an endless exchange of resizes through rounding: a height of 850
    // gives a width of 638, which gives back a height of 851.
    if (std::abs(nw - w) > 1 || std::abs(nh - h) > 1) SDL_SetWindowSize(window_, nw, nh);
}

bool DesktopApp::screenshot(const std::string& file) {
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
    return offscreen_->screenshot(director_, file, overlay_);
}

void DesktopApp::handle(const SDL_Event& e) {
    if (onEvent && onEvent(e)) return;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                keepPortrait(e.window.data1, e.window.data2);
            return;
        case SDL_RENDER_DEVICE_RESET:
            if (renderer_) renderer_->deviceReset();
            return;
        case SDL_KEYDOWN:
            // Without this, holding F11 would flip full screen on every key repeat. Key presses
            // end in this case and don't reach Input, which acts on key releases.
            if (e.key.repeat) return;
            if (e.key.keysym.sym == SDLK_F11) toggleFullscreen();
            if (e.key.keysym.sym == SDLK_F12) {
                char name[64];
                const std::time_t now = std::time(nullptr);
                std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png",
                              std::localtime(&now));
                const std::string path =
                    (std::filesystem::path(options_.screenshotDir) / name).string();
                std::fprintf(stderr, "%s %s\n",
                             screenshot(path) ? "screenshot:" : "screenshot failed:", path.c_str());
            }
            return;
        default:
            if (input_) input_->handle(e);
    }
}

void DesktopApp::drawFrame() {
    collectFrame(director_, overlay_, list_, scratch_);
    renderer_->draw(list_);
    SDL_RenderPresent(sdl_);
    ++frames_;
}

void DesktopApp::run(const std::function<void()>& perFrame) {
    if (!renderer_) return;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double next = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
    // Cleared on entry so the loop can be run again after a quit; a quit() made before this point
    // has no effect.
    quit_ = false;
    while (!quit_ && !director_.isEndRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (quit_) break;
        // Asked every frame, so a resize or a change of pixel density is known before perFrame and
        // the tick use the frame size.
        updateFrameSize();
        if (perFrame) perFrame();
        director_.tick();
        // An end requested during the tick stops the loop without drawing another frame.
        if (director_.isEndRequested()) break;
        drawFrame();

        // Fixed step: one interval of game time per frame, so frames start one interval apart.
        // After a stall the schedule restarts from now instead of rushing to catch up.
        const double interval =
            director_.getAnimationInterval() > 0 ? director_.getAnimationInterval() : 1.0 / 60;
        // Advancing the schedule itself, not the current time, keeps small delays from adding up.
        next += interval;
        double now = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
        // At 1/60 s per frame, a delay of up to 50 ms is made up by frames that don't wait; a
        // longer one moves the schedule.
        if (now > next + 3 * interval) next = now;
        while (now < next) {
            const double left = next - now;
            // SDL_Delay may oversleep, so about the last millisecond is spent polling the counter:
            // with 10.5 ms left it sleeps for 9.
            if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
            now = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
        }
    }
}

}  // namespace engine::sdl
