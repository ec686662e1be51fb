#pragma once
// The first scene: a loading bar that counts to 100 while the ad SDK warms up, faster once an
// interstitial is ready, then the title screen.

#include <memory>

#include "engine/core/Scene.h"
#include "game/app/DesignSpace.h"

namespace engine {
class Sprite;
class Label;
class ProgressTimer;
class Touch;
class Event;
}  // namespace engine

class load_screen : public engine::Layer, private DesignSpace {
public:
    static std::shared_ptr<engine::Scene> scene() { return engine::sceneWith<load_screen>(); }
    static std::shared_ptr<load_screen> create() { return engine::createLayer<load_screen>(); }
    bool init() override;

    void progressbar_come(float dt);
    void progressbar_start(float dt);
    void progress_done(float dt);
    void AdLoad(float dt);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) {}

    int count = 0;

private:
    engine::Sprite* background = nullptr;
    engine::Sprite* play_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* bar_frame = nullptr;
    engine::Sprite* count_plate = nullptr;
    engine::ProgressTimer* progress_bar = nullptr;
    engine::Label* count_label = nullptr;
};
