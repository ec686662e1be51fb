/*
 * Merges mouse and finger events into a single engine touch and passes the back keys on as key
 * releases. source_ records which device holds the touch: a press claims it when it is free, and
 * only the matching device (and, for fingers, the same finger) can move or end it. Positions are
 * first brought to drawable pixels and then converted to view coordinates by the director.
 */
#include "engine/backends/sdl/Input.h"

#include "engine/core/Director.h"

namespace engine::sdl {

void Input::setHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

Vec2 Input::viewFromWindow(float x, float y) const {
    // Mouse positions are in window points; the frame is the drawable in pixels (high DPI).
    float kx = 1, ky = 1;
    if (window_) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetWindowSizeInPixels(window_, &dw, &dh);
        // For a 600x800 window with a 1200x1600 drawable both factors are 2, so a mouse at (150,
        // 100) becomes pixel (300, 200). If a size is missing or zero the factors stay 1.
        if (ww > 0 && wh > 0 && dw > 0 && dh > 0)
            kx = float(dw) / float(ww), ky = float(dh) / float(wh);
    }
    return director_.pixelsToView({x * kx, y * ky});
}

Vec2 Input::viewFromFinger(float nx, float ny) const {
    // SDL gives finger positions as fractions of the window, so they scale by the frame size
    // directly: (0.25, 0.5) in a 1200x1600 frame is pixel (300, 800).
    const Size f = director_.getFrameSize();
    return director_.pixelsToView({nx * f.width, ny * f.height});
}

void Input::began(Vec2 view) {
    director_.events().touchBegan(view);
}
void Input::moved(Vec2 view) {
    director_.events().touchMoved(view);
}
void Input::ended(Vec2 view) {
    director_.events().touchEnded(view);
}

bool Input::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return true;
            // A press while another pointer holds the touch is swallowed, but still reported as
            // handled.
            if (source_ != Source::None) return true;
            source_ = Source::Mouse;
            began(viewFromWindow(float(e.button.x), float(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) return true;
            moved(viewFromWindow(float(e.motion.x), float(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return true;
            if (source_ != Source::Mouse) return true;
            // Released before ended() is called, so touchDown() is already false for whatever runs
            // in response to the touch ending.
            source_ = Source::None;
            ended(viewFromWindow(float(e.button.x), float(e.button.y)));
            return true;
        case SDL_FINGERDOWN:
            if (source_ != Source::None) return true;
            source_ = Source::Finger;
            finger_ = e.tfinger.fingerId;
            began(viewFromFinger(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (source_ != Source::Finger || e.tfinger.fingerId != finger_) return true;
            moved(viewFromFinger(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            // Lifting a second finger must not end the touch that the first one holds.
            if (source_ != Source::Finger || e.tfinger.fingerId != finger_) return true;
            source_ = Source::None;
            ended(viewFromFinger(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_KEYUP:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                    director_.events().keyReleased(KeyCode::Escape);
                    return true;
                case SDLK_BACKSPACE:
                    director_.events().keyReleased(KeyCode::Backspace);
                    return true;
                case SDLK_AC_BACK:
                    director_.events().keyReleased(KeyCode::Back);
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

}  // namespace engine::sdl
