/*
 * Routes one touch at a time, and key events, to listeners tied to nodes. A touch's began phase
 * asks listeners from the top of the running scene down and stores those that claim it; later
 * phases go to that stored list, whatever lies under the finger by then. Handlers may add or
 * remove listeners while they run, so dispatch works on copies of the lists, and removal first
 * clears the listener's node, which the loops read as a sign to skip it.
 */
#include "engine/events/Events.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"

namespace engine {

const char* keyName(KeyCode k) {
    switch (k) {
        case KeyCode::Back:
            return "back";
        case KeyCode::Escape:
            return "escape";
        case KeyCode::Backspace:
            return "backspace";
        case KeyCode::Menu:
            return "menu";
        case KeyCode::Other:
            return "other";
    }
    return "other";
}

void EventDispatcher::addListener(std::shared_ptr<TouchListener> l, Node* node) {
    if (!l || !node) return;
    l->node = node;
    touch_.push_back(std::move(l));
}

void EventDispatcher::addListener(std::shared_ptr<KeyListener> l, Node* node) {
    if (!l || !node) return;
    l->node = node;
    keys_.push_back(std::move(l));
}

void EventDispatcher::removeListeners(Node* node) {
    if (!node) return;
    // Clearing the node matters beyond the erase below: claimants_ and the copies made during
    // dispatch may still hold the listener, and a null node is what makes them pass over it.
    for (auto& l : touch_)
        if (l->node == node) l->node = nullptr;
    for (auto& l : keys_)
        if (l->node == node) l->node = nullptr;
    std::erase_if(touch_, [](const auto& l) { return !l->node; });
    std::erase_if(keys_, [](const auto& l) { return !l->node; });
}

void EventDispatcher::removeListener(TouchListener* l) {
    for (auto& t : touch_)
        if (t.get() == l) t->node = nullptr;
    std::erase_if(touch_, [](const auto& t) { return !t->node; });
}

void EventDispatcher::removeAllListeners() {
    for (auto& l : touch_) l->node = nullptr;
    for (auto& l : keys_) l->node = nullptr;
    touch_.clear();
    keys_.clear();
    // With the claimants and the touch itself forgotten, later moved, ended or cancelled calls are
    // ignored until a new touch begins.
    claimants_.clear();
    down_ = false;
}

namespace {
// Walks the tree in drawing order and records the position of every node.
void drawOrder(const Node* n, std::vector<const Node*>& out) {
    // Children with negative z order come before their parent, the rest after it. The first loop
    // stops at the first non-negative child, so the list must already be sorted: z orders -1, 0, 2
    // give child -1, the parent, then 0 and 2.
    const auto& children = n->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        drawOrder(children[i].get(), out);
    out.push_back(n);
    for (; i < children.size(); ++i) drawOrder(children[i].get(), out);
}
}  // namespace

std::vector<TouchListener*> EventDispatcher::touchOrder(Node* root) {
    std::vector<TouchListener*> result;
    if (!root || touch_.empty()) return result;
    std::vector<const Node*> order;
    drawOrder(root, order);
    // Topmost first; listeners of one node in the order they were added.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (auto& l : touch_)
            if (l->node == *it && l->node->isRunning()) result.push_back(l.get());
    return result;
}

void EventDispatcher::traceTouch(const char* phase) {
    if (!trace_ || !trace_->enabled()) return;
    trace_->event("input", JsonObject()
                               .str("kind", "touch")
                               .str("phase", phase)
                               .num("x", touchState_.location_.x, 1)
                               .num("y", touchState_.location_.y, 1));
}

void EventDispatcher::update(Vec2 view, bool first) {
    const Vec2 gl = viewToGL(view);
    // A first touch has no earlier point, so previous equals the current one; on a move the last
    // location is saved before it is overwritten below.
    touchState_.previous_ = first ? gl : touchState_.location_;
    if (first) touchState_.start_ = gl;
    touchState_.location_ = gl;
    touchState_.view_ = view;
}

void EventDispatcher::touchBegan(Vec2 view) {
    if (down_) return;  // one touch at a time
    down_ = true;
    update(view, true);
    traceTouch("began");
    claimants_.clear();
    Director* d = Director::current();
    Node* root = d ? static_cast<Node*>(d->getRunningScene()) : nullptr;
    // Keep every candidate alive through the handlers, which may remove listeners.
    std::vector<std::shared_ptr<TouchListener>> keep = touch_;
    // The order is computed once, so a listener added by a handler waits for the next touch. The
    // node is tested for each entry because an earlier handler may have removed that listener.
    for (TouchListener* l : touchOrder(root)) {
        if (!l->node || !l->isEnabled() || !l->onTouchBegan) continue;
        Event e;
        const bool claimed = l->onTouchBegan(&touchState_, &e);
        if (!claimed) continue;
        for (auto& sp : keep)
            if (sp.get() == l) claimants_.push_back(sp);
        if (l->isSwallowTouches()) break;  // read after the handler: it may have changed it
    }
}

void EventDispatcher::deliver(void (*call)(TouchListener&, Touch*, Event*)) {
    // A handler can clear claimants_ through removeAllListeners, which would invalidate a loop
    // over the member itself.
    std::vector<std::shared_ptr<TouchListener>> now = claimants_;
    for (auto& l : now) {
        if (!l->node) continue;  // removed meanwhile
        call(*l, &touchState_, nullptr);
    }
}

void EventDispatcher::touchMoved(Vec2 view) {
    if (!down_) return;
    update(view, false);
    traceTouch("moved");
    deliver([](TouchListener& l, Touch* t, Event*) {
        Event e;
        if (l.onTouchMoved) l.onTouchMoved(t, &e);
    });
}

void EventDispatcher::touchEnded(Vec2 view) {
    if (!down_) return;
    update(view, false);
    traceTouch("ended");
    // Cleared before the handlers run, so isTouchDown already answers false inside them.
    down_ = false;
    deliver([](TouchListener& l, Touch* t, Event*) {
        Event e;
        if (l.onTouchEnded) l.onTouchEnded(t, &e);
    });
    claimants_.clear();
}

void EventDispatcher::touchCancelled(Vec2 view) {
    if (!down_) return;
    update(view, false);
    traceTouch("cancelled");
    down_ = false;
    deliver([](TouchListener& l, Touch* t, Event*) {
        Event e;
        if (l.onTouchCancelled)
            l.onTouchCancelled(t, &e);
        else if (l.onTouchEnded)
            l.onTouchEnded(t, &e);
    });
    claimants_.clear();
}

void EventDispatcher::keyPressed(KeyCode key) {
    // Keys go to listeners of running nodes in the order of registration, not of drawing, until
    // one stops the event.
    std::vector<std::shared_ptr<KeyListener>> now = keys_;
    for (auto& l : now) {
        if (!l->node || !l->node->isRunning() || !l->onKeyPressed) continue;
        Event e;
        l->onKeyPressed(key, &e);
        if (e.isStopped()) break;
    }
}

void EventDispatcher::keyReleased(KeyCode key) {
    // Releases are traced even if no listener hears them; presses are not traced.
    if (trace_ && trace_->enabled())
        trace_->event("input", JsonObject().str("kind", "key").str("key", keyName(key)));
    std::vector<std::shared_ptr<KeyListener>> now = keys_;
    for (auto& l : now) {
        if (!l->node || !l->node->isRunning() || !l->onKeyReleased) continue;
        Event e;
        l->onKeyReleased(key, &e);
        if (e.isStopped()) break;
    }
}

}  // namespace engine
