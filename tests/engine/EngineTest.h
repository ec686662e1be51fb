/*
 * Gives engine tests their base class and the helpers around it. EngineTest's constructor builds
 * the Director on an empty temporary folder and its destructor takes both away. In between, a test
 * writes pictures into the folder, makes a scene current through runScene() or runLayerScene(),
 * then mixes touches with frames and reads the nodes, the trace or the recorded audio. The pixel
 * helpers feed writePng(), while countLines() and JsonChecker judge any text handed to them.
 */
#pragma once
// The headless engine for tests: a fresh Director per test with its own asset folder, a recording
// audio backend and the trace kept in memory. Time advances only through advance().

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine_test {

namespace fs = std::filesystem;

// RGBA pixels of a w x h picture filled with one colour.
inline std::vector<uint8_t> solidPixels(int w, int h, uint8_t r, uint8_t g, uint8_t b,
                                        uint8_t a = 255) {
    // Both sides are widened before multiplying, so the product is not computed in int. Four bytes
    // a pixel make 3200 for 40 x 20.
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return px;
}

// A PNG file in memory, encoded by libpng.
inline std::vector<uint8_t> encodePng(int w, int h, const std::vector<uint8_t>& rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    // The picture is encoded twice: with a null buffer libpng only reports the size needed, and
    // the second call fills a buffer of that size. A failure in either gives an empty vector.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr))
        return {};
    // The second call sets size to the bytes really written, so nothing is left over after the end
    // of the PNG.
    out.resize(size);
    return out;
}

// Number of lines of `text` that contain every one of `parts`.
inline int countLines(const std::string& text, std::initializer_list<std::string> parts) {
    int n = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline still counts. Both "a\nb" and "a\nb\n" have two lines, and
        // empty text has none.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // Starts true, so an empty list of parts matches each line and the result is the number of
        // lines.
        bool all = true;
        for (const auto& p : parts) all = all && line.find(p) != std::string::npos;
        n += all ? 1 : 0;
        start = end + 1;
    }
    return n;
}

