#pragma once
// Steps every running node's actions once a frame. Actions added while actions are being
// stepped wait for the next frame; a stopped action never steps again.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();
    void add(Node* target, std::shared_ptr<Action> action);
    void removeAll(Node* target);
    void remove(Node* target, Action* action);
    void update(float dt);
    size_t targetCount() const;

private:
    void compact();
    std::vector<Node*> targets_;
    std::vector<std::pair<Action*, uint64_t>> fresh_;  // actions added during the current pass
    bool updating_ = false;
    size_t holes_ = 0;  // null entries in targets_ since the last compaction
};

}  // namespace engine
