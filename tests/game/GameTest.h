#pragma once
// The headless game for scene tests: a fresh Director on the built asset folder, a store in a
// temporary data folder, recording audio, the desktop host stand-in and an in-memory trace.
// Time is virtual: advance() steps 1/60 s frames; input helpers step frames too.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/events/Events.h"
#include "engine/store/Store.h"
#include "platform/desktop/DesktopHost.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // --- before start ---
    // The frame in pixels (default 768 x 1024). Call before launch().
    void setFrame(float width, float height);
    // Host answers ("interstitial=never,icon=no,reward=never,banner=0" unless changed).
    void configureHost(const std::string& keys);

    // --- start ---
    // The whole launch: AppController records the frame, sets the canvas, runs load_screen,
    // starts the music. The first scene is running when this returns.
    void launch();
    // Runs a scene directly (no launch): e.g. run(HelloWorld::createScene()). The scene is
    // running when this returns. Does nothing for a null scene.
    void run(std::shared_ptr<engine::Scene> scene);

    // --- time and input (design points, y up) ---
    // Steps whole frames of 1/60 s until `seconds` have passed (rounded to the nearest frame).
    void advance(double seconds);
    void frames(int n);
    // Touch began, one frame, touch ended, one frame.
    void tap(float x, float y);
    // One input each, followed by one frame.
    void down(float x, float y);
    void move(float x, float y);
    void up();
    // Moves from the current touch point to (x, y) in `steps` moves, one frame each.
    void dragTo(float x, float y, int steps);
    // A key released (the back key unless given), then one frame.
    void key(engine::KeyCode code = engine::KeyCode::Back);

    // --- looking ---
    engine::Director& director() { return *director_; }
    engine::Scene* scene() const;
    // The running scene's layer (its first child), cast to T; null if it is not a T.
    template <class T>
    T* layerAs() const {
        auto* s = scene();
        if (!s || s->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(s->getChildren().front().get());
    }
    // The class name of the running scene's layer ("load_screen", "HelloWorld", ...).
    std::string runningClass() const;
    // Every node under the running scene (depth first, drawing order) whose picture is `file`.
    std::vector<engine::Node*> findAll(const std::string& file) const;
    // The first of them, or null.
    engine::Node* find(const std::string& file) const;
    engine::Sprite* findSprite(const std::string& file) const;

    // --- trace ---
    std::vector<std::string> traceLines() const;
    // Lines that contain every fragment given (plain substring match).
    int traceCount(std::initializer_list<std::string> fragments) const;
    int traceCount(const std::string& fragment) const { return traceCount({fragment}); }
    bool traceHas(std::initializer_list<std::string> fragments) const { return traceCount(fragments) > 0; }
    bool traceHas(const std::string& fragment) const { return traceCount({fragment}) > 0; }
    // Forgets the trace and the host calls so far (e.g. after set-up).
    void clearTrace();
    // Names of the bridge operations traced so far, in order ("hideIconAd", "showInterstitialAds", ...).
    std::vector<std::string> hostOps() const;
    // Whole "host" trace lines, in order.
    std::vector<std::string> hostTrace() const;
    // Calls the host stand-in received (Java method names, signatures, arguments).
    const std::vector<desktop::HostCall>& hostCalls() const { return host_->calls(); }
    // The stand-in installed by SetUp (a test that installs another host with
    // director().setHost() must not use host() or hostCalls() afterwards).
    desktop::DesktopHost& host() { return *host_; }

    // --- sound and store ---
    engine::RecordingAudio& audio();
    // File names of the sounds played so far, in order.
    std::vector<std::string> soundsPlayed() const;
    engine::Store& store() { return director_->store(); }
    // A fresh Store on the same file, as a restarted game would read it.
    std::unique_ptr<engine::Store> reopenStore() const;
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::unique_ptr<engine::Director> director_;
    desktop::DesktopHost* host_ = nullptr;
    engine::RecordingAudio* audio_ = nullptr;
    std::filesystem::path dataDir_;
    float lastX_ = 0, lastY_ = 0;
    size_t traceStart_ = 0;
};
