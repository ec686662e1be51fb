/*
 * Writes RGBA pictures to PNG, reads PNGs back as RGBA and compares colours with a tolerance.
 * Pixel buffers on both paths hold four bytes per pixel, rows from the top without padding, so a
 * written picture can be checked with the same coordinates. The fixture gives each test its own
 * folder and director, and TearDown clears the label measurer that SetUp installed.
 */
#pragma once
// Shared pieces of the desktop backend tests: a scratch asset folder, PNG pictures made on the
// spot (the game's art may not exist yet), and a headless director with the SDL measurer.

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/backends/sdl/Fonts.h"
#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "engine/core/Math.h"

namespace sdltest {

namespace fs = std::filesystem;

// The process id keeps parallel test processes apart. A folder left under the same name is emptied
// first, so a second call with one name wipes what the first caller stored. The caller removes the
// folder.
inline fs::path scratchDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() /
                         ("puppyday-sdl-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline bool writePicture(const fs::path& file, int w, int h,
                         const std::function<engine::Color4B(int x, int y)>& at) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color4B c = at(x, y);
            // In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = w;
    img.height = h;
    img.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&img, file.c_str(), 0, px.data(), w * 4, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

inline bool writeSolid(const fs::path& file, int w, int h, engine::Color4B c) {
    return writePicture(file, w, h, [c](int, int) { return c; });
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    engine::Color4B at(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// The size in `out` is set before the pixels are decoded, so use it only after a true result.
inline bool readPicture(const fs::path& file, Picture& out) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, file.c_str())) return false;
    // Asking for RGBA makes libpng convert whatever the file holds. It must come before
    // PNG_IMAGE_SIZE, which depends on the format.
    img.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.rgba.resize(PNG_IMAGE_SIZE(img));
    const bool ok = png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

// Colour distance per channel, for tolerant pixel checks.
inline int maxDiff(engine::Color4B a, engine::Color4B b) {
    // Alpha is left out. (143,211,244) against (140,211,250) gives 6.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline std::string str(engine::Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// A headless director over a scratch asset folder, with SDL's drivers set to run without a display.
class SdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterised test names contain slashes, which would turn into subfolders.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        dir = scratchDir(name);
        director = std::make_unique<engine::Director>();
        director->assets().setRoot(dir);
        engine::sdl::installLabelMeasurer();
    }
    void TearDown() override {
        director.reset();
        engine::Label::measurer = nullptr;
        // With an error code, a failed removal doesn't throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::unique_ptr<engine::Director> director;
};

}  // namespace sdltest
