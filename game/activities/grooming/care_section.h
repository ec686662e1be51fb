/*
 * Declares the layer that carries the whole activity, with integer state fields as its script. A
 * touch handler or timer callback checks a state, moves it on and starts the animation for the
 * next step; the drawn nodes themselves hold the rest of the progress, as opacity and scale. The
 * bath states run first and in sequence, while the three tools may be used in any order
 * afterwards. Timer callbacks take a float even where they ignore it, and some are also called
 * directly with 0.
 */
#pragma once
// The grooming activity: free the puppy from the bowl, soap, shower and towel it, then brush its
// teeth, clean its ears and its nails. The set-up and panel live in care_section.cpp, the bath in
// care_section_bath.cpp, the close-up tools in care_section_tools.cpp.

#include <array>
#include <memory>

#include "engine/core/Menu.h"
#include "engine/core/ProgressTimer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/events/Events.h"
#include "engine/particles/ParticleSystem.h"
#include "game/app/DesignSpace.h"
#include "game/pet/PetRig.h"
#include "game/pet/praise.h"

class care_section : public engine::Layer, public DesignSpace {
public:
    static std::shared_ptr<engine::Scene> scene() { return engine::sceneWith<care_section>(); }
    static std::shared_ptr<care_section> create() { return engine::createLayer<care_section>(); }
    bool init() override;

    // Tool buttons.
    void brush_method(engine::Node* sender);
    void earclener_method(engine::Node* sender);
    void nailclener_method(engine::Node* sender);

    // Timer callbacks.
    void carescreen_start(float dt);
    void nextvisible_check(float dt);
    void progress_timer(float dt);
    void shower_move(float dt);
    void button_changed(float dt);
    void button_changed1(float dt);
    void brush_complete(float dt);
    void star_display(float dt);
    void allbutton_enabled(float dt);
    void allbutton_desabled();
    void nail_hand_open();

    // Touch and key handlers.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // Fixed places, design points.
    static constexpr float kTrayX = 638, kTrayY = 161;
    // Resting place of soap and towel before and after use; the tray is where they wait to be
    // picked up.
    static constexpr float kStoreX = 900, kStoreY = 161;
    // Height of the raised tool menus; the same value negated is their hidden place.
    static constexpr float kMenuY = 63.756859f;
    // progress_timer adds 5 percent for each bubble, and 20 × 5 fills the bar exactly, so the two
    // numbers belong together.
    static constexpr int kBubbles = 20;
    static const std::array<engine::Vec2, kBubbles>& bubbleTable();
    static const std::array<engine::Vec2, 6>& nailTable();
    static const std::array<engine::Vec2, 5>& earTable();

    // --- state ---
    int bowl_state = 0;
    // 0 not offered yet, 1 offered or sliding back to the tray, 2 held by the finger, 3 finished.
    // towel_state uses the same numbers.
    int soap_state = 0;
    // 0 not ready, 1 may be tapped, 2 has been tapped.
    int shower_state = 0;
    int towel_state = 0;
    // The tools share one scale: 0 closed, 1 in use, 2 cleaned, 3 reward star in flight, 4
    // finished for good.
    int brush_state = 0;
    int ear_state = 0;
    int nail_state = 0;
    // 0 while the clipper still has to reach a hand, 2 once the paw is open, 3 when the nails are
    // done. The value 1 lasts only until nail_hand_open overwrites it in the same call.
    int nail_hand_state = 0;
    // Set to 1 when the bud is dragged over a spot, and back to 0 when a tap removes one.
    int ear_touched = 0;
    // Goes from 0 to 5 with the spots, then jumps to 6 to mark the count as used up.
    int ear_cleaned_count = 0;

    // `sx`, `sy` and `winSize` are DesignSpace's; `avg`, their mean, scales evenly.
    float avg = 1;

    // --- nodes (owned by the layer) ---
    engine::Sprite* background = nullptr;
    engine::Sprite* back_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* next_button = nullptr;
    PetRig pet;
    engine::Sprite* bowl = nullptr;
    engine::Sprite* hint_hand = nullptr;
    engine::Sprite* shower = nullptr;
    engine::Sprite* dust = nullptr;
    engine::Sprite* water = nullptr;
    // Particle effects can remove themselves, so they are held weakly.
    engine::WeakHandle<engine::ParticleSystem> shower_drops;
    std::array<engine::Sprite*, kBubbles> bubbles{};
    engine::Sprite* soap = nullptr;
    engine::Sprite* towel = nullptr;

    engine::Menu* brush_menu = nullptr;
    engine::Menu* ear_menu = nullptr;
    engine::Menu* nail_menu = nullptr;
    engine::MenuItemImage* brush_button = nullptr;
    engine::MenuItemImage* ear_button = nullptr;
    engine::MenuItemImage* nail_button = nullptr;
    engine::Sprite* brush_star = nullptr;
    engine::Sprite* ear_star = nullptr;
    engine::Sprite* nail_star = nullptr;

    engine::Sprite* open_mouth = nullptr;
    engine::Sprite* teeth = nullptr;
    std::array<engine::Sprite*, 3> tooth_dirt{};
    engine::Sprite* brush = nullptr;
    engine::Sprite* brush_probe = nullptr;
    engine::Sprite* spinning_star = nullptr;

    // One sprite serves all three tools; rewardStarFlight puts it back to its start before each
    // flight.
    engine::Sprite* reward_star = nullptr;
    engine::WeakHandle<engine::ParticleSystem> tooth_foam;

    engine::Sprite* paw = nullptr;
    std::array<engine::Sprite*, 6> clean_nails{};
    std::array<engine::Sprite*, 6> dirty_nails{};
    engine::Sprite* clipper = nullptr;
    engine::Sprite* clipper_probe = nullptr;

    engine::Sprite* ear_bg = nullptr;
    std::array<engine::Sprite*, 5> ear_spots{};
    engine::Sprite* bud = nullptr;
    engine::Sprite* bud_probe = nullptr;

    engine::Sprite* progress_frame = nullptr;
    engine::ProgressTimer* progress_fill = nullptr;

    ParticleBursts bursts;

private:
    // A design point on this screen.
    engine::Vec2 P(float x, float y) const { return {x * sx, y * sy}; }
    engine::Sprite* addSprite(const char* file, engine::Vec2 at, int z = 0);
    engine::Vec2 touchPoint(engine::Touch* touch) const;
    void buildLayout();
    void buildPanel();
    void buildCloseUps();

    bool bathBegan(engine::Vec2 p);
    void bathMoved(engine::Vec2 p);
    void bathEnded();
    void toolsBegan(engine::Vec2 p);
    void toolsMoved(engine::Vec2 p);
    void toolsEnded();

    void openExitPopup();
    void brushCompletion();
    // Moves the mouth parts away but leaves their opacity alone, so cleaning done so far is kept.
    void parkTeeth();
    void rewardStarFlight(engine::Menu* target);
    void setToolPicture(engine::MenuItemImage* item, const char* file);
    bool allBubblesFull() const;
};
