/*
 * Turns elapsed time into changes on a node. A driver such as ActionManager calls start(), then
 * step(dt) each frame until isDone(), then stop(). FiniteTimeAction::step() converts the time into
 * a fraction and hands it to update(); Sequence, Spawn and Repeat pass their share of it to their
 * children's update(), so they do not call a child's step(). Only RepeatForever steps its child. A
 * callback may stop the running action and clear target_, which is why the composites test it
 * again after a child has run.
 */
#include "engine/actions/Action.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace engine {

namespace {
// Float drift of summed frame intervals must not cost an extra frame.
constexpr double kSlack = 1e-6;

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void Action::start(Node* target) {
    target_ = target;
}

void FiniteTimeAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

void FiniteTimeAction::step(float dt) {
    if (done_) return;
    elapsed_ += dt;
    // A zero duration ends on the first step, before the division. With the slack, 0.4999995 s
    // counts as the end of a 0.5 s action. done_ is set before update(), so a callback that
    // restarts the action does not find it marked done afterwards.
    if (duration_ <= 0.0f || elapsed_ + kSlack >= duration_) {
        done_ = true;
        update(1.0f);
        return;
    }
    update(static_cast<float>(elapsed_ / duration_));
}

void MoveTo::start(Node* t) {
    FiniteTimeAction::start(t);
    from_ = t->getPosition();
}
void MoveTo::update(float t) {
    if (!target_) return;
    // Lands on the exact value, free of rounding; a t past 1 from an ease takes the lerp below and
    // overshoots.
    if (t == 1.0f) return target_->setPosition(to_);
    target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
}

void MoveBy::start(Node* t) {
    FiniteTimeAction::start(t);
    from_ = t->getPosition();
}
void MoveBy::update(float t) {
    if (target_) target_->setPosition(from_ + by_ * t);
}

void JumpBy::start(Node* t) {
    FiniteTimeAction::start(t);
    from_ = t->getPosition();
}
void JumpBy::update(float t) {
    if (!target_) return;
    if (t == 1.0f) return target_->setPosition(from_ + delta_);
    const float f = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // Two jumps of height 40: t 0.25 gives f 0.5 and the peak of 40, t 0.5 gives f 0 and a
    // landing.
    const float hop = height_ * 4.0f * f * (1.0f - f);
    target_->setPosition(from_.x + delta_.x * t, from_.y + delta_.y * t + hop);
}

void JumpTo::start(Node* t) {
    JumpBy::start(t);
    delta_ = to_ - from_;
}
void JumpTo::update(float t) {
    if (!target_) return;
    if (t == 1.0f) return target_->setPosition(to_);
    JumpBy::update(t);
}

void ScaleTo::start(Node* t) {
    FiniteTimeAction::start(t);
    fromX_ = t->getScaleX();
    fromY_ = t->getScaleY();
}
void ScaleTo::update(float t) {
    if (!target_) return;
    if (t == 1.0f) return target_->setScale(toX_, toY_);
    target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

void RotateTo::start(Node* t) {
    FiniteTimeAction::start(t);
    from_ = t->getRotation();
    // Turn the short way: bring the difference into (-180, 180].
    float diff = std::fmod(to_ - from_, 360.0f);
    // fmod leaves the difference inside (-360, 360), so one correction is enough: 350 to 10 gives
    // -340, then 20.
    if (diff > 180.0f) diff -= 360.0f;
    if (diff <= -180.0f) diff += 360.0f;
    diff_ = diff;
}
void RotateTo::update(float t) {
    if (!target_) return;
    // Ends on the angle asked for (10, not 370), which draws the same as from + diff.
    if (t == 1.0f) return target_->setRotation(to_);
    target_->setRotation(from_ + diff_ * t);
}

void RotateBy::start(Node* t) {
    FiniteTimeAction::start(t);
    from_ = t->getRotation();
}
void RotateBy::update(float t) {
    if (target_) target_->setRotation(from_ + by_ * t);
}

void RotateTo3D::start(Node* t) {
    FiniteTimeAction::start(t);
    from_ = t->getRotation3D();
}
// Each axis is interpolated as it stands, with no short way round: 350 to 10 turns back through
// 180.
void RotateTo3D::update(float t) {
    if (!target_) return;
    if (t == 1.0f) return target_->setRotation3D(to_);
    target_->setRotation3D(
        {lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t), lerp(from_.z, to_.z, t)});
}

void FadeTo::start(Node* t) {
    FiniteTimeAction::start(t);
    from_ = t->getOpacity();
}
void FadeTo::update(float t) {
    if (!target_) return;
    if (t == 1.0f) return target_->setOpacity(to_);
    target_->setOpacity(
        static_cast<int>(std::lround(lerp(static_cast<float>(from_), static_cast<float>(to_), t))));
}

// The base is initialised first, so frames.size() is read before the vector is moved away.
Animate::Animate(std::vector<std::string> frames, float delay, bool restoreFirst)
    : FiniteTimeAction(delay * static_cast<float>(frames.size())),
      frames_(std::move(frames)),
      delay_(delay),
      restore_(restoreFirst) {}

void Animate::start(Node* t) {
    FiniteTimeAction::start(t);
    shown_ = -1;
    if (auto* s = dynamic_cast<Sprite*>(t)) original_ = s->pictureName();
}
void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || frames_.empty()) return;
    if (t >= 1.0f && restore_) {
        sprite->setSpriteFrame(original_);
        return;
    }
    const int n = static_cast<int>(frames_.size());
    int index = static_cast<int>(t * static_cast<float>(n));
    // With four pictures t 0.5 picks index 2; t 1 would pick 4, so the clamp holds it at 3.
    index = std::clamp(index, 0, n - 1);
    if (index != shown_) {
        shown_ = index;
        sprite->setSpriteFrame(frames_[static_cast<size_t>(index)]);
    }
}

