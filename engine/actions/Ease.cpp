/*
 * Shapes progress with easing curves and drives a wrapped action with the result. The curves start
 * at 0 and end at 1, and EaseAction hands their value to its inner action, forwarding start and
 * stop as well. With a null inner action nothing is forwarded.
 */
#include "engine/actions/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace ease {

namespace {
constexpr float kBack = 1.70158f;
}

// Dips below 0 before rising: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
float backIn(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    return t * t * ((kBack + 1) * t - kBack);
}

float backOut(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    t -= 1;
    return t * t * ((kBack + 1) * t + kBack) + 1;
}

float backInOut(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    const float s = kBack * 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float elasticInOut(float t, float period) {
    if (t == 0.0f || t == 1.0f) return t;
    if (period <= 0.0f) period = 0.3f * 1.5f;
    // The quarter-period shift makes the sine -1 at the midpoint, so both halves meet at 0.5.
    const float s = period / 4;
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) * 0.5f + 1;
}

float sineInOut(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    return -0.5f * (std::cos(kPi * t) - 1);
}

float quadIn(float t) {
    return t * t;
}
float quadOut(float t) {
    return -t * (t - 2);
}

}  // namespace ease

void EaseAction::start(Node* t) {
    FiniteTimeAction::start(t);
    if (inner_) inner_->start(t);
}

// The final step skips the curve so the inner action receives exactly 1, free of rounding.
void EaseAction::update(float t) {
    if (inner_) inner_->update(t == 1.0f ? 1.0f : curve_(t));
}

void EaseAction::stop() {
    if (inner_) inner_->stop();
    FiniteTimeAction::stop();
}

}  // namespace engine
