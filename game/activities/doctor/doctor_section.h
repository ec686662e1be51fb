/*
 * Runs the doctor activity as one layer whose per-tool integers decide what each event does.
 * Picking a tool sets its state to 1 and brings its sprite on screen; touch moves drag it and
 * advance the state when it meets its target; a lifted finger or a timed callback then schedules
 * button_changed. That method takes a tool still at 1 back to 0, or turns a completed one into a
 * reward whose flight ends in star_display. nextvisible_check brings in the next button once all
 * ten tools hold their final state. Sprites are put away by moving them far off, not by removing
 * them.
 */
#pragma once
// The doctor activity: lay cotton pads on four wounds, then treat the puppy with ten tools from a
// two-page panel. Set-up, the opening dressing and the panel live in doctor_section.cpp, the
// page-1 tools in doctor_section_first.cpp, the page-2 tools in doctor_section_second.cpp, and the
// completion, stars and next button in doctor_section_completion.cpp.

#include <array>
#include <memory>

#include "engine/core/Menu.h"
#include "engine/core/ProgressTimer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/events/Events.h"
#include "game/app/DesignSpace.h"
#include "game/pet/PetRig.h"
#include "game/pet/praise.h"

class doctor_section : public engine::Layer, public DesignSpace {
public:
    static std::shared_ptr<engine::Scene> scene() { return engine::sceneWith<doctor_section>(); }
    static std::shared_ptr<doctor_section> create() {
        return engine::createLayer<doctor_section>();
    }
    bool init() override;

    // Page arrows and panel enabling.
    void next_method();
    void prev_method();
    void allbutton_desabled();
    void allbutton_enabled(float dt);

    // Opening dressing.
    void pimplecream_method(float dt);
    void pimple_cream_method();
    void doctorscreen_start(float dt);

    // Tool buttons 1 to 10.
    void pimple_method();
    void droper_method();
    void nailcutter_method();
    void plucker_method();
    void injection_method();
    void stethoscope_method();
    void icepack_method();
    void xray_method();
    void cream_method();
    void drugs_method();

    // Tools' own callbacks.
    void nail_hand_open();
    void injection_complete();
    void stethoscope_complete(float dt);
    void icepack_complete(float dt);
    void xray_valuechange(float dt);
    void xray_complete(float dt);
    void drugs_complete();

    // Completion.
    void button_changed(float dt);
    void star_display();
    void nextvisible_check(float dt);

    // Touch and key handlers.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // Fixed places, design points.
    static constexpr int kTools = 10;
    static constexpr float kPanelY = 63.756859f;
    static const std::array<float, 5>& slotTable();
    static const std::array<engine::Vec2, 4>& splinterTable();
    static const std::array<engine::Vec2, 4>& woundTable();
    static const std::array<engine::Vec2, 6>& nailTable();
    static const std::array<engine::Vec2, 8>& bandageTable();
    // The own picture of button n (1 to 10).
    static const char* buttonPicture(int n);

    // --- state ---
    int panel_page = 0;
    int cotton_held = 0;
    int pads_placed = 0;
    // The pattern most tool states share: 0 idle, 1 picked and following the finger, 2 treatment
    // under way or done, 3 waiting for the star to land, 4 finished. nextvisible_check wants
    // exactly 4, so a value added past it would keep the next button away.
    int pimple_state = 0;
    // Here 2 means the dropper is held at one eye. It falls back to 0 when only that eye is done,
    // and reaches 3 once both eyes have had their drops.
    int dropper_state = 0;
    // 0 until the dropper meets the left eye's target, which sets it to 1. Three taps on the
    // dropper then take it to 4, the done value, so 4 stands for three drops given.
    int left_eye_drops = 0;
    int right_eye_drops = 0;
    int cutter_state = 0;
    // 0 while the paws are closed, 2 once they are open for cutting, 3 when all six nails are cut.
    // The value 1 lasts only until nail_hand_open, called right after it, sets 2.
    int nail_hand_state = 0;
    int plucker_state = 0;
    // A flag, not a count: it turns 1 when all four splinters have dropped.
    int splinters_out = 0;
    int injection_state = 0;
    int stethoscope_state = 0;
    int icepack_state = 0;
    int cream_state = 0;
    int tablet_state = 0;
    // Has more steps than the others: 1 dragged, 2 laid on its target and waiting for a tap, 3
    // bandage panel taking choices, 4 bandage chosen, 5 waiting for the star, 6 finished.
    // Completion code therefore treats it apart from the nine tools that end at 4.
    int xray_state = 0;
    int bandage_number = 0;
    // Id of the heartbeat loop last started. It is not cleared when the loop stops, so it may be
    // stale.
    int heartbeat_sound_id = 0;

    // `sx`, `sy` and `winSize` are DesignSpace's; `avg` is their mean.
    float avg = 1;

    // --- nodes (owned by the layer) ---
    engine::Sprite* background = nullptr;
    engine::Sprite* back_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* next_button = nullptr;
    engine::Menu* next_page_menu = nullptr;
    engine::MenuItemImage* next_page_button = nullptr;
    engine::Menu* prev_page_menu = nullptr;
    engine::MenuItemImage* prev_page_button = nullptr;
    PetRig pet;
    engine::Sprite* xray_picture = nullptr;
    engine::Sprite* sheet = nullptr;

