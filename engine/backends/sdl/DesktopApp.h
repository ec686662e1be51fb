#pragma once
// The desktop run loop: a portrait window on SDL's accelerated renderer, input, F11 full screen,
// F12 screenshot, and fixed-step frames. The game clock advances by the director's frame interval
// every frame (as in the headless game); wall-clock pacing only decides when the next frame starts.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/events/Events.h"

namespace engine {
class Director;
class Node;
}  // namespace engine

namespace engine::sdl {

class Input;
class Offscreen;
class Renderer;

struct DesktopOptions {
    std::string title = "Puppy Day";
    // Window size in points; 0 fits a 3:4 window to about 85 % of the display's height.
    int width = 0, height = 0;
    bool vsync = true;
    // Installs the SDL2_mixer backend (with its fallbacks) as the director's sound.
    bool sound = true;
    // Where F12 writes its pictures.
    std::string screenshotDir = ".";
};

class DesktopApp {
public:
    explicit DesktopApp(Director& director, DesktopOptions options = {});
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Opens the window and renderer, gives the director the drawable size as its frame, installs
    // the label measurer and the sound. Call before building scenes. False (with `error`) when no
    // window can be opened.
    bool open(std::string* error = nullptr);
    // Frames until the window closes, quit() is called or the director is asked to end. Each
    // frame: events, `perFrame`, Director::tick(), draw, present, wait for the next frame.
    void run(const std::function<void()>& perFrame = {});
    void quit() { quit_ = true; }

    // Drawn above the running scene (the host's stand-in advertisements); borrowed.
    void setOverlay(const Node* overlay) { overlay_ = overlay; }
    // The current frame through the offscreen renderer, as PNG.
    bool screenshot(const std::string& file);
    void toggleFullscreen();
    bool isFullscreen() const;

    // Sees every event before the app does; returning true consumes it.
    std::function<bool(const SDL_Event&)> onEvent;

    SDL_Window* window() const { return window_; }
    Renderer* renderer() const { return renderer_.get(); }
    Director& director() const { return director_; }
    uint64_t framesDrawn() const { return frames_; }

private:
    void handle(const SDL_Event& e);
    void keepPortrait(int w, int h);
    void updateFrameSize();
    void drawFrame();

    Director& director_;
    DesktopOptions options_;
    bool videoUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Offscreen> offscreen_;
    const Node* overlay_ = nullptr;
    DrawList list_, scratch_;
    int lastW_ = 0, lastH_ = 0;
    bool quit_ = false;
    uint64_t frames_ = 0;
};

}  // namespace engine::sdl
