/*
 * Gives an action a reshaped timeline without changing its length. EaseAction owns the inner
 * action and a curve, and is itself a FiniteTimeAction, so it can be used wherever one is
 * expected. The small structs are factories that pair it with one curve from the ease namespace.
 */
#pragma once
// Easing wrappers: the inner action sees eased time, which may leave 0..1 (overshoot).

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

namespace ease {
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticInOut(float t, float period);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
}  // namespace ease

class EaseAction : public FiniteTimeAction {
public:
    // The base class is initialised before the members, so the duration is read while `inner`
    // still holds the action; the move into inner_ comes after. A null action gives duration 0.
    EaseAction(ActionPtr inner, std::function<float(float)> curve)
        : FiniteTimeAction(inner ? inner->duration() : 0),
          inner_(std::move(inner)),
          curve_(std::move(curve)) {}
    void start(Node* t) override;
    void update(float t) override;
    void stop() override;

private:
    ActionPtr inner_;
    std::function<float(float)> curve_;
};

struct EaseBackInOut {
    static std::shared_ptr<EaseAction> create(ActionPtr a) {
        return std::make_shared<EaseAction>(std::move(a), ease::backInOut);
    }
};
struct EaseBackOut {
    static std::shared_ptr<EaseAction> create(ActionPtr a) {
        return std::make_shared<EaseAction>(std::move(a), ease::backOut);
    }
};
struct EaseBackIn {
    static std::shared_ptr<EaseAction> create(ActionPtr a) {
        return std::make_shared<EaseAction>(std::move(a), ease::backIn);
    }
};
struct EaseElasticInOut {
    // period: length of one oscillation as a fraction of the duration; 0.3 is usual.
    static std::shared_ptr<EaseAction> create(ActionPtr a, float period = 0.3f) {
        // The curve takes progress alone, so the lambda keeps its own copy of the period.
        return std::make_shared<EaseAction>(
            std::move(a), [period](float t) { return ease::elasticInOut(t, period); });
    }
};
struct EaseSineInOut {
    static std::shared_ptr<EaseAction> create(ActionPtr a) {
        return std::make_shared<EaseAction>(std::move(a), ease::sineInOut);
    }
};

}  // namespace engine
