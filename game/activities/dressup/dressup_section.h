#pragma once
// The dress-up activity: the puppy in a dressing room and five category buttons (clothes,
// belts, goggles, hats, toys); each press puts the category's next item on the puppy. There is
// nothing to finish: the next button leads on from the start.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/events/Events.h"
#include "game/app/DesignSpace.h"
#include "game/pet/praise.h"

class dressup_section : public engine::Layer, public DesignSpace {
public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<dressup_section> create();
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    static constexpr int kLayerTag = 500;
    static constexpr int kExitCode = 5;

    // One category button and the item sprite it dresses the puppy with.
    struct Category {
        const char* pattern;  // picture of variant n, "%d" = n
        int variants;         // the counter goes back to 0 once it reaches this
        float x, y;           // where the item stands, design points
        float burst;          // the sparkle's scale factor
        int* counter;
        engine::Sprite* button = nullptr;
        engine::Sprite* item = nullptr;
    };
    // Their order is the order a touch is tested in: clothes, hats, goggles, belts, toys.
    enum Which { clothes, hats, goggles, belts, toys, category_count };
    const Category& category(Which c) const { return categories[c]; }
    // The picture of variant n of the category ("cloth-3.png").
    static std::string itemPicture(const Category& c, int n);

    // --- state: the variant each category shows, 0 before its first press ---
    int cloth_count = 0;
    int belt_count = 0;
    int goggle_count = 0;
    int hat_count = 0;
    int toy_count = 0;

    // `sx`, `sy` and `winSize` are DesignSpace's; `avg` is their mean.
    float avg = 1;

    // --- nodes (owned by the layer) ---
    engine::Sprite* background = nullptr;
    engine::Sprite* next_button = nullptr;
    engine::Sprite* back_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* head = nullptr;
    engine::Sprite* mouth = nullptr;
    engine::Sprite* nose = nullptr;
    engine::Sprite* eye = nullptr;
    engine::Sprite* left_eye_shine = nullptr;
    engine::Sprite* right_eye_shine = nullptr;
    engine::Sprite* left_ear = nullptr;
    engine::Sprite* right_ear = nullptr;
    engine::Sprite* left_brow = nullptr;
    engine::Sprite* right_brow = nullptr;
    engine::Sprite* cloth_button = nullptr;
    engine::Sprite* belt_button = nullptr;
    engine::Sprite* goggle_button = nullptr;
    engine::Sprite* hat_button = nullptr;
    engine::Sprite* toy_button = nullptr;
    engine::Sprite* cloth_item = nullptr;
    engine::Sprite* belt_item = nullptr;
    engine::Sprite* hat_item = nullptr;
    engine::Sprite* goggle_item = nullptr;
    engine::Sprite* toy_item = nullptr;

    // The sparkles remove themselves when they have finished; only the latest is kept, weakly.
    ParticleBursts bursts;

private:
    engine::Vec2 P(float x, float y) const { return {x * sx, y * sy}; }
    engine::Sprite* addSprite(const std::string& file, engine::Vec2 at, int z = 0);
    std::string petPicture(const char* pattern) const;
    engine::Vec2 touchPoint(engine::Touch* touch) const;
    void buildLayout();
    void categoryPress(Category& c);

    std::array<Category, category_count> categories{};
};
