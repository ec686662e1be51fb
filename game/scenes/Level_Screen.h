#pragma once
// The activity menu: seven swaying frames; the chosen one is centred with a burst, and 1.2 s
// later its activity opens directly.

#include <array>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/events/Events.h"
#include "game/app/DesignSpace.h"

namespace engine {
class Sprite;
class ParticleSystem;
}  // namespace engine

class Level_Screen : public engine::Layer, private DesignSpace {
public:
    static std::shared_ptr<engine::Scene> createScene() {
        return engine::sceneWith<Level_Screen>();
    }
    static std::shared_ptr<Level_Screen> create() { return engine::createLayer<Level_Screen>(); }
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    void go_caresection(float dt);

    int chosen = 0;

private:
    std::array<engine::Sprite*, 8> frames{};  // 1..7
    engine::Sprite* background = nullptr;
    engine::Sprite* back_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* icon_frame = nullptr;
    engine::Sprite* video_button = nullptr;
    // A finished burst removes itself.
    engine::WeakHandle<engine::ParticleSystem> particle;
};
