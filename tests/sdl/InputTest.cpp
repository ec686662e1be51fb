// SDL events to engine touches and keys, checked through the engine's trace.

#include <SDL.h>

#include <sstream>

#include "SdlTestSupport.h"
#include "engine/backends/sdl/Input.h"

namespace {

using engine::sdl::Input;

// Motion and button data share storage in the SDL_Event union, so only the part that belongs to
// the type is filled in. A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a
// touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}

// The tests feed hand-made SDL events to Input::handle() and read what reached the director from
// its trace. No window events are pumped, so the order is exactly the one written in each test.
class InputTest : public sdltest::SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        // inputs() reads the trace back from memory, so this must be on before the first event is
        // handled.
        director->trace().keepInMemory(true);
    }
    // The input lines of the trace, without the time stamps.
    std::vector<std::string> inputs() const {
        std::vector<std::string> out;
        std::istringstream in(director->trace().lines());
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find("\"ev\":\"input\"");
            // The matched text is 12 characters long and a comma follows, so the rest starts 13
            // further on. Taking 14 off the length also drops the closing brace of the line.
            if (at != std::string::npos) out.push_back(line.substr(at + 13, line.size() - at - 14));
        }
        return out;
    }
};

TEST_F(InputTest, OnePointerIsTheTouchAndEveryMotionIsAMove) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> want;
    };
    const std::string b = "\"kind\":\"touch\",\"phase\":";
    // Wanted positions are design points with y up, on a frame of the same 768 x 1024 size. Mouse
    // (100, 24) becomes x 100, y 1024 - 24 = 1000; finger (0.25, 0.75) becomes x 0.25 * 768 = 192,
    // y 1024 - 768 = 256. The pointer that goes down first owns the touch until it is released,
    // and a motion to the same place still counts.
    const Case cases[] = {
        {"mouse press, three motions, release",
         {mouse(SDL_MOUSEBUTTONDOWN, 100, 24), mouse(SDL_MOUSEMOTION, 101, 24), mouse(SDL_MOUSEMOTION, 101, 24),
          mouse(SDL_MOUSEMOTION, 102, 25), mouse(SDL_MOUSEBUTTONUP, 102, 25)},
         {b + "\"began\",\"x\":100.0,\"y\":1000.0", b + "\"moved\",\"x\":101.0,\"y\":1000.0",
          b + "\"moved\",\"x\":101.0,\"y\":1000.0", b + "\"moved\",\"x\":102.0,\"y\":999.0",
          b + "\"ended\",\"x\":102.0,\"y\":999.0"}},
        {"motion without a press, other buttons and mouse events made from touches are ignored",
         {mouse(SDL_MOUSEMOTION, 5, 5), mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
          mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), mouse(SDL_MOUSEBUTTONUP, 5, 5)},
         {}},
        {"a second finger is ignored while the first is down",
         {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
          finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), finger(SDL_FINGERUP, 8, 0.2f, 0.2f),
          finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), finger(SDL_FINGERUP, 7, 0.25f, 0.75f)},
         {b + "\"began\",\"x\":384.0,\"y\":512.0", b + "\"moved\",\"x\":192.0,\"y\":512.0",
          b + "\"ended\",\"x\":192.0,\"y\":256.0"}},
        {"the mouse is ignored while a finger is down, and the other way round",
         {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), mouse(SDL_MOUSEBUTTONDOWN, 10, 10), mouse(SDL_MOUSEMOTION, 20, 20),
          mouse(SDL_MOUSEBUTTONUP, 20, 20), finger(SDL_FINGERUP, 1, 0.5f, 0.5f), mouse(SDL_MOUSEBUTTONDOWN, 0, 0),
          finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f), finger(SDL_FINGERUP, 2, 0.5f, 0.5f), mouse(SDL_MOUSEBUTTONUP, 0, 0)},
         {b + "\"began\",\"x\":384.0,\"y\":512.0", b + "\"ended\",\"x\":384.0,\"y\":512.0",
          b + "\"began\",\"x\":0.0,\"y\":1024.0", b + "\"ended\",\"x\":0.0,\"y\":1024.0"}},
    };
    for (const Case& c : cases) {
        // The trace keeps growing over the cases, so the lines already there are counted and
        // skipped below. Input is made anew, so no held pointer is carried over.
        const size_t before = inputs().size();
        Input input(*director);
        for (const SDL_Event& e : c.events) input.handle(e);
        EXPECT_FALSE(input.touchDown()) << c.what;
        const auto all = inputs();
        const std::vector<std::string> got(all.begin() + long(before), all.end());
        EXPECT_EQ(got, c.want) << c.what;
    }
}

TEST_F(InputTest, PositionsFollowTheFrameScale) {
    // Half the design size on both axes, so window pixels count double: (192, 128) becomes x 384,
    // y 1024 - 256 = 768.
    director->setFrameSize({384, 512});
    Input input(*director);
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 192, 128));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 384, 512));
    EXPECT_EQ(inputs(), (std::vector<std::string>{"\"kind\":\"touch\",\"phase\":\"began\",\"x\":384.0,\"y\":768.0",
                                                   "\"kind\":\"touch\",\"phase\":\"ended\",\"x\":768.0,\"y\":0.0"}));
}

TEST_F(InputTest, BackKeysAreReleases) {
    Input input(*director);
    // Eight events give three lines: each back key is reported once for its press and release
    // together, and the letter not at all.
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_a}) {
        input.handle(key(SDL_KEYDOWN, k));
        input.handle(key(SDL_KEYUP, k));
    }
    EXPECT_EQ(inputs(), (std::vector<std::string>{"\"kind\":\"key\",\"key\":\"escape\"",
                                                   "\"kind\":\"key\",\"key\":\"backspace\"",
                                                   "\"kind\":\"key\",\"key\":\"back\""}));
}

TEST(InputHints, SyntheticTouchAndMouseEventsAreOff) {
    // With these hints on, SDL would send a finger as a mouse too, and a mouse as a finger, so one
    // press could arrive twice.
    Input::setHints();
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), "0");
}

}  // namespace
