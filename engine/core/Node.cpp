/*
 * Keeps the scene tree, computes where its nodes lie, and passes their actions, timers, listeners
 * and sounds to the current Director's managers. A parent owns its children through shared
 * pointers, while a child points back with a plain pointer that must be cleared when the link
 * ends. Adding a child or changing its z only marks the list dirty; getChildren() sorts it when
 * next asked. Without a current Director the calls to the managers are skipped.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"

namespace engine {

namespace {
// Shared by all nodes and raised on construction and on each add, so a node added again goes
// behind siblings of equal z in the order, and no two numbers are equal.
uint64_t gArrival = 0;
}

std::shared_ptr<Node> Node::create() {
    return std::make_shared<Node>();
}

Node::Node() : arrival_(++gArrival) {}

Node::~Node() {
    // A node dropped without being removed (never attached, or its tree destroyed) must leave
    // nothing behind in the engine's lists.
    if (Director* d = Director::current()) {
        if (actionSlot >= 0 || !actions.empty()) d->actions().removeAll(this);
        d->scheduler().unscheduleAll(this);
        d->events().removeListeners(this);
        d->audio().ownerGone(this);
    }
    // A child held by someone else outlives this node and must not keep a pointer to it.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Node::setLocalZOrder(int z) {
    if (z_ == z) return;
    z_ = z;
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::addChildNode(std::shared_ptr<Node> child, int z, int tag) {
    assert(child && child.get() != this);
    assert(!child->parent_ && "a node has one parent");
    // Where asserts are compiled out, a child that still has a parent is moved, so it never sits
    // in two lists.
    if (child->parent_) child->parent_->removeChild(child.get());
    child->parent_ = this;
    child->removed_ = false;
    child->z_ = z;
    // kNoTag means "not given" and keeps a tag set earlier with setTag().
    if (tag != kNoTag) child->tag_ = tag;
    child->arrival_ = ++gArrival;
    children_.push_back(child);
    childrenDirty_ = true;
    // Comes last, so that onEnter() finds the parent, z and tag in place. Under a parent that is
    // not running, the child enters later with it.
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::shared_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // The list may hold the last reference, so this one keeps the child alive through the steps
    // below.
    std::shared_ptr<Node> keep = *it;
    children_.erase(it);
    // onExit() runs while parent_ is still set; only then are the actions and timers ended and the
    // link cut.
    if (keep->running_) keep->onExit();
    keep->cleanup();
    keep->parent_ = nullptr;
    // Makes a WeakHandle read null at once, though the Director may hold the object for longer.
    keep->removed_ = true;
    if (Director* d = Director::current()) d->release(std::move(keep));
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

// Reads the list afresh each round, so a child added by some onExit() on the way is removed as
// well.
void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

// Equal z falls back to arrival: (z 0, arrival 5), (1, 4), (0, 3) becomes arrivals 3, 5, 4.
void Node::sortChildren() const {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<std::shared_ptr<Node>>& Node::getChildren() const {
    sortChildren();
    return children_;
}

// Looks at direct children only. With duplicate tags the first in the list wins, and the list is
// not sorted beforehand.
Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

namespace {
Affine placement(Vec2 position, Vec2 anchor, Size content, bool ignoreAnchor, float scaleX,
                 float scaleY, float rotation) {
    const Vec2 anchorPts{anchor.x * content.width, anchor.y * content.height};
    const float r = -degToRad(rotation);  // clockwise on screen
    const float cs = std::cos(r), sn = std::sin(r);
    // Sprites sit at their anchor; layers and menus at their lower-left corner.
    const Vec2 pivot = ignoreAnchor ? position + anchorPts : position;
    Affine t;
    t.a = cs * scaleX;
    t.b = sn * scaleX;
    t.c = -sn * scaleY;
    t.d = cs * scaleY;
    // The shift puts the anchor on the pivot. Position (100, 50), size 40x20, anchor (0.5, 0.5)
    // and scale 2 give anchorPts (20, 10) and a shift of (60, 30), so the content spans x 60 to
    // 140 and y 30 to 70, centred on the position.
    t.tx = pivot.x - (t.a * anchorPts.x + t.c * anchorPts.y);
    t.ty = pivot.y - (t.b * anchorPts.x + t.d * anchorPts.y);
    return t;
}
}  // namespace

// A turn of 60 degrees about x halves the drawn height, as cos 60 is 0.5. Bounding boxes and world
// transforms do not use this, so touch areas stay unsquashed.
Affine Node::drawTransform() const {
    if (rotation3D_ == Vec3{}) return nodeToParentTransform();
    // Turning about x squashes the height, about y the width; z turns in the plane.
    return placement(position_, anchor_, contentSize_, ignoreAnchor_,
                     scaleX_ * std::cos(degToRad(rotation3D_.y)),
                     scaleY_ * std::cos(degToRad(rotation3D_.x)), rotation_ + rotation3D_.z);
}

Affine Node::nodeToParentTransform() const {
    return placement(position_, anchor_, contentSize_, ignoreAnchor_, scaleX_, scaleY_, rotation_);
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through this node's transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

// The returned pointer does not own the action; it is valid only while something else holds it.
Action* Node::runAction(std::shared_ptr<Action> action) {
    Action* raw = action.get();
    if (Director* d = Director::current()) d->actions().add(this, std::move(action));
    return raw;
}

void Node::stopAllActions() {
    if (Director* d = Director::current()) d->actions().removeAll(this);
}

void Node::stopAction(Action* action) {
    if (Director* d = Director::current()) d->actions().remove(this, action);
}

void Node::stopActionByTag(int tag) {
    // Stops the first match only, and returns at once because the removal may change the list
    // being walked.
    for (auto& a : actions)
        if (a && a->getTag() == tag) return stopAction(a.get());
}

Action* Node::getActionByTag(int tag) const {
    for (auto& a : actions)
        if (a && a->getTag() == tag) return a.get();
    return nullptr;
}

// Entries that are null or have no target are not counted.
size_t Node::getNumberOfRunningActions() const {
    return static_cast<size_t>(std::count_if(actions.begin(), actions.end(),
                                             [](const auto& a) { return a && a->target(); }));
}

void Node::scheduleKeyed(TimerKey key, std::function<void(float)> fn, float interval,
                         unsigned repeat, float delay) {
    if (Director* d = Director::current())
        d->scheduler().schedule(this, std::move(key), std::move(fn), interval, repeat, delay);
}

void Node::unscheduleKeyed(const TimerKey& key) {
    if (Director* d = Director::current()) d->scheduler().unschedule(this, key);
}

bool Node::isScheduledKeyed(const TimerKey& key) const {
    Director* d = Director::current();
    return d && d->scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (Director* d = Director::current()) d->scheduler().unscheduleAll(this);
}

void Node::onEnter() {
    // Set before the loop: a child added during it then enters through addChildNode(), and the
    // running_ test keeps it from entering twice.
    running_ = true;
    // Index loop: a child's onEnter may add siblings.
    for (size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->running_) children_[i]->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->running_) children_[i]->onExit();
}

void Node::cleanup() {
    if (Director* d = Director::current()) {
        d->actions().removeAll(this);
        d->scheduler().unscheduleAll(this);
        d->events().removeListeners(this);
        d->audio().ownerGone(this);
    }
    // Goes down the whole subtree, running or not, since a node that never entered can still own
    // timers and actions.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

}  // namespace engine
