/*
 * Keeps the timers in one vector and runs those that are due on each update. Removal during a pass
 * only marks a timer dead; the vector is compacted when the pass ends, so indexes stay valid while
 * callbacks run. Every request takes a rising generation number, and that is how a pass tells
 * timers requested since it began from older ones.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// The virtual clock adds 1/60 s many times; compare with a little slack so 30 frames make 0.5 s.
constexpr double kSlack = 1e-6;
}  // namespace

Scheduler::Timer* Scheduler::find(const Node* target, const TimerKey& key) {
    for (Timer& t : timers_)
        if (!t.dead && t.target == target && t.key == key) return &t;
    return nullptr;
}

void Scheduler::schedule(Node* target, TimerKey key, std::function<void(float)> fn, float interval,
                         unsigned repeat, float delay) {
    Timer fresh;
    fresh.target = target;
    fresh.key = std::move(key);
    fresh.fn = std::make_shared<const std::function<void(float)>>(std::move(fn));
    fresh.interval = std::max(0.0f, interval);
    fresh.delay = std::max(0.0f, delay);
    fresh.useDelay = delay > 0.0f;
    fresh.remaining = repeat;
    fresh.generation = nextGeneration_++;
    // Dead timers are not found, so a key that was unscheduled or has had its last run during this
    // pass is appended at the end instead.
    if (Timer* old = find(target, fresh.key)) {
        // Replacing keeps the timer's place in the running order.
        *old = std::move(fresh);
        return;
    }
    timers_.push_back(std::move(fresh));
}

void Scheduler::unschedule(const Node* target, const TimerKey& key) {
    if (Timer* t = find(target, key)) {
        t->dead = true;
        t->fn = nullptr;
    }
    if (!updating_) compact();
}

void Scheduler::unscheduleAll(const Node* target) {
    for (Timer& t : timers_)
        if (t.target == target) {
            t.dead = true;
            t.fn = nullptr;
        }
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const Node* target, const TimerKey& key) const {
    return const_cast<Scheduler*>(this)->find(target, key) != nullptr;
}

size_t Scheduler::count() const {
    return static_cast<size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.dead; }));
}

void Scheduler::compact() {
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead; }),
        timers_.end());
}

void Scheduler::update(double dt) {
    updating_ = true;
    // If the next number is 8, this pass runs generations up to 7, and a request made by a
    // callback gets 8 and waits.
    passGeneration_ = nextGeneration_ - 1;
    // Index loop: callbacks may add timers (appended, skipped by generation) or kill any timer.
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].dead || timers_[i].generation > passGeneration_) continue;
        if (timers_[i].target && !timers_[i].target->isRunning()) continue;
        timers_[i].elapsed += dt;
        const double due = timers_[i].useDelay ? timers_[i].delay : timers_[i].interval;
        if (timers_[i].elapsed + kSlack < due) continue;

        const float elapsed = static_cast<float>(timers_[i].elapsed);
        const uint64_t gen = timers_[i].generation;
        // With repeat 2 the runs see 2, 1 and 0 here, so the third is the last. The timer is
        // marked dead before its callback, which may then request the same key afresh.
        const bool last = timers_[i].remaining == 0;
        if (last) {
            timers_[i].dead = true;
        } else {
            if (timers_[i].remaining != Node::kRepeatForever) --timers_[i].remaining;
            timers_[i].useDelay = false;
            // Overshoot is dropped, and a timer runs at most once per update: interval 0.5 with dt
            // 0.7 passes 0.7 to the callback, then waits a full 0.5 again.
            timers_[i].elapsed = 0;
        }
        // Hold a reference: the callback may replace or remove this very timer, or grow the vector.
        std::shared_ptr<const std::function<void(float)>> fn =
            last ? std::move(timers_[i].fn) : timers_[i].fn;
        if (fn && *fn) (*fn)(elapsed);
        (void)gen;
    }
    updating_ = false;
    compact();
}

}  // namespace engine
