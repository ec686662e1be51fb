#pragma once
// Small helpers shared by the navigation scene tests.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace scene_test {

// The middle of a node's box in design points (y up), where a finger would press it.
inline engine::Vec2 centreOf(const engine::Node* n) {
    const engine::Rect box = n->getBoundingBox();
    const engine::Vec2 mid{box.midX(), box.midY()};
    return n->getParent() ? n->getParent()->convertToWorldSpace(mid) : mid;
}

// Index of the first element equal to `op` at or after `from`, or -1.
inline int indexOf(const std::vector<std::string>& ops, const std::string& op, size_t from = 0) {
    for (size_t i = from; i < ops.size(); ++i)
        if (ops[i] == op) return static_cast<int>(i);
    return -1;
}

inline int countOf(const std::vector<std::string>& items, const std::string& item) {
    int n = 0;
    for (const auto& s : items) n += s == item ? 1 : 0;
    return n;
}

// True when `expected` appears in `ops` in this order as one contiguous run.
inline bool hasRun(const std::vector<std::string>& ops, const std::vector<std::string>& expected) {
    if (expected.size() > ops.size()) return false;
    for (size_t i = 0; i + expected.size() <= ops.size(); ++i) {
        bool all = true;
        for (size_t j = 0; j < expected.size() && all; ++j) all = ops[i + j] == expected[j];
        if (all) return true;
    }
    return false;
}

}  // namespace scene_test
