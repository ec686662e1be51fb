#pragma once
// The feeding activity: wash the bowl, give a bone and dog food, wash the bowl again, give water
// and milk. Set-up, buttons and praise live in Eating_View.cpp, the wash popup in
// Eating_View_wash.cpp, the bone, food and drinks in Eating_View_feed.cpp.

#include <array>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/events/Events.h"
#include "game/app/DesignSpace.h"
#include "game/pet/PetRig.h"
#include "game/pet/praise.h"

class Eating_View : public engine::Layer, public DesignSpace {
public:
    static std::shared_ptr<engine::Scene> createScene() { return engine::sceneWith<Eating_View>(); }
    static std::shared_ptr<Eating_View> create() { return engine::createLayer<Eating_View>(); }
    bool init() override;

    // Timer callbacks.
    void mangae_touch_method(float dt);
    void Arrow_Action(float dt);
    void Arrow_Move_Action(float dt);
    void Particle_Method(float dt);
    void Bubble_Method(float dt);
    void Lips_Expression(float dt);
    void View_End_Method(float dt);
    void Water_Sound(float dt);
    void Milk_Sound(float dt);
    void Food_In_Bowl_Sound(float dt);
    void Bowl_After_Jump_Sound(float dt);
    void Popup_Close_Sound(float dt);

    // Touch and key handlers.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // The activity's exit-popup code.
    static constexpr int kExitCode = 7;

    // --- state ---
    int touch_lock = 0;
    int bowl_wash_state = 0;
    int bone_state = 0;
    int food_state = 0;
    int milk_water_bowl_state = 0;
    int drink_state = 0;
    int milk_state = 0;

    // `sx`, `sy` and `winSize` are DesignSpace's; `avg`, their mean, scales evenly.
    float avg = 1;

    // --- nodes (owned by the layer) ---
    engine::Sprite* background = nullptr;
    engine::Sprite* back_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* next_button = nullptr;
    engine::Sprite* bone_tool = nullptr;
    PetRig pet;
    // Thought bubbles 1 bone, 2 food, 3 milk, 4 water; entry 0 stays null.
    std::array<engine::Sprite*, 5> think{};
    engine::Sprite* milk_water_bowl = nullptr;
    engine::Sprite* food_bowl_tool = nullptr;
    engine::Sprite* milk_carton = nullptr;
    engine::Sprite* water_panel = nullptr;
    engine::Sprite* food_bag = nullptr;
    engine::Sprite* hand = nullptr;
    engine::Sprite* bowl_down = nullptr;
    engine::Sprite* inside_milk = nullptr;
    engine::Sprite* inside_water = nullptr;
    engine::Sprite* bowl_up = nullptr;
    engine::Layer* wash_popup = nullptr;
    engine::Sprite* popup_bg = nullptr;
    engine::Sprite* popup_bowl = nullptr;
    engine::Sprite* water_stream = nullptr;
    engine::Sprite* popup_fg = nullptr;
    engine::Sprite* inside_food = nullptr;
    engine::Sprite* milk_pour = nullptr;
    engine::Sprite* water_pour = nullptr;
    // Bones 1 and 2; entry 0 stays null. Only bone 1 is ever on screen.
    std::array<engine::Sprite*, 3> bones{};
    engine::Sprite* food_pour = nullptr;
    engine::Sprite* tap_hotspot = nullptr;

    ParticleBursts bursts;

    // The popup bowl's box in this layer's space (the popup moves and scales it).
    engine::Rect popupBowlBox() const;
    bool popupClosed() const;

private:
    // A design point on this screen.
    engine::Vec2 P(float x, float y) const { return {x * sx, y * sy}; }
    engine::Sprite* addSprite(engine::Node* parent, const char* file, engine::Vec2 at, int z = 0);
    engine::Vec2 touchPoint(engine::Touch* touch) const;
    void buildLayout();
    void buildBowlAndPopup();
    void lock() { touch_lock = 1; }
    void unlockAfter(float t) { scheduleOnce(&Eating_View::mangae_touch_method, t); }
    bool handShown() const { return hand->isVisible(); }
    void parkHand(float x, float y);
    void wobbleHand();
    void openPopup();
    void burstAt(const char* file, engine::Vec2 at, int z);

    // Steps of a touch, in the order they are tested.
    void washBegan(engine::Vec2 p);        // food-bowl tool
    void secondWashBegan(engine::Vec2 p);  // milk-and-water bowl
    void popupBegan(engine::Vec2 p);       // popup bowl and water tap
    void feedBegan(engine::Vec2 p);        // milk, water, bone tool, bone, food bag, bowl pick-up
    void pour(engine::Sprite* sprite, const char* frame1, const char* frame2, const char* frame3,
              const char* frame4);
    void feedMoved(engine::Vec2 p);
    void feedEnded();
    void takeBowl();
    void bowlAtMouth();
};
