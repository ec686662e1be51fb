/*
 * Opens fonts on demand and measures text with them, falling back to a size estimate when no font
 * is available. Everything goes through one shared instance, whose cache is keyed by font name and
 * rounded pixel size, so measuring and drawing at the same size use the same open font.
 */
#include "engine/backends/sdl/Fonts.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Director.h"
#include "engine/core/Label.h"

namespace engine::sdl {

Fonts& Fonts::get() {
    static Fonts fonts;
    return fonts;
}

Fonts::~Fonts() {
    // Closed here rather than left to the process end, so leak checks see nothing of ours.
    for (auto& [key, f] : open_)
        if (f) TTF_CloseFont(f);
    // Fonts have to be closed while SDL2_ttf is still up, hence before TTF_Quit.
    open_.clear();
    if (initState_ == 1) TTF_Quit();
}

bool Fonts::init() {
    if (initState_ == 0) initState_ = TTF_Init() == 0 ? 1 : -1;
    return initState_ == 1;
}

TTF_Font* Fonts::font(const Assets& assets, const std::string& name, float pixels) {
    if (!init() || !(pixels > 0) || !std::isfinite(pixels)) return nullptr;
    // Capping before the rounding keeps the conversion to int in range. Sizes 12.0 and 12.4 both
    // become 12 and share a font.
    const int px = std::clamp(static_cast<int>(std::lround(std::min(pixels, 4096.0f))), 1, 4096);
    auto key = std::make_pair(name, px);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (auto path = assets.resolveFont(name)) f = TTF_OpenFont(path->string().c_str(), px);
    open_.emplace(std::move(key), f);
    return f;
}

Size Fonts::estimate(const std::string& text, float size) {
    // The count is in bytes, so a multi-byte UTF-8 character weighs more than one letter. Four
    // ASCII letters at size 20 give 44 by 24.
    return {0.55f * size * static_cast<float>(text.size()), size * 1.2f};
}

Size Fonts::measure(const Assets& assets, const std::string& text, const std::string& name,
                    float size) {
    TTF_Font* f = font(assets, name, size);
    if (!f) return estimate(text, size);
    int w = 0, h = 0;
    // Empty text skips the measuring and gets zero width with a full line height.
    if (!text.empty() && TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return estimate(text, size);
    // Measured at the rounded size; scale back so a fractional size keeps its proportion.
    const float k = size / static_cast<float>(std::max(1, static_cast<int>(std::lround(size))));
    // At size 12.4 the font is opened at 12, so a measured width of 60 is reported as 62.
    return {static_cast<float>(w) * k, static_cast<float>(TTF_FontHeight(f)) * k};
}

void installLabelMeasurer() {
    Label::measurer = [](const std::string& text, const std::string& font, float size) {
        // Stands in while no director is current, so labels can still be measured.
        static const Assets noAssets;
        Director* d = Director::current();
        return Fonts::get().measure(d ? d->assets() : noAssets, text, font, size);
    };
}

}  // namespace engine::sdl
