#include "tests/game/GameTest.h"

#include <atomic>
#include <cmath>
#include <sstream>
#include <unistd.h>

#include "game/app/AppController.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"

namespace {

// Finds quoted values alone: "op":"play" gives play, while a number such as "volume":0.5 gives an
// empty string, just like a missing key.
std::string fieldOf(const std::string& line, const std::string& key) {
    const std::string marker = "\"" + key + "\":\"";
    const auto at = line.find(marker);
    if (at == std::string::npos) return {};
    const auto begin = at + marker.size();
    const auto end = line.find('"', begin);
    return end == std::string::npos ? std::string() : line.substr(begin, end - begin);
}

// A node is added before its children, so find() prefers a parent to its descendants.
void collect(engine::Node& node, const std::string& file, std::vector<engine::Node*>& out) {
    if (node.pictureName() == file) out.push_back(&node);
    for (const auto& child : node.getChildren()) collect(*child, file, out);
}

constexpr const char* kNeutralHost = "interstitial=never,icon=no,reward=never,banner=0";

}  // namespace

void GameTest::SetUp() {
    // The game keeps state in globals that outlive a director, so an earlier test's values must go
    // before the new one is built.
    resetGameState();
    Brenvault::resetRewardQueue();
    static std::atomic<int> counter{0};
    // The process id separates test programs running in parallel, the counter separates tests
    // within one process.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("puppyday-game-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);

    director_ = std::make_unique<engine::Director>();
    director_->assets().setRoot(PUPPYDAY_ASSETS_DIR);
    director_->trace().keepInMemory(true);
    director_->setStore(std::make_unique<engine::Store>(dataDir_ / "store.txt"));
    auto audio = std::make_unique<engine::RecordingAudio>();
    // The pointer has to be taken before the move, which leaves the unique_ptr empty.
    audio_ = audio.get();
    director_->audio().setBackend(std::move(audio));
    desktop::HostConfig config;
    std::string error;
    config.parse(kNeutralHost, error);
    auto host = std::make_unique<desktop::DesktopHost>(config);
    host_ = host.get();
    host_->attach(*director_);
    director_->setHost(std::move(host));
    // The test's thread is the game's thread.
    Brenvault::setGameThread();
}

void GameTest::TearDown() {
    // The director goes first, so whatever its destruction leaves in the globals is cleared by the
    // resets below, and the folder is removed after its store is gone.
    director_.reset();
    resetGameState();
    Brenvault::resetRewardQueue();
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void GameTest::setFrame(float width, float height) { director_->setFrameSize({width, height}); }

void GameTest::configureHost(const std::string& keys) {
    // Parsing works on a copy of the current settings: unnamed keys keep their values, and a bad
    // string returns before the host is touched.
    desktop::HostConfig config = host_->config();
    std::string error;
    ASSERT_TRUE(config.parse(keys, error)) << error;
    host_->reconfigure(config);
}

void GameTest::launch() {
    AppController app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
}

void GameTest::run(std::shared_ptr<engine::Scene> scene) {
    if (!scene) return;
    director_->runWithScene(std::move(scene));
    director_->swapScene();
}

void GameTest::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The host moves first, then beforeFrame(), then the tick, so a report made by the host is
        // there before the scene's own update.
        host_->update(director_->getAnimationInterval());
        AppController::beforeFrame();
        director_->tick();
    }
}

void GameTest::advance(double seconds) {
    // Rounding matters because the quotient may fall just below a whole number: 1.9 s must give
    // 114 frames, not 113.
    frames(static_cast<int>(std::llround(seconds / director_->getAnimationInterval())));
}

void GameTest::down(float x, float y) {
    lastX_ = x;
    lastY_ = y;
    director_->events().touchBegan(director_->convertToUI({x, y}));
    frames(1);
}

void GameTest::move(float x, float y) {
    lastX_ = x;
    lastY_ = y;
    director_->events().touchMoved(director_->convertToUI({x, y}));
    frames(1);
}

void GameTest::up() {
    director_->events().touchEnded(director_->convertToUI({lastX_, lastY_}));
    frames(1);
}

void GameTest::tap(float x, float y) {
    down(x, y);
    up();
}

void GameTest::dragTo(float x, float y, int steps) {
    // move() overwrites the last point, so the start is saved first. From 0 to 100 in 4 steps the
    // touch visits 25, 50, 75 and 100.
    const float fromX = lastX_, fromY = lastY_;
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        move(fromX + (x - fromX) * f, fromY + (y - fromY) * f);
    }
}

void GameTest::key(engine::KeyCode code) {
    director_->events().keyReleased(code);
    frames(1);
}

engine::Scene* GameTest::scene() const { return director_->getRunningScene(); }

std::string GameTest::runningClass() const {
    engine::Scene* s = scene();
    return s ? s->className() : std::string();
}

std::vector<engine::Node*> GameTest::findAll(const std::string& file) const {
    std::vector<engine::Node*> out;
    if (engine::Scene* s = scene()) collect(*s, file, out);
    return out;
}

engine::Node* GameTest::find(const std::string& file) const {
    auto all = findAll(file);
    return all.empty() ? nullptr : all.front();
}

engine::Sprite* GameTest::findSprite(const std::string& file) const {
    for (engine::Node* n : findAll(file)) {
        if (auto* s = dynamic_cast<engine::Sprite*>(n)) return s;
    }
    return nullptr;
}

std::vector<std::string> GameTest::traceLines() const {
    std::vector<std::string> out;
    // substr() throws when the start lies beyond the end, hence the clamp.
    std::istringstream in(director_->trace().lines().substr(std::min(traceStart_, director_->trace().lines().size())));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

int GameTest::traceCount(std::initializer_list<std::string> fragments) const {
    int n = 0;
    for (const auto& line : traceLines()) {
        bool all = true;
        for (const auto& f : fragments) all = all && line.find(f) != std::string::npos;
        n += all ? 1 : 0;
    }
    return n;
}

void GameTest::clearTrace() {
    // The trace text itself stays; only the reading position moves, whereas the host's calls are
    // really dropped.
    traceStart_ = director_->trace().lines().size();
    host_->clearCalls();
}

std::vector<std::string> GameTest::hostTrace() const {
    std::vector<std::string> out;
    for (const auto& line : traceLines()) {
        if (line.find("\"ev\":\"host\"") != std::string::npos) out.push_back(line);
    }
    return out;
}

std::vector<std::string> GameTest::hostOps() const {
    std::vector<std::string> out;
    for (const auto& line : hostTrace()) out.push_back(fieldOf(line, "op"));
    return out;
}

engine::RecordingAudio& GameTest::audio() { return *audio_; }

std::vector<std::string> GameTest::soundsPlayed() const {
    std::vector<std::string> out;
    for (const auto& line : traceLines()) {
        if (line.find("\"ev\":\"sound\"") != std::string::npos && fieldOf(line, "op") == "play") {
            out.push_back(fieldOf(line, "file"));
        }
    }
    return out;
}

std::unique_ptr<engine::Store> GameTest::reopenStore() const {
    return std::make_unique<engine::Store>(dataDir_ / "store.txt");
}
