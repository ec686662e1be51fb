#pragma once
// Timers on (target, key). At most one timer per pair: a new request replaces the pending or
// repeating one and counts from the new request. Timers run in the order they were first
// requested; a timer requested while timers are being run waits for the next frame.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Scheduler {
public:
    // interval 0 = every frame; repeat n = n + 1 runs (Node::kRepeatForever for ever);
    // the first run comes after `delay` if it is positive, otherwise after `interval`.
    // The callback receives the time since its previous run (or since the request).
    void schedule(Node* target, TimerKey key, std::function<void(float)> fn, float interval,
                  unsigned repeat, float delay);
    void unschedule(const Node* target, const TimerKey& key);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, const TimerKey& key) const;
    size_t count() const;

    // Advances every timer whose target is running by dt seconds.
    void update(double dt);

private:
    struct Timer {
        Node* target = nullptr;
        TimerKey key;
        // Shared so a run holds the callback by a counted reference, not by a copy that allocates.
        std::shared_ptr<const std::function<void(float)>> fn;
        double interval = 0;
        double delay = 0;
        bool useDelay = false;
        unsigned remaining = 0;  // runs left after the next one; kRepeatForever = endless
        double elapsed = 0;
        uint64_t generation = 0;  // request number; a replaced timer gets a new one
        bool dead = false;
    };
    Timer* find(const Node* target, const TimerKey& key);
    void compact();

    std::vector<Timer> timers_;
    uint64_t nextGeneration_ = 1;
    uint64_t passGeneration_ =
        0;  // timers with a generation above this were requested during the pass
    bool updating_ = false;
};

}  // namespace engine
