#pragma once
// Touch and key events. One touch at a time: a began handler claims the touch by returning true;
// moved and ended go to the claimants; a swallowing claimant stops lower listeners. Listeners
// belong to a node and are asked in reverse drawing order (what is drawn on top first); a
// listener whose node is not in the running scene hears nothing.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Node;
class Trace;

class Touch {
public:
    int getId() const { return 0; }
    // Design points, y up.
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Design points, y down from the top edge, as the view reports it.
    Vec2 getLocationInView() const { return view_; }

    Vec2 location_, previous_, start_, view_;
};

class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    bool stopped_ = false;
};

class TouchListener {
public:
    static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

    Node* node = nullptr;  // owner; null once removed

private:
    bool swallow_ = false;
    bool enabled_ = true;
};

enum class KeyCode { Back, Escape, Backspace, Menu, Other };
const char* keyName(KeyCode k);

class KeyListener {
public:
    static std::shared_ptr<KeyListener> create() { return std::make_shared<KeyListener>(); }
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
    Node* node = nullptr;
};

class EventDispatcher {
public:
    void addListener(std::shared_ptr<TouchListener> l, Node* node);
    void addListener(std::shared_ptr<KeyListener> l, Node* node);
    void removeListeners(Node* node);
    void removeListener(TouchListener* l);
    void removeAllListeners();

    // Platform input, in design points with y down (view coordinates). Every move is delivered.
    void touchBegan(Vec2 view);
    void touchMoved(Vec2 view);
    void touchEnded(Vec2 view);
    void touchCancelled(Vec2 view);
    void keyReleased(KeyCode key);
    void keyPressed(KeyCode key);
    bool isTouchDown() const { return down_; }

    void setTrace(Trace* t) { trace_ = t; }
    // Conversion from view to design coordinates (y up); set by the director.
    std::function<Vec2(Vec2)> viewToGL = [](Vec2 v) { return v; };

private:
    void update(Vec2 view, bool first);
    void traceTouch(const char* phase);
    std::vector<TouchListener*> touchOrder(Node* root);
    void deliver(void (*call)(TouchListener&, Touch*, Event*));

    std::vector<std::shared_ptr<TouchListener>> touch_;
    std::vector<std::shared_ptr<KeyListener>> keys_;
    std::vector<std::shared_ptr<TouchListener>> claimants_;
    Touch touchState_;
    bool down_ = false;
    Trace* trace_ = nullptr;
};

}  // namespace engine
