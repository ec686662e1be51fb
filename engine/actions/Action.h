/*
 * Declares the actions that animate a Node over time or act on it once. Action holds the target
 * and the cycle of start, step and stop; FiniteTimeAction adds a duration and reduces each step to
 * update(t), which concrete actions override. Instant actions are finite ones of zero duration, so
 * they fit into the same compositions. Sequence, Spawn and Repeat are finite themselves and can be
 * nested, while RepeatForever is not and can only stand outermost. Composites hold their children
 * by shared_ptr, which is what the create() functions return.
 */
#pragma once
// Timed actions. An action reads its start values when it starts and assigns its end value
// exactly on its last step. Time runs as `t` from 0 to 1 over the duration; eases may push t
// outside that range and the interpolating actions follow it (overshoot).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Node;

// One object serves one target at a time: its progress and start values live in the object, so
// starting it on a second node while it runs would overwrite both.
class Action {
public:
    virtual ~Action() = default;
    // Binds the action to its target and reads start values.
    virtual void start(Node* target);
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // ActionManager::update() asks this after a step and, when it is true, stops the action and
    // drops it from the node.
    virtual bool isDone() const = 0;
    // A null target marks a stopped action: ActionManager skips it and the interpolating actions
    // return early.
    virtual void stop() { target_ = nullptr; }
    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    // Not owned. Null before start() and after stop().
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a duration; `update(t)` sets the state for time fraction t.
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration) : duration_(std::max(0.0f, duration)) {}
    float duration() const { return duration_; }
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    // Called by parent actions as well as by step(), so an override must not rely on elapsed_ or
    // done_, which only step() advances.
    virtual void update(float t) = 0;

protected:
    float duration_;
    // Double, because a float sum of many small dt values would lose precision.
    double elapsed_ = 0;
    bool done_ = false;
};

using ActionPtr = std::shared_ptr<FiniteTimeAction>;

// --- interval actions ---
class MoveTo : public FiniteTimeAction {
public:
    static std::shared_ptr<MoveTo> create(float d, Vec2 to) {
        return std::make_shared<MoveTo>(d, to);
    }
    MoveTo(float d, Vec2 to) : FiniteTimeAction(d), to_(to) {}
    void start(Node* t) override;
    void update(float t) override;

private:
    Vec2 from_, to_;
};

// Relative to the position at start(), so each repeat moves on by the same amount again.
class MoveBy : public FiniteTimeAction {
public:
    static std::shared_ptr<MoveBy> create(float d, Vec2 by) {
        return std::make_shared<MoveBy>(d, by);
    }
    MoveBy(float d, Vec2 by) : FiniteTimeAction(d), by_(by) {}
    void start(Node* t) override;
    void update(float t) override;

private:
    Vec2 from_, by_;
};

// Parabolic hops: each hop adds height * 4f(1 - f) above the straight line.
class JumpBy : public FiniteTimeAction {
public:
    static std::shared_ptr<JumpBy> create(float d, Vec2 by, float height, int jumps) {
        return std::make_shared<JumpBy>(d, by, height, jumps);
    }
    // At least one hop, as the height is worked out from the fractional part of t * jumps_.
    JumpBy(float d, Vec2 by, float height, int jumps)
        : FiniteTimeAction(d), delta_(by), height_(height), jumps_(std::max(1, jumps)) {}
    void start(Node* t) override;
    void update(float t) override;

protected:
    Vec2 from_, delta_;
    float height_;
    int jumps_;
};

class JumpTo : public JumpBy {
public:
    static std::shared_ptr<JumpTo> create(float d, Vec2 to, float height, int jumps) {
        return std::make_shared<JumpTo>(d, to, height, jumps);
    }
    // The distance passed up stays empty until start() can work it out from the node's position.
    JumpTo(float d, Vec2 to, float height, int jumps) : JumpBy(d, {}, height, jumps), to_(to) {}
    void start(Node* t) override;
    void update(float t) override;

private:
    Vec2 to_;
};

