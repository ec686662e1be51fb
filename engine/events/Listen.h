#pragma once
// Wires a node's own handler members to new listeners at its scene-graph priority, so a scene's
// set-up says in one line which events it hears.

#include <memory>

#include "engine/core/Director.h"
#include "engine/events/Events.h"

namespace engine {

struct TouchOptions {
    bool swallow = false;
    // Whose drawing order decides the priority; the node itself when null.
    Node* priorityOf = nullptr;
};

// `node` has bool onTouchBegan(Touch*, Event*), void onTouchMoved(Touch*, Event*) and
// void onTouchEnded(Touch*, Event*); a cancelled touch reaches onTouchEnded like a lifted finger.
template <class T>
std::shared_ptr<TouchListener> listenToTouches(T* node, TouchOptions options = {}) {
    auto l = TouchListener::create();
    l->setSwallowTouches(options.swallow);
    l->onTouchBegan = [node](Touch* t, Event* e) { return node->onTouchBegan(t, e); };
    l->onTouchMoved = [node](Touch* t, Event* e) { node->onTouchMoved(t, e); };
    l->onTouchEnded = [node](Touch* t, Event* e) { node->onTouchEnded(t, e); };
    Director::get().events().addListener(l, options.priorityOf ? options.priorityOf : node);
    return l;
}

// `node` has void onKeyReleased(KeyCode, Event*).
template <class T>
std::shared_ptr<KeyListener> listenToKeys(T* node) {
    auto l = KeyListener::create();
    l->onKeyReleased = [node](KeyCode k, Event* e) { node->onKeyReleased(k, e); };
    Director::get().events().addListener(l, node);
    return l;
}

}  // namespace engine
