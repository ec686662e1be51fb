/*
 * Advances the engine in fixed steps and holds the running scene, the queued one and the nodes
 * waiting to be freed. Scene changes and node removal are deferred: replaceScene() and release()
 * only queue, and tick() works through both queues once actions and timers have run. Frame time is
 * computed from the frame count and the interval, not from a clock.
 */
#include "engine/core/Director.h"

#include <unistd.h>

#include <cassert>
#include <filesystem>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"

namespace engine {

Director* Director::current_ = nullptr;

Director::Director() {
    assert(!current_ && "one director at a time");
    current_ = this;
    host_ = std::make_unique<NullJniFacility>();
    events_.viewToGL = [this](Vec2 v) { return convertToGL(v); };
    events_.setTrace(&trace_);
    audio_.setTrace(&trace_);
    assets_.onMissing = [this](const std::string& file) {
        trace_.event("missing", JsonObject().str("file", file));
    };
}

Director::~Director() {
    // Scenes go first, while the services their nodes unregister from still exist.
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_.reset();
    pending_.reset();
    graveyard_.clear();
    events_.removeAllListeners();
    audio_.stopAll();
    current_ = nullptr;
}

Director& Director::get() {
    assert(current_ && "no director");
    return *current_;
}

void Director::setAnimationInterval(double seconds) {
    // Rebasing keeps elapsed time continuous. After 60 frames at 1/60 the time is 1 s; switching
    // to 1/30 puts frame 61 at 1 + 1/30, where multiplying all 61 frames by the new interval would
    // jump past 2 s.
    timeBase_ = time_;
    frameBase_ = frames_;
    interval_ = seconds;
}

void Director::setFrameSize(Size pixels) {
    // A zero or negative size keeps the previous one, since pixelsToView() divides by the scale
    // derived from it.
    if (pixels.width > 0 && pixels.height > 0) frame_ = pixels;
}

void Director::setDesignResolutionSize(Size design, ResolutionPolicy) {
    if (design.width > 0 && design.height > 0) design_ = design;
}

Store& Director::store() {
    // Without a configured data folder keep a private file, so two processes never share one.
    if (!store_)
        setStore(
            std::make_unique<Store>(std::filesystem::temp_directory_path() /
                                    ("puppyday-store-" + std::to_string(::getpid()) + ".txt")));
    return *store_;
}

void Director::setStore(std::unique_ptr<Store> store) {
    store_ = std::move(store);
    if (store_) {
        store_->onWrite = [this](const std::string& key, const std::string& json) {
            trace_.event("store", JsonObject().str("key", key).raw("value", json));
        };
    }
}

void Director::setHost(std::unique_ptr<JniFacility> host) {
    host_ = host ? std::move(host) : std::make_unique<NullJniFacility>();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    // A second call before the swap replaces the first scene, which is then never entered.
    pending_ = std::move(scene);
}

void Director::swapScene() {
    if (!pending_) return;
    std::shared_ptr<Scene> old = std::move(running_);
    // The move empties pending_, so a replaceScene() made inside onExit or onEnter waits for the
    // next swap.
    running_ = std::move(pending_);
    if (old) {
        old->onExit();
        old->cleanup();
        graveyard_.push_back(std::move(old));
    }
    running_->onEnter();
    trace_.event("scene", JsonObject().str("class", running_->className()));
    if (onSceneChange) onSceneChange(*running_);
}

void Director::release(std::shared_ptr<Node> node) {
    if (node) graveyard_.push_back(std::move(node));
}

void Director::tick() {
    if (!animating_) return;
    const float dt = static_cast<float>(interval_);
    audio_.update();
    actions_.update(dt);
    scheduler_.update(interval_);
    // Swapping before the loop below lets the old scene's reference be dropped in this same tick.
    swapScene();
    // Destroying a node can release others (its children); loop until nothing is left.
    while (!graveyard_.empty()) {
        std::vector<std::shared_ptr<Node>> dead;
        // Destructors that call release() now push into the emptied graveyard_, not into the
        // vector being cleared.
        dead.swap(graveyard_);
        dead.clear();
    }
    ++frames_;
    // Counted from the last interval change, not summed, so long runs do not drift.
    time_ = timeBase_ + static_cast<double>(frames_ - frameBase_) * interval_;
    trace_.setTime(time_);
}

}  // namespace engine
