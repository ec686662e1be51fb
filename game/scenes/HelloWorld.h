#pragma once
// The title screen: a puppy that breathes, a bouncing title, Play (to character selection),
// More and the video channel. Releasing any key here ends the app.

#include <memory>

#include "engine/core/Scene.h"
#include "engine/events/Events.h"
#include "game/app/DesignSpace.h"

namespace engine {
class Sprite;
}

class HelloWorld : public engine::Layer, private DesignSpace {
public:
    static std::shared_ptr<engine::Scene> scene() { return engine::sceneWith<HelloWorld>(); }
    static std::shared_ptr<HelloWorld> create() { return engine::createLayer<HelloWorld>(); }
    bool init() override;

    void animation_apply(float dt);
    void levelsceen_move(float dt);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

private:
    engine::Sprite* background = nullptr;
    engine::Sprite* puppy = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* icon_frame = nullptr;
    engine::Sprite* play_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* video_button = nullptr;
};
