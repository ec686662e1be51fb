#pragma once
// The dog-house building activity: thirteen pieces offered one at a time on a tray are dragged
// onto the frame, the puppy moves in, and three buttons cycle its pillow, sheet and bunting.
// Set-up, the buttons and the back key live in house_making.cpp; the build, the praise, the
// finale and the decoration buttons in house_making_build.cpp.

#include <array>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/events/Events.h"
#include "game/app/DesignSpace.h"
#include "game/pet/praise.h"

class house_making : public engine::Layer, public DesignSpace {
public:
    static std::shared_ptr<engine::Scene> createScene();
    static std::shared_ptr<house_making> create();
    bool init() override;

    // One step of the build, k = 1 to 19; run from call actions.
    void action_method(int k);
    // Timer callbacks.
    void random_sound(float dt);
    void Zorder_mange_mathod(float dt);
    void Touch_Method(float dt);

    // Touch and key handlers.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // A piece's state, kept in its opacity.
    static constexpr int kWaiting = 255;
    static constexpr int kHeld = 254;
    static constexpr int kPlaced = 253;
    static constexpr int kPraised = 252;
    static constexpr int kPieces = 13;
    static constexpr int kLayerTag = 800;
    static constexpr int kExitCode = 8;

    // The build's fixed numbers, one row per step in building order.
    struct Step {
        engine::Vec2 tray;       // where the piece rests to be taken
        engine::Vec2 held_hint;  // where the hint hand points while it is held
        int points;              // test points used (0: the test is a box overlap)
        engine::Vec2 test[3];
        engine::Vec2 placed;
        float jump_height;
        bool next_hint;          // false: the hand is parked out of sight after this step
        engine::Vec2 next_tray_hint;
        engine::Vec2 own_tray_hint;  // where the hand goes when this piece is sent back
        int first_call, second_call;  // action_method numbers run 0.5 s after the drop
    };
    static const std::array<Step, kPieces>& steps();

    // --- state ---
    int deco_button_lock = 0;
    int pillow_count = 0, sheet_count = 0, bunting_count = 0;
    int pillow_used = 0, sheet_used = 0, bunting_used = 0;

    // --- nodes (owned by the layer) ---
    engine::Sprite* background = nullptr;
    engine::Sprite* back_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* next_button = nullptr;
    engine::Sprite* down_piece = nullptr;
    engine::Sprite* left_back_stick = nullptr;
    engine::Sprite* left_front_stick = nullptr;
    engine::Sprite* left_up_stick = nullptr;
    engine::Sprite* up_stick = nullptr;
    engine::Sprite* right_back_stick = nullptr;
    engine::Sprite* right_front_stick = nullptr;
    engine::Sprite* right_up_stick = nullptr;
    engine::Sprite* back_thumb = nullptr;
    engine::Sprite* back_panel = nullptr;
    engine::Sprite* soft_sheet = nullptr;
    engine::Sprite* pillow = nullptr;
    engine::Sprite* puppy = nullptr;
    engine::Sprite* right_curtain_thumb = nullptr;
    engine::Sprite* right_curtain = nullptr;
    engine::Sprite* left_curtain_thumb = nullptr;
    engine::Sprite* left_curtain = nullptr;
    engine::Sprite* top_thumb = nullptr;
    engine::Sprite* top = nullptr;
    engine::Sprite* up_square_thumb = nullptr;
    engine::Sprite* up_square = nullptr;
    engine::Sprite* down_thumb = nullptr;
    engine::Sprite* bunting = nullptr;
    engine::Sprite* bunting_button = nullptr;
    engine::Sprite* pillow_button = nullptr;
    engine::Sprite* soft_sheet_button = nullptr;
    engine::Sprite* hint_hand = nullptr;

    // The thirteen pieces in building order (the seven sticks, then the six thumbs).
    std::array<engine::Sprite*, kPieces> pieces{};

    // The latest praise or decoration burst; it removes itself when done.
    ParticleBursts bursts;

    // The scene's praise voices.
    static const PraiseList& praise_list();

private:
    engine::Vec2 P(float x, float y) const { return {x * sx, y * sy}; }
    engine::Sprite* addSprite(const char* file, engine::Vec2 at, int z = 0);
    engine::Vec2 touchPoint(engine::Touch* touch) const;
    void buildLayout();

    void pickUp(engine::Vec2 p);
    void dragHeld(engine::Vec2 p);
    void releaseHeld();
    bool snapTest(int step) const;
    void placePiece(int step);
    void decorationButtons(engine::Vec2 p);
    void finale();
    void openExitPopup();
};
