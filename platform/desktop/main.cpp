// puppyday: the game on the desktop, in a window or headless.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/backends/headless/Script.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "game/app/AppController.h"
#include "game/app/GameState.h"
#include "game/pet/praise.h"
#include "platform/desktop/AutoplayScript.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopHost.h"

#ifdef PUPPYDAY_HAVE_SDL
#include "engine/backends/sdl/DesktopApp.h"
#include "engine/backends/sdl/Offscreen.h"
#endif

#ifndef PUPPYDAY_ASSETS_DIR
// Used when the build defines no folder; being relative, it is looked up from the working
// directory.
#define PUPPYDAY_ASSETS_DIR "assets"
#endif

namespace {

// Exit code for a run refused during set-up. A window that cannot open or a host command that
// fails during the run gives 1 instead.
constexpr int kBadArguments = 2;

// Returns the exit code, so main() can report and leave in a single return statement.
int fail(const std::string& message) {
    std::cerr << "puppyday: " << message << "\n(puppyday --help lists the options)\n";
    return kBadArguments;
}

// An empty file counts as success with empty text, since only a failed open or a read error on the
// stream gives false.
bool readFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return !in.bad();
}

// Checks the script's host lines before anything runs, so a typo fails at once, not minutes in.
bool checkHostLines(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in the error matches what an editor
    // shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // Cuts the comment before splitting, so a '#' directly after a word also ends the line.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string w; words >> w;) parts.push_back(w);
        if (parts.empty() || parts[0] != "host") continue;
        // checkCommand() expects the words after "host"; a bare "host" leaves an empty list, which
        // it rejects.
        parts.erase(parts.begin());
        if (!desktop::DesktopHost::checkCommand(parts, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return false;
        }
    }
    return true;
}

// Turns the input the trace has seen since `offset` into recorder entries.
void recordInput(const std::string& lines, size_t& offset, uint64_t frame, engine::ScriptRecorder& recorder) {
    while (offset < lines.size()) {
        const size_t end = lines.find('\n', offset);
        // A line without its newline yet is left for the next call, because the offset has not
        // moved past it.
        if (end == std::string::npos) break;
        const std::string line = lines.substr(offset, end - offset);
        // Advanced before the filter below, so lines of other kinds are also passed once and not
        // searched again.
        offset = end + 1;
        if (line.find("\"ev\":\"input\"") == std::string::npos) continue;
        // Reads one value from a flat JSON line: "x":12.5 gives 12.5, a quoted value comes back
        // without its quotes, and a missing key gives an empty string. The colon in the marker
        // keeps "kind":"key" from matching a search for the key named key.
        auto field = [&line](const char* key) {
            const std::string marker = std::string("\"") + key + "\":";
            const auto at = line.find(marker);
            if (at == std::string::npos) return std::string();
            auto begin = at + marker.size();
            if (line[begin] == '"') {
                ++begin;
                return line.substr(begin, line.find('"', begin) - begin);
            }
            return line.substr(begin, line.find_first_of(",}", begin) - begin);
        };
        if (field("kind") == "key") {
            recorder.key(frame, field("key"));
        } else {
            // Touch lines must carry both coordinates, as std::stof throws on an empty string.
            recorder.touch(frame, field("phase").c_str(), std::stof(field("x")), std::stof(field("y")));
        }
    }
}

}  // namespace

