#pragma once
// The coloring activity: a panel of nine pages, pages 4 to 9 locked while a rewarded video is
// available until a watched video opens that one page for good; the chosen page is painted with
// eight colours and an eraser. The panel, locks and reward live in Coloring_View.cpp, the
// painting in Coloring_View_paint.cpp. There is no next button: the player leaves through the
// exit popup.

#include <array>
#include <memory>

#include "engine/core/DrawNode.h"
#include "engine/core/Menu.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/events/Events.h"
#include "game/app/Bridge.h"
#include "game/app/DesignSpace.h"

class Coloring_View : public engine::Layer, public BrenvaultRewardListener, public DesignSpace {
public:
    static std::shared_ptr<engine::Scene> createScene();
    static std::shared_ptr<Coloring_View> create();
    ~Coloring_View() override;
    bool init() override;
    void onExit() override;

    // Builds the painting view for `page`.
    void Show_Method();

    void Yes_touchEvent(engine::Node* sender, engine::Button::TouchEventType type);
    void No_touchEvent(engine::Node* sender, engine::Button::TouchEventType type);

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override;

    // One-shot timer: the tray arrows answer again.
    void manage_touch(float dt);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    static constexpr int kPages = 9;
    static constexpr int kBrushes = 10;  // 1..8 in the tray, 9 and 10 parked
    static constexpr int kEraser = 0;    // paint_colour index of the white paint
    static constexpr float kPointSize = 15;
    // Page centre on the painting view, design points.
    static constexpr float kPageX = 473.999115f, kPageY = 510.000031f;
    static constexpr float kTrayY = 55.000225f, kTrayOutY = -200;
    static const std::array<engine::Color3B, kBrushes + 1>& brushColours();

    // --- page selection ---
    int page = 1;
    engine::Sprite* background = nullptr;
    engine::Layer* panel = nullptr;
    engine::Sprite* panel_dimmer = nullptr;
    engine::Sprite* panel_board = nullptr;
    engine::Sprite* close_mark = nullptr;
    std::array<engine::Sprite*, kPages + 1> pages{};   // 1..9
    std::array<engine::Sprite*, kPages + 1> badges{};  // 1..9, as handed to level_lock
    engine::Layer* popup = nullptr;
    engine::Button* popup_bg = nullptr;
    engine::Button* yes_button = nullptr;
    engine::Button* no_button = nullptr;
    int paint_sound = 0;

    // --- painting ---
    // One 0/1 flag per paint: index 0 the eraser's white, 1..8 the brushes; none set at start.
    std::array<int, 9> paint_colour{};
    int tray_page = 0;
    int arrow_busy = 0;
    engine::Sprite* page_picture = nullptr;
    engine::DrawNode* paint = nullptr;
    engine::Sprite* outline = nullptr;
    engine::Sprite* paint_area = nullptr;
    engine::Sprite* border = nullptr;
    engine::Sprite* frame = nullptr;
    engine::Sprite* tray = nullptr;
    engine::Sprite* left_arrow = nullptr;
    engine::Sprite* right_arrow = nullptr;
    std::array<engine::Sprite*, kBrushes + 1> brushes{};  // 1..10
    engine::Sprite* reset_button = nullptr;
    engine::Sprite* eraser_button = nullptr;
    engine::Sprite* back_button = nullptr;
    engine::Sprite* more_button = nullptr;

    // `sx`, `sy` and `winSize` are DesignSpace's; `avg`, their mean, scales evenly.
    float avg = 1;

private:
    engine::Vec2 touchPoint(engine::Touch* touch) const;
    bool panelShown() const;
    bool panelClosed() const;
    void pageBegan(engine::Vec2 p);
    void paintBegan(engine::Vec2 p);
    void close_panel();
    void open_popup();
    void close_popup();
    void hide_locks();
    void forget_locks();

    void select_paint(int which);
    void stop_pulses();
    void highlight(engine::Sprite* button);
    void slide_tray(float out_y, float in_y);
};