// A strict check that `s` is one well-formed JSON value (objects, arrays, strings, numbers,
// literals).
class JsonChecker {
public:
    // One value with optional white space around it must use up the whole text. "1 2" fails: the
    // cursor stops at 2 while the size is 3.
    static bool valid(const std::string& s) {
        JsonChecker c{s};
        c.ws();
        if (!c.value()) return false;
        c.ws();
        return c.i == s.size();
    }

private:
    const std::string& s;
    // The cursor all the methods share. Each moves it past what it accepts; a false result ends
    // the whole check, so nobody moves it back.
    size_t i = 0;
    explicit JsonChecker(const std::string& text) : s(text) {}
    void ws() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r')) ++i;
    }
    bool lit(const char* w) {
        const size_t n = std::strlen(w);
        if (s.compare(i, n, w) != 0) return false;
        i += n;
        return true;
    }
    // The character after a backslash is stepped over, so an escaped quote does not end the
    // string. The cast to unsigned char matters for UTF-8: bytes from 0x80 up could otherwise be
    // negative and be taken for control characters.
    bool str() {
        if (i >= s.size() || s[i] != '"') return false;
        for (++i; i < s.size(); ++i) {
            if (s[i] == '\\') {
                ++i;
                continue;
            }
            if (static_cast<unsigned char>(s[i]) < 0x20) return false;
            if (s[i] == '"') {
                ++i;
                return true;
            }
        }
        return false;
    }
    // Takes the run of number characters and wants a digit at its end, so "-" and "12." fail. The
    // i > b test comes first because s[i - 1] must not be read when nothing was taken.
    bool num() {
        const size_t b = i;
        if (i < s.size() && s[i] == '-') ++i;
        while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' ||
                                s[i] == 'e' || s[i] == 'E' || s[i] == '+' || s[i] == '-'))
            ++i;
        return i > b && std::isdigit(static_cast<unsigned char>(s[i - 1]));
    }
    // Recursive descent: the first character picks the kind of value, and objects and arrays call
    // back here for their contents. Anything unrecognised falls through to num(), which rejects
    // it.
    bool value() {
        ws();
        if (i >= s.size()) return false;
        const char c = s[i];
        if (c == '{') {
            ++i;
            ws();
            // The empty object is settled before the loop, because the loop demands a member after
            // each comma. That is what makes a trailing comma, as in {"a":1,}, fail.
            if (i < s.size() && s[i] == '}') return ++i, true;
            for (;;) {
                ws();
                if (!str()) return false;
                ws();
                if (i >= s.size() || s[i++] != ':') return false;
                if (!value()) return false;
                ws();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                return i < s.size() && s[i++] == '}';
            }
        }
        if (c == '[') {
            ++i;
            ws();
            if (i < s.size() && s[i] == ']') return ++i, true;
            for (;;) {
                if (!value()) return false;
                ws();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                return i < s.size() && s[i++] == ']';
            }
        }
        if (c == '"') return str();
        if (c == 't') return lit("true");
        if (c == 'f') return lit("false");
        if (c == 'n') return lit("null");
        return num();
    }
};

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Names of parameterised tests contain slashes, which would turn the folder name into
        // nested folders.
        for (char& c : name)
            if (c == '/') c = '_';
        assetDir = fs::temp_directory_path() /
                   ("puppyday-engine-" + std::to_string(::getpid()) + "-" + name);
        // The process id and test name keep tests running side by side apart. A folder left by an
        // earlier process with the same id is emptied first.
        fs::remove_all(assetDir);
        fs::create_directories(assetDir);
        director = std::make_unique<engine::Director>();
        director->assets().setRoot(assetDir);
        director->trace().keepInMemory(true);
        auto rec = std::make_unique<engine::RecordingAudio>();
        // The plain pointer is taken before the move hands ownership on, so audio is borrowed and
        // must not be used once the director is gone.
        audio = rec.get();
        director->audio().setBackend(std::move(rec));
        // A fresh Director may already hold timers and action targets, so tests for leftovers
        // compare with these counts instead of zero.
        baseTimers = director->scheduler().count();
        baseTargets = director->actions().targetCount();
    }

    ~EngineTest() override {
        // The director goes before its folder does. The error_code form of remove_all reports a
        // failure without throwing, which matters in a destructor.
        director.reset();
        std::error_code ec;
        fs::remove_all(assetDir, ec);
    }

    engine::Director& d() { return *director; }
    const std::string& trace() { return director->trace().lines(); }

    // Calls Director::tick() once per 1/60 s of `seconds` (rounded to whole frames).
    void advance(double seconds) {
        // Rounding, not truncating: a quotient that lands a hair under 30 must still give 30
        // frames for half a second.
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i) director->tick();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director->tick();
    }

    // Touch input in design points, y up.
    void down(engine::Vec2 p) {
        // Kept in design points, before the conversion, so that up() without an argument lifts the
        // finger where it last was.
        last = p;
        director->events().touchBegan(director->convertToUI(p));
    }
    void move(engine::Vec2 p) {
        last = p;
        director->events().touchMoved(director->convertToUI(p));
    }
    void up(engine::Vec2 p) {
        last = p;
        director->events().touchEnded(director->convertToUI(p));
    }
    void up() { up(last); }
    // Began and ended at one point, in the same frame.
    void tap(engine::Vec2 p) {
        down(p);
        up(p);
    }

    // Makes `scene` the running scene now.
    engine::Scene* runScene(std::shared_ptr<engine::Scene> scene) {
        // Must be read before the move, which leaves scene empty.
        engine::Scene* raw = scene.get();
        director->replaceScene(std::move(scene));
        director->swapScene();
        return raw;
    }
    // A running scene with one full-screen layer; returns the layer.
    engine::Layer* runLayerScene() {
        auto scene = engine::Scene::create();
        auto* layer = scene->addChild(engine::Layer::create());
        runScene(std::move(scene));
        return layer;
    }

    // Writes a solid-colour PNG into the asset folder.
    void writePng(const std::string& name, int w, int h, uint8_t r = 200, uint8_t g = 100,
                  uint8_t b = 50) {
        writeFile(name, encodePng(w, h, solidPixels(w, h, r, g, b)));
    }
    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        // Binary mode keeps bytes that look like line ends unchanged. The stream closes on return,
        // so the file is complete before the test goes on to load it.
        std::ofstream out(assetDir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream out(assetDir / name, std::ios::binary);
        out << text;
    }

    fs::path assetDir;
    std::unique_ptr<engine::Director> director;
    engine::RecordingAudio* audio = nullptr;
    engine::Vec2 last;
    size_t baseTimers = 0, baseTargets = 0;
};

}  // namespace engine_test
