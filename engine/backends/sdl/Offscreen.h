#pragma once
// Frames without a display: the running scene drawn by the same Renderer through SDL's software
// renderer into a surface (bit-identical from run to run), and written as PNG. Needs no video
// driver, so it works headless and beside a window (the desktop screenshot key).

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Math.h"

namespace engine {
class Director;
class Node;
}  // namespace engine

namespace engine::sdl {

class Renderer;

// Writes an RGBA32 surface as a PNG file. False when the file cannot be written.
bool writePng(const SDL_Surface& surface, const std::string& file);

// Collects what one frame shows: the running scene, then `overlay` (drawn above it) if any.
// `scratch` is working space kept by the caller so nothing is allocated per frame.
void collectFrame(Director& director, const Node* overlay, DrawList& out, DrawList& scratch);

class Offscreen {
public:
    Offscreen();
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // Draws the director's running scene (and the overlay) at the director's frame size.
    // Returns the frame, or null when no surface of that size can be made.
    const SDL_Surface* render(Director& director, const Node* overlay = nullptr);
    // render() and then writePng(); false when either fails.
    bool screenshot(Director& director, const std::string& file, const Node* overlay = nullptr);
    // The pixel at (x, y) of the last frame, rows from the top; transparent outside it.
    Color4B pixel(int x, int y) const;
    const SDL_Surface* surface() const { return surface_; }
    Renderer* renderer() const { return renderer_.get(); }

private:
    bool ensure(Director& director, int w, int h);
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    DrawList list_, scratch_;
};

}  // namespace engine::sdl