class ScaleTo : public FiniteTimeAction {
public:
    static std::shared_ptr<ScaleTo> create(float d, float s) {
        return std::make_shared<ScaleTo>(d, s, s);
    }
    static std::shared_ptr<ScaleTo> create(float d, float sx, float sy) {
        return std::make_shared<ScaleTo>(d, sx, sy);
    }
    ScaleTo(float d, float sx, float sy) : FiniteTimeAction(d), toX_(sx), toY_(sy) {}
    void start(Node* t) override;
    void update(float t) override;

private:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

// Turns the short way to the target angle.
class RotateTo : public FiniteTimeAction {
public:
    static std::shared_ptr<RotateTo> create(float d, float deg) {
        return std::make_shared<RotateTo>(d, deg);
    }
    RotateTo(float d, float deg) : FiniteTimeAction(d), to_(deg) {}
    void start(Node* t) override;
    void update(float t) override;

private:
    float from_ = 0, to_, diff_ = 0;
};

class RotateBy : public FiniteTimeAction {
public:
    static std::shared_ptr<RotateBy> create(float d, float deg) {
        return std::make_shared<RotateBy>(d, deg);
    }
    RotateBy(float d, float deg) : FiniteTimeAction(d), by_(deg) {}
    void start(Node* t) override;
    void update(float t) override;

private:
    float from_ = 0, by_;
};

// Rotation about x, y and z; only changes how the node is drawn.
class RotateTo3D : public FiniteTimeAction {
public:
    static std::shared_ptr<RotateTo3D> create(float d, Vec3 deg) {
        return std::make_shared<RotateTo3D>(d, deg);
    }
    RotateTo3D(float d, Vec3 deg) : FiniteTimeAction(d), to_(deg) {}
    void start(Node* t) override;
    void update(float t) override;

private:
    Vec3 from_, to_;
};

class FadeTo : public FiniteTimeAction {
public:
    static std::shared_ptr<FadeTo> create(float d, int opacity) {
        return std::make_shared<FadeTo>(d, opacity);
    }
    // Clamped here, so the final setOpacity(to_) stays within 0 to 255.
    FadeTo(float d, int opacity) : FiniteTimeAction(d), to_(std::clamp(opacity, 0, 255)) {}
    void start(Node* t) override;
    void update(float t) override;

private:
    int from_ = 255, to_;
};

class FadeOut : public FadeTo {
public:
    static std::shared_ptr<FadeOut> create(float d) { return std::make_shared<FadeOut>(d); }
    explicit FadeOut(float d) : FadeTo(d, 0) {}
};

class FadeIn : public FadeTo {
public:
    static std::shared_ptr<FadeIn> create(float d) { return std::make_shared<FadeIn>(d); }
    explicit FadeIn(float d) : FadeTo(d, 255) {}
};

// Changes nothing on the node; inside a Sequence its duration pushes back the children after it.
class DelayTime : public FiniteTimeAction {
public:
    static std::shared_ptr<DelayTime> create(float d) { return std::make_shared<DelayTime>(d); }
    explicit DelayTime(float d) : FiniteTimeAction(d) {}
    void update(float) override {}
};

// Shows a list of pictures in turn, `delay` seconds each.
class Animate : public FiniteTimeAction {
public:
    static std::shared_ptr<Animate> create(std::vector<std::string> frames, float delay,
                                           bool restoreFirst = false) {
        return std::make_shared<Animate>(std::move(frames), delay, restoreFirst);
    }
    Animate(std::vector<std::string> frames, float delay, bool restoreFirst);
    void start(Node* t) override;
    void update(float t) override;

private:
    std::vector<std::string> frames_;
    float delay_;
    bool restore_;
    // Index of the picture last set, -1 for none, so that setSpriteFrame() is called on a change
    // and not on every update.
    int shown_ = -1;
    std::string original_;
};

// --- instant actions: run once when reached ---
class InstantAction : public FiniteTimeAction {
public:
    InstantAction() : FiniteTimeAction(0) {}
    // A parent may call update() more than once in a pass; fired_ lets the effect happen once per
    // start(). It is set before fire(), so a callback that restarts the action leaves it ready to
    // fire again.
    void update(float t) override {
        if (!fired_) {
            fired_ = true;
            fire();
        }
    }
    void start(Node* t) override {
        FiniteTimeAction::start(t);
        fired_ = false;
    }
    virtual void fire() = 0;

private:
    bool fired_ = false;
};

class Show : public InstantAction {
public:
    static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }
    void fire() override;
};
class Hide : public InstantAction {
public:
    static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }
    void fire() override;
};
class Place : public InstantAction {
public:
    static std::shared_ptr<Place> create(Vec2 p) { return std::make_shared<Place>(p); }
    explicit Place(Vec2 p) : p_(p) {}
    void fire() override;

private:
    Vec2 p_;
};
class RemoveSelf : public InstantAction {
public:
    static std::shared_ptr<RemoveSelf> create() { return std::make_shared<RemoveSelf>(); }
    void fire() override;
};
class CallFunc : public InstantAction {
public:
    static std::shared_ptr<CallFunc> create(std::function<void()> fn) {
        return std::make_shared<CallFunc>(std::move(fn));
    }
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void fire() override;

private:
    // May stop the action it runs in: ActionManager::update() holds its own shared_ptr during the
    // step, and Sequence tests its target after finishing a child.
    std::function<void()> fn_;
};

