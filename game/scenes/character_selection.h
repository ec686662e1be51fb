/*
 * Declares a scene layer that input reaches by several routes: touches, key releases, the popup's
 * Yes and No buttons, and reward callbacks from the ad bridge. The private helpers for choosing a
 * puppy, opening or closing the popup and clearing locks work on the sprite, popup and button
 * pointers below. Those pointers start null, so they must be assigned before use.
 */
#pragma once
// Character selection: four puppies on four cards. Puppies 2 to 4 carry a lock badge while a
// rewarded video is available and not yet watched; one watched video unlocks them for good.

#include <array>
#include <memory>

#include "engine/core/Menu.h"
#include "engine/core/Scene.h"
#include "engine/events/Events.h"
#include "game/app/Bridge.h"
#include "game/app/DesignSpace.h"

namespace engine {
class Sprite;
}

class character_selection : public engine::Layer,
                            public BrenvaultRewardListener,
                            private DesignSpace {
public:
    static std::shared_ptr<engine::Scene> scene() {
        return engine::sceneWith<character_selection>();
    }
    static std::shared_ptr<character_selection> create() {
        return engine::createLayer<character_selection>();
    }
    ~character_selection() override;
    bool init() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    void Yes_touchEvent(engine::Node* sender, engine::Button::TouchEventType type);
    void No_touchEvent(engine::Node* sender, engine::Button::TouchEventType type);

    // Both load callbacks are empty, so a video becoming ready or failing to load changes nothing
    // here through them.
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override;

    // The float parameter gives this the shape of a timer callback, like the scheduled methods of
    // load_screen.
    void goto_levelscreen(float dt);

private:
    void choose_puppy(int n);
    void open_popup();
    void close_popup();
    void hide_locks();
    void forget_locks();

    engine::Sprite* background = nullptr;
    // Five slots let a puppy number index directly: puppy 4 is cards[4], and slot 0 has no puppy.
    std::array<engine::Sprite*, 5> cards{};    // 1..4
    std::array<engine::Sprite*, 5> puppies{};  // 1..4
    std::array<engine::Sprite*, 5> badges{};   // 2..4, as handed to character_lock
    engine::Sprite* home_button = nullptr;
    engine::Sprite* icon_frame = nullptr;
    engine::Sprite* video_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Layer* popup = nullptr;
    engine::Button* popup_bg = nullptr;
    engine::Button* yes_button = nullptr;
    engine::Button* no_button = nullptr;
};
