#pragma once
// The engine's hub: view and design resolution, the frame loop, the running scene, and the
// services every scene uses (scheduler, actions, events, pictures, sound, store, host, trace).
// Exactly one director exists at a time; Director::get() reaches it.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/core/Trace.h"
#include "engine/events/Events.h"
#include "engine/host/JniFacility.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Node;
class Scene;
class Store;

enum class ResolutionPolicy { ExactFit };

class Director {
public:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static Director& get();
    static Director* current() { return current_; }

    // --- view ---
    // The frame is the drawable in pixels; the design canvas is stretched over it (exact fit).
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(Size design, ResolutionPolicy policy = ResolutionPolicy::ExactFit);
    Size getDesignResolutionSize() const { return design_; }
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {}; }
    Size getWinSize() const { return design_; }
    // Pixels per design point along x and y.
    float getScaleX() const { return design_.width > 0 ? frame_.width / design_.width : 1; }
    float getScaleY() const { return design_.height > 0 ? frame_.height / design_.height : 1; }
    // View coordinates (design points, y down) to GL coordinates (design points, y up).
    Vec2 convertToGL(Vec2 view) const { return {view.x, design_.height - view.y}; }
    Vec2 convertToUI(Vec2 gl) const { return {gl.x, design_.height - gl.y}; }
    // Frame pixels (y down) to view coordinates.
    Vec2 pixelsToView(Vec2 px) const { return {px.x / getScaleX(), px.y / getScaleY()}; }
    void setDisplayStats(bool on) { displayStats_ = on; }

    // --- frame loop ---
    // Seconds per frame; changing it keeps the time already run.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    // One frame: sound bookkeeping, actions, timers, then the scene swap and the release of
    // removed nodes. Does nothing while the loop is stopped.
    void tick();
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    double getTotalTime() const { return time_; }
    uint64_t getTotalFrames() const { return frames_; }

    // --- scenes ---
    void runWithScene(std::shared_ptr<Scene> scene) { replaceScene(std::move(scene)); }
    // The swap happens at the end of the frame; a null scene (a failed factory) changes nothing.
    void replaceScene(std::shared_ptr<Scene> scene);
    Scene* getRunningScene() const { return running_.get(); }
    Scene* getPendingScene() const { return pending_.get(); }
    // Applies a pending scene now (start-up and tests).
    void swapScene();
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }
    std::function<void(Scene&)> onSceneChange;

    // --- services ---
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    EventDispatcher& events() { return events_; }
    Assets& assets() { return assets_; }
    TextureCache& textures() { return textures_; }
    AudioEngine& audio() { return audio_; }
    Trace& trace() { return trace_; }
    Store& store();
    void setStore(std::unique_ptr<Store> store);
    JniFacility& host() { return *host_; }
    void setHost(std::unique_ptr<JniFacility> host);
    // Seeded random source for engine effects (particles); the game keeps its own.
    std::mt19937& random() { return random_; }
    void seed(uint32_t s) { random_.seed(s); }

    // Keeps a removed node alive until the end of the frame, so handlers that removed it can
    // finish using it.
    void release(std::shared_ptr<Node> node);

private:
    static Director* current_;

    Size frame_{768, 1024};
    Size design_{768, 1024};
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool displayStats_ = false;
    bool endRequested_ = false;
    double time_ = 0;
    uint64_t frames_ = 0;
    double timeBase_ = 0;  // time and frame count when the interval last changed
    uint64_t frameBase_ = 0;

    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher events_;
    Assets assets_;
    TextureCache textures_{assets_};
    Trace trace_;
    AudioEngine audio_{assets_, nullptr};
    std::unique_ptr<Store> store_;
    std::unique_ptr<JniFacility> host_;
    std::mt19937 random_{12345u};

    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> pending_;
    std::vector<std::shared_ptr<Node>> graveyard_;
};

}  // namespace engine
