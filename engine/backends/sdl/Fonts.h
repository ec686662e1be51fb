#pragma once
// TrueType fonts through SDL2_ttf: one open font per (file, pixel size), kept for the run, and
// the label measurer that gives labels the size the renderer will draw them at.

#include <map>
#include <string>
#include <utility>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {
class Assets;
}

namespace engine::sdl {

class Fonts {
public:
    static Fonts& get();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font a label names, at `pixels` (rounded, at least 1); null when neither the asset
    // folder nor the system has it, or it cannot be opened (remembered, so it is tried once).
    TTF_Font* font(const Assets& assets, const std::string& name, float pixels);
    // Width and height of `text` in design points at `size`, or the engine's estimate without a
    // font.
    Size measure(const Assets& assets, const std::string& text, const std::string& name,
                 float size);
    // The engine's estimate for labels without a font.
    static Size estimate(const std::string& text, float size);

private:
    Fonts() = default;
    bool init();
    int initState_ = 0;  // 0 not tried, 1 ready, -1 failed
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

// Installs Label::measurer with SDL2_ttf metrics (fonts from the running director's assets).
void installLabelMeasurer();

}  // namespace engine::sdl
