#pragma once
// The scene-graph node: placement, drawing order, children, actions, timers.
// The tree owns its nodes through shared pointers; game code keeps plain pointers that live as
// long as the scene, and WeakHandle for nodes that may go away earlier.

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Action;
class DrawList;
class Scene;

constexpr int kNoTag = -1;

// Identifies a timer among those of one target: a member function, or a name.
struct TimerKey {
    std::string bytes;
    bool operator==(const TimerKey&) const = default;

    static TimerKey named(const std::string& name) { return {"n:" + name}; }
    template <class M>
    static TimerKey method(M m) {
        // The object representation of a member pointer is a stable identity for the method.
        std::string s(sizeof(M) + 2, '\0');
        s[0] = 'm';
        s[1] = ':';
        std::memcpy(s.data() + 2, &m, sizeof(M));
        return {s};
    }
};

class Node : public std::enable_shared_from_this<Node> {
public:
    static std::shared_ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- placement ---
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    // Layers and menus are placed by their lower-left corner but scale and rotate about the anchor.
    void setIgnoreAnchorPointForPosition(bool v) { ignoreAnchor_ = v; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float x, float y) {
        scaleX_ = x;
        scaleY_ = y;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Uniform scale; with differing axes it reports x.
    float getScale() const { return scaleX_; }
    // Degrees, clockwise.
    void setRotation(float deg) { rotation_ = deg; }
    float getRotation() const { return rotation_; }
    // Rotation about the x, y and z axes in degrees; drawn as a 2D squash, never changes the box.
    void setRotation3D(Vec3 r) { rotation3D_ = r; }
    Vec3 getRotation3D() const { return rotation3D_; }
    void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }

    // --- look ---
    // The node's own opacity 0..255 (not cascaded to children); out-of-range values saturate.
    void setOpacity(int o) { opacity_ = static_cast<uint8_t>(std::clamp(o, 0, 255)); }
    int getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    // --- identity and order ---
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& getName() const { return name_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    uint64_t getOrderOfArrival() const { return arrival_; }

    // --- tree ---
    template <class T>
    T* addChild(std::shared_ptr<T> child, int z = 0, int tag = kNoTag) {
        T* raw = child.get();
        if (raw) addChildNode(std::move(child), z, tag);
        return raw;
    }
    // Detaches the child; its actions, timers and listeners end now, the object itself at the end
    // of the frame.
    void removeChild(Node* child);
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    // Children in drawing order: local z, then order of arrival.
    const std::vector<std::shared_ptr<Node>>& getChildren() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    bool isRunning() const { return running_; }
    // True once the node has been removed from its parent (and not added again).
    bool wasRemoved() const { return removed_; }

    // --- transforms ---
    Affine nodeToParentTransform() const;
    // As nodeToParentTransform, with the 3D rotation applied as a squash (drawing only).
    Affine drawTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The content rectangle through the node's own transform, in its parent's space. Ignores
    // visibility.
    Rect getBoundingBox() const;

    // --- actions ---
    Action* runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers (see Scheduler for the rules) ---
    // `repeat` extra runs after the first (repeat n = n + 1 runs); kRepeatForever for ever.
    template <class T>
    void schedule(void (T::*m)(float), float interval, unsigned repeat, float delay) {
        scheduleKeyed(TimerKey::method(m), bindMethod(m), interval, repeat, delay);
    }
    template <class T>
    void schedule(void (T::*m)(float), float interval = 0.0f) {
        scheduleKeyed(TimerKey::method(m), bindMethod(m), interval, kRepeatForever, 0.0f);
    }
    template <class T>
    void scheduleOnce(void (T::*m)(float), float delay) {
        scheduleKeyed(TimerKey::method(m), bindMethod(m), 0.0f, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*m)(float)) {
        unscheduleKeyed(TimerKey::method(m));
    }
    template <class T>
    bool isScheduled(void (T::*m)(float)) const {
        return isScheduledKeyed(TimerKey::method(m));
    }
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& name) {
        scheduleKeyed(TimerKey::named(name), std::move(fn), 0.0f, 0, delay);
    }
    void schedule(std::function<void(float)> fn, float interval, const std::string& name) {
        scheduleKeyed(TimerKey::named(name), std::move(fn), interval, kRepeatForever, 0.0f);
    }
    void unschedule(const std::string& name) { unscheduleKeyed(TimerKey::named(name)); }
    void unscheduleAllCallbacks();
    static constexpr unsigned kRepeatForever = 0xFFFFFFFFu;

    void scheduleKeyed(TimerKey key, std::function<void(float)> fn, float interval, unsigned repeat,
                       float delay);
    void unscheduleKeyed(const TimerKey& key);
    bool isScheduledKeyed(const TimerKey& key) const;

    // --- life cycle (engine use) ---
    virtual void onEnter();
    virtual void onExit();
    // Ends this node's and its descendants' actions, timers and listeners.
    void cleanup();

    // Adds this node's own draw commands; `world` maps its content to design space.
    virtual void draw(DrawList& list, const Affine& world) const {}
    // Kind name for scene dumps ("node", "sprite", ...).
    virtual const char* kind() const { return "node"; }
    // Picture file for scene dumps, if any.
    virtual std::string pictureName() const { return {}; }

    // Index into the action manager's target list (engine use).
    int actionSlot = -1;
    std::vector<std::shared_ptr<Action>> actions;

protected:
    virtual void addChildNode(std::shared_ptr<Node> child, int z, int tag);

private:
    template <class T>
    std::function<void(float)> bindMethod(void (T::*m)(float)) {
        T* self = static_cast<T*>(this);
        return [self, m](float dt) { (self->*m)(dt); };
    }
    void sortChildren() const;

    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Vec3 rotation3D_;
    Size contentSize_;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool visible_ = true;
    int tag_ = kNoTag;
    std::string name_;
    int z_ = 0;
    uint64_t arrival_ = 0;
    bool running_ = false;
    bool removed_ = false;
    Node* parent_ = nullptr;
    mutable std::vector<std::shared_ptr<Node>> children_;
    mutable bool childrenDirty_ = false;
};

// A reference to a node that may be removed before its holder goes: reads as null once the node
// has left the tree and been released.
template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(T* node) {
        if (node) ref_ = std::static_pointer_cast<T>(node->shared_from_this());
    }
    T* get() const {
        auto p = ref_.lock();
        // A node removed from the tree is on its way out even if the frame has not released it yet.
        if (!p || p->wasRemoved()) return nullptr;
        return p.get();
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    void reset() { ref_.reset(); }

private:
    std::weak_ptr<T> ref_;
};

}  // namespace engine