// --- composition ---
class Sequence : public FiniteTimeAction {
public:
    static std::shared_ptr<Sequence> create(std::vector<ActionPtr> actions) {
        return std::make_shared<Sequence>(std::move(actions));
    }
    // Takes different action types in one call by converting each pointer to ActionPtr; the
    // constructor drops null ones.
    template <class... A>
    static std::shared_ptr<Sequence> create(std::shared_ptr<A>... actions) {
        return std::make_shared<Sequence>(std::vector<ActionPtr>{std::move(actions)...});
    }
    explicit Sequence(std::vector<ActionPtr> actions);
    void start(Node* t) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<ActionPtr> actions_;
    std::vector<float> ends_;  // cumulative end time of each child
    // Index of the child in progress; while currentStarted_ is false that child has not yet read
    // its start values.
    size_t current_ = 0;
    bool currentStarted_ = false;
};

class Spawn : public FiniteTimeAction {
public:
    template <class... A>
    static std::shared_ptr<Spawn> create(std::shared_ptr<A>... actions) {
        return std::make_shared<Spawn>(std::vector<ActionPtr>{std::move(actions)...});
    }
    explicit Spawn(std::vector<ActionPtr> actions);
    void start(Node* t) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<ActionPtr> actions_;
    // One flag per child, in the order of actions_; a set flag keeps an ended child from being
    // updated again.
    std::vector<bool> finished_;
};

// Not a FiniteTimeAction, so the compiler rejects it as a child of Sequence, Spawn or Repeat,
// whose timing needs a duration. It drives its child through step(), so the child keeps its own
// time.
class RepeatForever : public Action {
public:
    static std::shared_ptr<RepeatForever> create(ActionPtr inner) {
        return std::make_shared<RepeatForever>(std::move(inner));
    }
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    void start(Node* t) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

private:
    ActionPtr inner_;
};

// Its duration is the child's times the count, so two passes of a 0.5 s child take 1 s and each
// pass covers an equal share of t.
class Repeat : public FiniteTimeAction {
public:
    static std::shared_ptr<Repeat> create(ActionPtr inner, unsigned times) {
        return std::make_shared<Repeat>(std::move(inner), times);
    }
    Repeat(ActionPtr inner, unsigned times);
    void start(Node* t) override;
    void update(float t) override;

private:
    ActionPtr inner_;
    unsigned times_;
    // Passes completed so far; it stays below times_, so the last pass is never restarted.
    unsigned pass_ = 0;
};

}  // namespace engine
