#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    // Nodes that outlive their director (held by the game) must not keep slots into this list:
    // a later director would read them as its own.
    for (Node* n : targets_) {
        if (!n) continue;
        for (auto& a : n->actions)
            if (a) a->stop();
        n->actions.clear();
        n->actionSlot = -1;
    }
}

void ActionManager::add(Node* target, std::shared_ptr<Action> action) {
    if (!target || !action) return;
    action->start(target);
    if (updating_) fresh_.emplace_back(action.get(), 0);
    target->actions.push_back(std::move(action));
    if (target->actionSlot < 0) {
        target->actionSlot = static_cast<int>(targets_.size());
        targets_.push_back(target);
    }
}

void ActionManager::removeAll(Node* target) {
    if (!target) return;
    for (auto& a : target->actions)
        if (a) a->stop();
    target->actions.clear();
    if (target->actionSlot >= 0) {
        targets_[static_cast<size_t>(target->actionSlot)] = nullptr;
        target->actionSlot = -1;
        ++holes_;
    }
    // A scene's cleanup removes every node in turn: compacting each time would be quadratic.
    if (!updating_ && holes_ > targets_.size() / 2) compact();
}

void ActionManager::remove(Node* target, Action* action) {
    if (!target) return;
    for (auto& a : target->actions)
        if (a.get() == action) {
            a->stop();
            a = nullptr;
        }
    if (!updating_) std::erase(target->actions, nullptr);
}

size_t ActionManager::targetCount() const {
    return static_cast<size_t>(
        std::count_if(targets_.begin(), targets_.end(), [](Node* n) { return n; }));
}

void ActionManager::compact() {
    size_t w = 0;
    for (size_t r = 0; r < targets_.size(); ++r) {
        Node* n = targets_[r];
        if (!n) continue;
        std::erase(n->actions, nullptr);
        if (n->actions.empty()) {
            n->actionSlot = -1;
            continue;
        }
        n->actionSlot = static_cast<int>(w);
        targets_[w++] = n;
    }
    targets_.resize(w);
    holes_ = 0;
}

void ActionManager::update(float dt) {
    updating_ = true;
    fresh_.clear();
    const size_t count = targets_.size();
    for (size_t i = 0; i < count; ++i) {
        Node* n = targets_[i];
        if (!n || !n->isRunning()) continue;
        for (size_t j = 0; j < n->actions.size(); ++j) {
            std::shared_ptr<Action> a = n->actions[j];  // keeps it alive through its own callbacks
            if (!a || !a->target()) continue;
            if (!fresh_.empty() && std::any_of(fresh_.begin(), fresh_.end(),
                                               [&](auto& f) { return f.first == a.get(); }))
                continue;
            a->step(dt);
            if (a->isDone()) {
                a->stop();
                // The callbacks may have reshuffled the list; find the action again.
                for (auto& slot : n->actions)
                    if (slot == a) slot = nullptr;
            }
            if (targets_[i] != n) break;  // the node's actions were all stopped
        }
    }
    updating_ = false;
    fresh_.clear();
    compact();
}

}  // namespace engine
