#pragma once
// The screen between one activity and the next: requests an interstitial, fills a bar for about
// five seconds, may ask a returning player for a rating half-way, then opens activity LevelNo.

#include <memory>

#include "engine/core/Scene.h"
#include "engine/events/Events.h"
#include "game/app/DesignSpace.h"

namespace engine {
class Sprite;
class Label;
class ProgressTimer;
}  // namespace engine

class Loading_AD : public engine::Layer, private DesignSpace {
public:
    static std::shared_ptr<engine::Scene> createScene() { return engine::sceneWith<Loading_AD>(); }
    static std::shared_ptr<Loading_AD> create() { return engine::createLayer<Loading_AD>(); }
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) {}

    void progressbar_fill_start(float dt);
    void progress_done(float dt);

    bool rating_asked = false;

private:
    engine::Sprite* background = nullptr;
    engine::Sprite* bar_plate = nullptr;
    engine::ProgressTimer* progress_bar = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Label* percent_label = nullptr;
    engine::Label* loading_label = nullptr;
    engine::Sprite* icon_frame = nullptr;
    engine::Sprite* video_button = nullptr;
};
