// A real window under Xvfb: the demo program opens it, xdotool clicks into it, the trace shows
// the touch in design points, and a screenshot of the X screen is not blank.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "SdlTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool executable(const char* path) { return ::access(path, X_OK) == 0; }

// Starts a program with extra environment; returns its pid, or -1.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env) {
    const pid_t pid = ::fork();
    // The parent leaves here, also when fork failed with -1; the lines below run only in the
    // child.
    if (pid != 0) return pid;
    for (auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// Waits for `pid` to end, up to `limit`; returns its exit status or -1 on time-out.
int waitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        // A successful waitpid also reaps the child, so its status can be fetched only once. Death
        // by a signal is reported as 128, distinct from a clean 0 and from the time-out's -1.
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(20ms);
    }
    return -1;
}

// Ends a child for sure: a polite signal first, then a hard one.
struct Child {
    pid_t pid = -1;
    ~Child() { stop(); }
    int stop() {
        // kill treats 0 and -1 as whole groups of processes, so a child that never started must
        // not get that far.
        if (pid <= 0) return -1;
        ::kill(pid, SIGTERM);
        int rc = waitFor(pid, 5s);
        if (rc < 0) {
            ::kill(pid, SIGKILL);
            rc = waitFor(pid, 5s);
        }
        // The system may give a reaped pid to another process. Resetting it makes the destructor's
        // call harmless after an explicit stop().
        pid = -1;
        return rc;
    }
};

// A file that does not exist yet reads as an empty string, so a trace can be polled before the
// demo creates it.
std::string slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (ready()) return true;
        std::this_thread::sleep_for(50ms);
    }
    // One last look, for a condition that came true during the final sleep.
    return ready();
}

// Returns standard output only, with its line breaks; it is empty when the command prints nothing
// or can't be started.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        ::pclose(p);
    }
    return out;
}