void Show::fire() {
    if (target_) target_->setVisible(true);
}
void Hide::fire() {
    if (target_) target_->setVisible(false);
}
void Place::fire() {
    if (target_) target_->setPosition(p_);
}
void RemoveSelf::fire() {
    if (target_) target_->removeFromParent();
}
void CallFunc::fire() {
    if (fn_) fn_();
}

Sequence::Sequence(std::vector<ActionPtr> actions)
    : FiniteTimeAction(0), actions_(std::move(actions)) {
    // Later code dereferences children untested, so nulls go here. Durations 0.5, 0 and 1 give
    // ends_ of 0.5, 0.5 and 1.5.
    std::erase(actions_, nullptr);
    float total = 0;
    for (const auto& a : actions_) {
        total += a->duration();
        ends_.push_back(total);
    }
    duration_ = total;
}

void Sequence::start(Node* t) {
    FiniteTimeAction::start(t);
    // Children are not started here: each starts when its turn comes and so reads the values its
    // predecessor left.
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    if (!target_) return;
    const float now = t * duration_;
    // Finishes the children whose end has passed, then updates the one in progress. With two 0.5 s
    // children and t 0.75, the first gets update(1) and the second (0.75 - 0.5) / 0.5 = 0.5. The
    // last child is never left, so a t above 1 reaches it as overshoot.
    while (current_ < actions_.size()) {
        Node* target = target_;
        FiniteTimeAction& a = *actions_[current_];
        if (!currentStarted_) {
            a.start(target);
            currentStarted_ = true;
        }
        const bool last = current_ + 1 == actions_.size();
        const float begin = ends_[current_] - a.duration();
        // Testing t as well ends the earlier children even if rounding puts now just short.
        const bool reached = (t >= 1.0f) || now >= ends_[current_];
        if (reached && !last) {
            a.update(1.0f);
            if (!target_) return;  // the child's callback stopped this sequence
            ++current_;
            currentStarted_ = false;
            continue;
        }
        float local;
        if (a.duration() <= 0.0f || t == 1.0f)
            local = 1.0f;
        else
            local = (now - begin) / a.duration();
        a.update(local);
        return;
    }
}

void Sequence::stop() {
    // Only the current child can be under way; later ones have not been started in this pass.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    FiniteTimeAction::stop();
}

Spawn::Spawn(std::vector<ActionPtr> actions) : FiniteTimeAction(0), actions_(std::move(actions)) {
    std::erase(actions_, nullptr);
    for (const auto& a : actions_) duration_ = std::max(duration_, a->duration());
    finished_.assign(actions_.size(), false);
}

void Spawn::start(Node* t) {
    FiniteTimeAction::start(t);
    for (auto& a : actions_) a->start(t);
    finished_.assign(actions_.size(), false);
}

void Spawn::update(float t) {
    const float now = t * duration_;
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        const float d = actions_[i]->duration();
        float local = d <= 0.0f ? 1.0f : now / d;
        // A shorter child gets exactly 1 once and is then skipped, while a t above 1 lets children
        // still running overshoot. Children of 0.5 s and 1 s at t 0.6 get 1 and 0.6.
        if (t == 1.0f || (local >= 1.0f && t <= 1.0f)) local = 1.0f;
        if (local == 1.0f) finished_[i] = true;
        actions_[i]->update(local);
    }
}

void Spawn::stop() {
    for (auto& a : actions_) a->stop();
    FiniteTimeAction::stop();
}

void RepeatForever::start(Node* t) {
    Action::start(t);
    if (inner_) inner_->start(t);
}

void RepeatForever::step(float dt) {
    if (!inner_ || !target_) return;
    inner_->step(dt);
    // A callback may have stopped this action during the step; starting the child again would then
    // hand it a null target.
    if (!target_ || !inner_->isDone()) return;
    // The fixed-step clock lines passes up with frames, so a new pass simply starts next frame.
    inner_->start(target_);
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

// inner is read for the duration before it is moved into inner_, as the base comes first. With
// times 0 the clamp still gives one pass.
Repeat::Repeat(ActionPtr inner, unsigned times)
    : FiniteTimeAction(inner ? inner->duration() * static_cast<float>(times) : 0),
      inner_(std::move(inner)),
      times_(std::max(1u, times)) {}

void Repeat::start(Node* t) {
    FiniteTimeAction::start(t);
    pass_ = 0;
    if (inner_) inner_->start(t);
}

void Repeat::update(float t) {
    if (!inner_ || !target_) return;
    const float passes = t * static_cast<float>(times_);
    // Three passes at t 0.5 give 1.5: pass 0 is finished, the child restarted and then given 0.5.
    // The restart reads new start values, so a MoveBy carries on from where it ended.
    while (pass_ + 1 < times_ && passes >= static_cast<float>(pass_ + 1)) {
        inner_->update(1.0f);
        if (!target_) return;
        ++pass_;
        inner_->start(target_);
    }
    inner_->update(t >= 1.0f ? 1.0f : passes - static_cast<float>(pass_));
}

}  // namespace engine
