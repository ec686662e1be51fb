#pragma once
// SDL input to engine input. The left mouse button and the first finger are the one touch: a
// second pointer is ignored while a touch is down, every motion while down is a move, and
// positions reach the engine in view coordinates. Escape, Backspace and AC Back are key releases.

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {
class Director;
}

namespace engine::sdl {

class Input {
public:
    // Turns off SDL's mouse-from-touch and touch-from-mouse events, so one press arrives once.
    // Call before SDL_Init.
    static void setHints();

    // `window` (may be null: then positions are taken as drawable pixels) gives the scale from
    // window points to drawable pixels.
    explicit Input(Director& director, SDL_Window* window = nullptr)
        : director_(director), window_(window) {}

    // Handles an input event; false for events that are not touch or back-key input.
    bool handle(const SDL_Event& e);
    bool touchDown() const { return source_ != Source::None; }

private:
    enum class Source { None, Mouse, Finger };
    Vec2 viewFromWindow(float x, float y) const;
    Vec2 viewFromFinger(float nx, float ny) const;
    void began(Vec2 view);
    void moved(Vec2 view);
    void ended(Vec2 view);

    Director& director_;
    SDL_Window* window_;
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
};

}  // namespace engine::sdl
