#pragma once
// The popup that asks whether to leave the running activity. An activity adds it on top of its
// own layer (z-order 100) on its back button or any key release, while no other is open.
// YES goes to the activity menu, NO closes it, MORE opens the more-apps page.

#include <memory>

#include "engine/core/Scene.h"
#include "engine/events/Events.h"
#include "game/app/DesignSpace.h"

namespace engine {
class Sprite;
class Menu;
}  // namespace engine

class Exit_PopUp_Ad_View : public engine::Layer, private DesignSpace {
public:
    static std::shared_ptr<Exit_PopUp_Ad_View> create() {
        return engine::createLayer<Exit_PopUp_Ad_View>();
    }
    bool init() override;

    // The rule every activity follows on its back button and key release: records the activity's
    // code (3 to 9) in Which_View_Redirect, then adds a popup to `activity` unless one is open.
    // Returns the popup added, or null.
    static Exit_PopUp_Ad_View* open_over(engine::Node* activity, int view_code);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void bg_METHOD(engine::Node* sender) {}

private:
    void hold_this_touch();

    engine::Menu* backdrop = nullptr;
    engine::Sprite* box = nullptr;
    engine::Sprite* yes_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* no_button = nullptr;
    std::shared_ptr<engine::TouchListener> listener;
    // Set by YES or NO: swallowing stops once the touch that pressed them is over.
    bool stop_swallowing_after_touch = false;
};
