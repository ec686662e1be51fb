#pragma once
// The room cleanup activity: six chores done one after another, each with its own tool that
// slides in from the left when its turn comes: the poops to the dustbin, the dust patch, the two
// puddles, the three mosquitoes, the broken lamp rebuilt in a popup, and the room spray. At the
// end the puppy walks in. Set-up, buttons and the shared callbacks live in Room_Cleanup.cpp, the
// floor chores (poop, dust, water) in Room_Cleanup_floor.cpp, the swatter, lamp and spray in
// Room_Cleanup_wall.cpp.

#include <array>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/events/Events.h"
#include "engine/particles/ParticleSystem.h"
#include "game/app/DesignSpace.h"
#include "game/pet/PetRig.h"
#include "game/pet/praise.h"

class Room_Cleanup : public engine::Layer, public DesignSpace {
public:
    static std::shared_ptr<engine::Scene> createScene() {
        return engine::sceneWith<Room_Cleanup>();
    }
    static std::shared_ptr<Room_Cleanup> create() { return engine::createLayer<Room_Cleanup>(); }
    bool init() override;

    // Timer callbacks; the elapsed time is not used.
    void bee_action(float dt);
    void mangae_touch_method(float dt);
    void Poop_Texture_Change(float dt);
    void poop_variable_mangae(float dt);
    void Particle_Method(float dt);
    void Kill_Sound(float dt);
    void Mosquito_Variable_Method(float dt);
    void Popup_Close_Sound(float dt);
    void Lamp_Texture_Change(float dt);
    void View_End_Method(float dt);
    void Dog_Sound(float dt);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    static constexpr int kLayerTag = 1100;
    static constexpr int kExitCode = 6;

    // Tool homes, design points.
    static constexpr engine::Vec2 kPoopHome{157, 381}, kDustHome{133, 396}, kWaterHome{99, 501},
        kSwatterHome{153, 140}, kSprayHome{107, 156};
    static const std::array<engine::Vec2, 3>& swatPoints();
    // Lamp part i (index i - 1): the window its position must reach, the target it jumps to
    // and its z-order once placed; all in the popup's coordinates.
    struct LampSlot {
        float x0, x1, y0, y1;
        engine::Vec2 target;
        int z;
    };
    static const std::array<LampSlot, 4>& lampSlots();
    static const std::array<engine::Vec2, 4>& thumbPlaces();

    // --- state ---
    int touch_lock = 0;
    int poop_tool_state = 0;
    int carrying_poop = 0;
    int dust_state = 0;
    int water_state = 0;
    int mosquito_state = 0;
    std::array<int, 4> lamp_part_state{};  // parts 1 to 4 at indices 0 to 3
    int spray_state = 0;
    int loop_sound_id = 0;

    float avg = 1;

    // --- nodes (owned by the layer) ---
    engine::Sprite* background_copy = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* back_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* next_button = nullptr;
    engine::Sprite* wall_lamp = nullptr;
    std::array<engine::Sprite*, 3> mosquitoes{};
    std::array<engine::Sprite*, 3> mosquito_hints{};
    std::array<engine::Sprite*, 2> puddles{};
    engine::Sprite* dust_patch = nullptr;
    engine::Sprite* poop_tool = nullptr;
    std::array<engine::Sprite*, 2> poops{};
    std::array<engine::Sprite*, 2> tool_poops{};
    std::array<engine::Sprite*, 2> poop_hints{};
    std::array<engine::Sprite*, 2> puddle_hints{};
    engine::Sprite* dustbin_body = nullptr;
    engine::Sprite* dustbin_lid = nullptr;
    engine::Sprite* dustbin_hint = nullptr;
    engine::Sprite* dust_tool = nullptr;
    engine::Sprite* dust_hit_box = nullptr;
    engine::Sprite* water_tool = nullptr;
    engine::Sprite* water_hit_box = nullptr;
    engine::Sprite* swatter = nullptr;
    engine::Sprite* swatter_hit_box = nullptr;
    engine::Sprite* lamp_hint = nullptr;
    engine::Layer* lamp_popup = nullptr;
    engine::Sprite* popup_card = nullptr;
    engine::Sprite* lamp_outline = nullptr;
    std::array<engine::Sprite*, 4> lamp_parts{};
    std::array<engine::Sprite*, 4> part_thumbs{};
    engine::Sprite* room_spray = nullptr;
    // The spray particles stay for the whole scene, but are held weakly all the same.
    engine::WeakHandle<engine::ParticleSystem> spray_particles;
    PetRig pet;

    // The current praise burst; a finished one removes itself.
    ParticleBursts bursts;

    // The scene's own praise list: twenty voices and one silence.
    static const PraiseList& praiseList();

    // The lamp popup is fully open: only then do its thumbs answer.
    bool lampPopupOpen() const;

private:
    engine::Vec2 P(float x, float y) const { return {x * sx, y * sy}; }
    engine::Vec2 P(engine::Vec2 v) const { return {v.x * sx, v.y * sy}; }
    engine::Sprite* addSprite(engine::Node* parent, const char* file, engine::Vec2 at, int z = 0,
                              float factor = 1);
    engine::Sprite* addHint(engine::Vec2 at, float factor, bool down, int z = 0);
    engine::Vec2 touchPoint(engine::Touch* touch) const;
    void buildRoom();
    void buildTools();
    void buildPopup();
    void buildPuppy();

    // Starts the tool loop `file` paused; the one before stops.
    void startLoop(const char* file);
    void pauseLoop();
    void resumeLoop();
    void binWobble(engine::Sprite* part);
    void dustBurst();

    void floorBegan(engine::Vec2 p);
    void floorMoved(engine::Vec2 p);
    void floorEnded();
    void wallBegan(engine::Vec2 p);
    void sprayAndLampMoved(engine::Vec2 p);
    void swatterMoved(engine::Vec2 p);
    void wallEnded();
    void swat(int m);
};