    // Index n - 1 for button n.
    std::array<engine::Menu*, kTools> tool_menus{};
    std::array<engine::MenuItemImage*, kTools> tool_buttons{};
    std::array<engine::Sprite*, kTools> panel_stars{};

    engine::Sprite* head_injury = nullptr;
    engine::Sprite* face_pimples = nullptr;
    // Its opacity is the progress of the cream treatment, and an abandoned stroke leaves it where
    // it was.
    engine::Sprite* wound = nullptr;
    engine::Sprite* left_redness = nullptr;
    engine::Sprite* right_redness = nullptr;
    std::array<engine::Sprite*, 4> splinters{};
    engine::Sprite* skin_overlay = nullptr;
    std::array<engine::Sprite*, 4> opening_wounds{};
    engine::Sprite* cream_bottle = nullptr;
    std::array<engine::Sprite*, 4> cotton_pads{};
    engine::Sprite* loose_cotton = nullptr;
    engine::Sprite* face_skin = nullptr;
    engine::Sprite* pimples = nullptr;
    engine::Sprite* pimple_remover = nullptr;
    engine::Sprite* reward_star = nullptr;
    engine::Sprite* dropper = nullptr;
    engine::Sprite* left_eye_target = nullptr;
    engine::Sprite* right_eye_target = nullptr;
    engine::Sprite* left_drop = nullptr;
    engine::Sprite* right_drop = nullptr;
    engine::Sprite* open_paws = nullptr;
    std::array<engine::Sprite*, 6> long_nails{};
    // Their visibility doubles as the record of which nails are cut; the cutter is done when all
    // six show.
    std::array<engine::Sprite*, 6> cut_nails{};
    engine::Sprite* nail_cutter = nullptr;
    // Hit box kept at a fixed offset from the finger. Targets are tested against it instead of the
    // whole tool picture, so touching them with another part of the tool does not count. The other
    // probe sprites work the same way.
    engine::Sprite* cutter_probe = nullptr;
    engine::Sprite* plucker = nullptr;
    engine::Sprite* plucker_probe = nullptr;
    engine::Sprite* injection_mark = nullptr;
    engine::Sprite* syringe_body = nullptr;
    engine::Sprite* syringe_top = nullptr;
    engine::Sprite* syringe_liquid = nullptr;
    engine::Sprite* injection_probe = nullptr;
    engine::Sprite* draining_liquid = nullptr;
    engine::Sprite* stethoscope = nullptr;
    engine::Sprite* chest_mark = nullptr;
    engine::Sprite* stethoscope_probe = nullptr;
    engine::Sprite* heart_button = nullptr;
    engine::Sprite* heart = nullptr;
    engine::Sprite* head_mark = nullptr;
    engine::Sprite* ice_bag = nullptr;
    engine::Sprite* ice_probe = nullptr;
    engine::Sprite* cream_tube = nullptr;
    engine::Sprite* tablet = nullptr;
    engine::Sprite* mouth_target = nullptr;
    engine::Sprite* xray_target = nullptr;
    engine::Sprite* head_bandage = nullptr;
    engine::Layer* bandage_panel = nullptr;
    engine::Sprite* panel_card = nullptr;
    engine::Sprite* close_button = nullptr;
    std::array<engine::Sprite*, 8> bandages{};
    engine::Sprite* xray_tool = nullptr;
    engine::Sprite* progress_frame = nullptr;
    engine::ProgressTimer* progress_bar = nullptr;

    ParticleBursts bursts;

private:
    // Turns design points into layer positions, scaling each axis on its own: with sx = 1.5 and sy
    // = 2, P(100, 100) gives (150, 200). The points passed to the touch methods are compared with
    // layer positions directly and must not go through it.
    engine::Vec2 P(float x, float y) const { return {x * sx, y * sy}; }
    engine::Sprite* addSprite(const std::string& file, float x, float y, int z = 0);
    engine::Vec2 touchPoint(engine::Touch* touch) const;
    void buildLayout();
    void buildPanel();
    void buildTools();

    void dressingBegan(engine::Vec2 p);
    void dressingMoved(engine::Vec2 p);
    void dressingEnded();
    void firstBegan(engine::Vec2 p);
    void firstMoved(engine::Vec2 p);
    void firstEnded();
    void secondBegan(engine::Vec2 p);
    void secondMoved(engine::Vec2 p);
    void secondEnded();

    // The tool follows the finger; a slide home still under way no longer pulls it back.
    void follow(engine::Sprite* tool, engine::Vec2 p);
    void goHome(engine::Sprite* tool, float x, float y);
    void giveDrop(int& drops, engine::Sprite* drop, float x, float y, engine::Sprite* redness,
                  engine::Sprite* target);
    void closeBandagePanel();
    void putOnBandage(int k);
    void dropCatch(engine::Sprite* splinter);

    // Takes design points, unlike setPosition. Callers that adjust the returned system test it for
    // null first.
    engine::ParticleSystem* burst(const char* file, float x, float y);
    void setToolPicture(int n, const char* file);
    void cancelSteps(int n);
    void finishSteps(int n);
    void reward(int n);
};