// Options and script are checked before the director exists. Then the store, seeds and host are
// put in place, the game is launched, and frames run until the window closes, the game asks to end
// or the script is over.
int main(int argc, char** argv) {
    desktop::Options options;
    std::string error;
    if (!desktop::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) return fail(error);
    if (options.help) {
        std::cout << desktop::usage();
        return 0;
    }
    if (options.autoplay && !options.script.empty()) return fail("--autoplay plays its own script; drop --script");
    // The demo's timing assumes the stand-in's default answers.
    if (options.autoplay && options.hostGiven) return fail("--autoplay needs the default host; drop --host");

    engine::ScriptRunner script;
    // Without any script a headless run lasts a single frame, and a window is not closed by
    // scriptOver().
    const bool haveScript = options.autoplay || !options.script.empty();
    if (options.autoplay) {
        const std::string text(desktop::autoplayScript());
        // The second check runs only on text the script runner has accepted; it adds the host
        // lines' own rules.
        if (!script.parse(text, error) || !checkHostLines(text, error)) return fail("autoplay script: " + error);
    } else if (haveScript) {
        std::string text;
        if (!readFile(options.script, text)) return fail("cannot read script '" + options.script.string() + "'");
        if (!script.parse(text, error) || !checkHostLines(text, error)) {
            return fail(options.script.string() + ": " + error);
        }
    }
#ifndef PUPPYDAY_HAVE_SDL
    if (!options.headless) return fail("this build has no window backend; use --headless");
#endif

    engine::Director director;
    const std::filesystem::path assets = options.assets.empty() ? PUPPYDAY_ASSETS_DIR : options.assets;
    if (!std::filesystem::is_directory(assets)) return fail("no asset folder at '" + assets.string() + "'");
    director.assets().setRoot(assets);
    if (!options.trace.empty() && !director.trace().open(options.trace)) {
        return fail("cannot write trace '" + options.trace + "'");
    }
    const bool recording = !options.record.empty();
    // The recorder reads the input back from the trace.
    if (recording) director.trace().keepInMemory(true);

    director.setFrameSize({options.frameWidth, options.frameHeight});
    const std::filesystem::path dataDir = options.dataDir.empty() ? desktop::defaultDataDir() : options.dataDir;
    director.setStore(std::make_unique<engine::Store>(dataDir / "store.txt"));

    // The platform may read the clock; the game only ever sees the seed.
    const uint32_t seed = options.seed ? *options.seed
                                       : static_cast<uint32_t>(
                                             std::chrono::system_clock::now().time_since_epoch().count());
    // The same seed goes to both generators, so the praise choice repeats along with the rest when
    // a seed is given.
    director.seed(seed);
    set_praise_seed(seed);

    auto hostOwner = std::make_unique<desktop::DesktopHost>(options.host);
    // Taken before ownership moves to the director below; main() goes on using the host through
    // this reference.
    desktop::DesktopHost& host = *hostOwner;
    host.attach(director);
    director.setHost(std::move(hostOwner));

    if (options.headless) director.audio().setBackend(std::make_unique<engine::RecordingAudio>());

#ifdef PUPPYDAY_HAVE_SDL
    std::unique_ptr<engine::sdl::DesktopApp> window;
    if (!options.headless) {
        engine::sdl::DesktopOptions windowOptions;
        windowOptions.title = AppController::kWindowTitle;
        // A frame size that was not given leaves the window options at their own defaults.
        if (options.frameGiven) {
            windowOptions.width = static_cast<int>(options.frameWidth);
            windowOptions.height = static_cast<int>(options.frameHeight);
        }
        window = std::make_unique<engine::sdl::DesktopApp>(director, windowOptions);
        if (!window->open(&error)) {
            std::cerr << "puppyday: cannot open a window: " << error << " (--headless runs without one)\n";
            return 1;
        }
        // Passes a plain pointer into the host. The window is declared after the director that
        // owns the host, so it is destroyed first.
        window->setOverlay(&host.overlay());
    }
    engine::sdl::Offscreen offscreen;
#endif

    // Set by the host hook below, then read by scriptOver() to end the run and by the exit code.
    bool scriptFailed = false;
    bool noteScreenshot = true;
    // The hooks serve, in order, host lines, dumps and screenshots. They capture main()'s locals
    // by reference, so the script may only run while those are alive.
    script.setHooks({
        [&](const std::vector<std::string>& words) {
            std::string e;
            if (!host.command(words, e)) {
                std::cerr << "puppyday: " << e << "\n";
                scriptFailed = true;
            }
        },
        [&] {
            engine::Scene* scene = director.getRunningScene();
            // Before the first scene runs, the dump carries a JSON null in its place.
            director.trace().event("dump", engine::JsonObject()
                                               .raw("scene", scene ? engine::dumpSceneGraph(*scene) : "null")
                                               .raw("state", gameStateJson()));
        },
        [&](const std::string& file) {
#ifdef PUPPYDAY_HAVE_SDL
            const bool written = offscreen.screenshot(director, file, &host.overlay());
            if (!written) std::cerr << "puppyday: cannot write screenshot '" << file << "'\n";
            director.trace().event("screenshot", engine::JsonObject().str("file", file).boolean("written", written));
            // With SDL the hook ends here; the lines after it serve the build without an offscreen
            // renderer.
            return;
#endif
            // No offscreen renderer in this build: say so once, and trace the skip.
            if (noteScreenshot) {
                std::cerr << "puppyday: screenshots are not available in this build; skipped\n";
                noteScreenshot = false;
            }
            director.trace().event("screenshot", engine::JsonObject().str("file", file).boolean("skipped", true));
        },
    });

    AppController app;
    // Comes after the store, seeds, host and audio backend are set, so whatever the game does at
    // launch already meets them.
    app.applicationDidFinishLaunching();

    engine::ScriptRecorder recorder;
    size_t recordOffset = 0;
    const double dt = director.getAnimationInterval();
    // Everything a frame does before Director::tick(); false when the run is over.
    auto beforeTick = [&]() {
        // The script goes first, so a host line takes effect before host.update() moves the clocks
        // in the same frame. Input then found in the trace is stamped with the frame count before
        // the tick.
        if (haveScript) script.frame(director);
        if (recording) recordInput(director.trace().lines(), recordOffset, director.getTotalFrames(), recorder);
        host.update(dt);
        AppController::beforeFrame();
    };
    // In a window the demo ends on the activity menu and stays there for the child to play on;
    // headless it ends with the script.
    const bool stayOpen = options.autoplay && !options.headless;
    auto scriptOver = [&]() {
        // A failed host line ends any run, even the demo that would otherwise stay open.
        return scriptFailed || (haveScript && script.finished() && !script.keepRunning() && !stayOpen);
    };
#ifdef PUPPYDAY_HAVE_SDL
    if (window) {
        window->onEvent = [&](const SDL_Event& e) {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                app.applicationDidEnterBackground();
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED) {
                app.applicationWillEnterForeground();
            }
            return false;
        };
        window->run([&] {
            if (scriptOver()) {
                window->quit();
                // Returns before beforeTick(), so the script and the host clocks do not advance
                // once quitting has been asked for.
                return;
            }
            beforeTick();
        });
    }
#endif
    if (options.headless) {
        while (!director.isEndRequested()) {
            beforeTick();
            director.tick();
            // Tested after the tick, so the frame that used up the script is still played out.
            if (!haveScript || scriptOver()) break;
        }
    }
    if (recording) {
        // Binary mode keeps line ends the same on every platform. The recording is also written
        // after a failed script, and a write error is reported without changing the exit code.
        std::ofstream out(options.record, std::ios::binary);
        out << recorder.text(director.getTotalFrames(), dt);
        if (!out) std::cerr << "puppyday: cannot write '" << options.record.string() << "'\n";
    }
    director.trace().flush();
    return scriptFailed ? 1 : 0;
}