TEST(WindowTest, AClickInTheWindowArrivesAsOneTouchAndTheScreenShowsTheScene) {
    for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/xdotool", "/usr/bin/import"})
        if (!executable(tool)) GTEST_SKIP() << tool << " is missing (scripts/install-deps.sh installs it)";

    // A display of our own, away from parallel tests.
    int display = 100 + static_cast<int>(::getpid() % 800);
    while (fs::exists("/tmp/.X" + std::to_string(display) + "-lock")) ++display;
    // With pid 12345 the search begins at 100 + 345 = 445, so the name is ":445" if that display
    // has no lock file.
    const std::string name = ":" + std::to_string(display);
    // Declared before `demo`, so when a failed ASSERT returns early the demo is destroyed first,
    // while its display still exists.
    Child xvfb;
    xvfb.pid = spawn({"/usr/bin/Xvfb", name, "-screen", "0", "1280x1100x24", "-nolisten", "tcp"}, {});
    ASSERT_GT(xvfb.pid, 0);
    // The socket appears once the server listens; a demo started earlier would find no display to
    // open.
    const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(display);
    ASSERT_TRUE(waitUntil([&] { return fs::exists(socket); }, 10s)) << "Xvfb did not start on " << name;

    const fs::path dir = sdltest::scratchDir("window");
    const fs::path trace = dir / "trace.jsonl";
    Child demo;
    // The 60 seconds end the demo by itself if this process dies without running destructors.
    demo.pid = spawn({PUPPYDAY_SDL_DEMO, "--trace", trace.string(), "--seconds", "60"},
                     {{"DISPLAY", name}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_GT(demo.pid, 0);
    // The demo writes this event only after a frame was drawn and flushes its trace on every pass,
    // so seeing it means the window is up and showing the scene.
    ASSERT_TRUE(waitUntil([&] { return slurp(trace).find("\"ev\":\"window\"") != std::string::npos; }, 30s))
        << "the demo never showed its window; trace:\n" << slurp(trace);

    // The window is portrait 3:4 at about 85 % of the screen's 1100 rows.
    std::smatch m;
    // The matches point into this string, so it has to stay alive as long as `m` is read.
    const std::string text = slurp(trace);
    ASSERT_TRUE(std::regex_search(text, m, std::regex("\"w\":(\\d+),\"h\":(\\d+),\"frame_w\":(\\d+),\"frame_h\":(\\d+)")));
    const int w = std::stoi(m[1]), h = std::stoi(m[2]);
    // 1100 * 0.85 is 935, so heights from 905 to 965 pass; at 935 the width should be about 701.
    EXPECT_NEAR(h, 1100 * 0.85, 30);
    EXPECT_NEAR(double(w) / h, 0.75, 0.01);
    EXPECT_EQ(std::stoi(m[3]), w) << "no high-DPI scaling on Xvfb: frame = window";

    const std::string env = "DISPLAY=" + name + " ";
    // --sync makes xdotool wait for a matching window, and head keeps a single id if several
    // match.
    const std::string id = run(env + "/usr/bin/xdotool search --sync --name 'Puppy Day' | head -1");
    ASSERT_FALSE(id.empty()) << "no window named Puppy Day";
    // A click at a quarter of the height from the top: design point (384, 768).
    const std::string click = env + "/usr/bin/xdotool mousemove --window " + id.substr(0, id.find('\n')) + " " +
                              std::to_string(w / 2) + " " + std::to_string(h / 4) + " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0);
    ASSERT_TRUE(waitUntil([&] { return slurp(trace).find("\"phase\":\"ended\"") != std::string::npos; }, 10s))
        << slurp(trace);
    // One snapshot serves the position check and both counts, so they judge the same text.
    const std::string after = slurp(trace);
    std::regex began("\"kind\":\"touch\",\"phase\":\"began\",\"x\":([-0-9.]+),\"y\":([-0-9.]+)");
    std::smatch b;
    ASSERT_TRUE(std::regex_search(after, b, began)) << after;
    // The design area is 768 by 1024 with y counted upwards: half the width is 384, and a quarter
    // down from the top is 1024 - 256 = 768. In a window 935 high one pixel is about 1.1 design
    // units, so the tolerance of 2 absorbs the rounding of w / 2 and h / 4.
    EXPECT_NEAR(std::stod(b[1]), 384, 2);
    EXPECT_NEAR(std::stod(b[2]), 768, 2);
    auto count = [&](const std::string& s) {
        size_t n = 0;
        for (size_t at = after.find(s); at != std::string::npos; at = after.find(s, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\"phase\":\"began\""), 1u) << "one press, one touch";
    EXPECT_EQ(count("\"phase\":\"ended\""), 1u);

    // Let the sprite's move reach the screen, then photograph the whole X screen.
    std::this_thread::sleep_for(300ms);
    const fs::path shot = dir / "screen.png";
    ASSERT_EQ(std::system((env + "/usr/bin/import -window root " + shot.string()).c_str()), 0);
    sdltest::Picture pic;
    ASSERT_TRUE(sdltest::readPicture(shot, pic));
    size_t sky = 0, pup = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const engine::Color4B c = pic.at(x, y);
            // The two colours are those the demo paints its background and sprite with, so they
            // must change together.
            if (sdltest::maxDiff(c, {143, 211, 244, 255}) <= 6) ++sky;
            if (sdltest::maxDiff(c, {255, 138, 122, 255}) <= 6) ++pup;
        }
    // In a 701 by 935 window this asks for more than 327717 pixels. Half is enough, as the sprite
    // and title cover part of the background.
    EXPECT_GT(sky, size_t(w) * h / 2) << "the background fills the window";
    // The sprite is 200 design units square with rounded corners, so a 150 square is a lower bound
    // that leaves room for corners and blended edges. For 701 by 935 the scaled limit is 18751
    // pixels; multiplying before each division keeps the integer rounding small.
    EXPECT_GT(pup, 150u * 150u * h / 1024 * w / 768) << "the sprite is on screen";

    // SDL turns SIGTERM into a quit event, so the demo leaves its loop and main returns 0. Dying
    // from the signal would give 128 instead. The demo is stopped before Xvfb because it still
    // needs the display while closing.
    EXPECT_EQ(demo.stop(), 0) << "the demo ends cleanly on a quit request";
    xvfb.stop();
    // Reached only if no ASSERT failed; otherwise the trace and any screenshot stay on disk.
    fs::remove_all(dir);
}

}  // namespace
