/*
 * Lets the player pick a picture to paint and keeps track of which pages are locked. init builds
 * the page panel, the lock badges and the video popup; the panel's scale then acts as the mode
 * switch, sending a touch to pageBegan at 1 and to paintBegan at 0. An open page closes the panel
 * and calls Show_Method on the same layer, while a locked one opens the popup. WhichLock carries
 * the pressed page to onUserEarnedReward, which stores the unlock and hides the badge. The badge
 * pointers also sit in a table outside this class, so they are withdrawn when the scene goes.
 */
#include "game/activities/coloring/Coloring_View.h"

#include <cstdio>
#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/events/Listen.h"
#include "engine/store/Store.h"
#include "game/app/AppController.h"
#include "game/app/GameState.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "game/scenes/WatchVideoPopup.h"

using namespace engine;

namespace {

constexpr int kLayerTag = 300;
constexpr int kPanelZ = 4;
constexpr int kPopupZ = 1000;
constexpr int kColoringCode = 9;
constexpr int kFirstLockedPage = 4;

// Page centres in design points, scaled by sx and sy in init. Entry 0 is a filler, so a page
// number is the index.
const Vec2 kPageAt[Coloring_View::kPages + 1] = {
    {},
    {167.999298f, 706.999939f},
    {373.999146f, 714.999939f},
    {594.999023f, 714.999939f},
    {168.999268f, 443.000061f},
    {373.999146f, 443.000061f},
    {594.999023f, 443.000061f},
    {163.999298f, 185.000183f},
    {373.999146f, 185.000183f},
    {594.999023f, 185.000183f},
};

}  // namespace

std::shared_ptr<Scene> Coloring_View::createScene() {
    return sceneWith<Coloring_View>();
}

std::shared_ptr<Coloring_View> Coloring_View::create() {
    return createLayer<Coloring_View>();
}

Coloring_View::~Coloring_View() {
    // A reward must never reach a scene that is gone.
    if (brenvaultRewardListener == this) Brenvault::removeBrenvaultRewardListener();
    forget_locks();
}

bool Coloring_View::init() {
    if (!Layer::init()) return false;
    readDesignSize();
    avg = (sx + sy) / 2.0f;

    Brenvault::removeBrenvaultRewardListener();
    Brenvault::hideIconAd();
    AppController::keepBannerSqueezed(this);

    setTag(kLayerTag);

    background = placeSprite(this, "level_bg.png", 384, 512);
    panel = addChild(Layer::create(), kPanelZ);
    panel->setPosition(0, 0);
    panel_dimmer = placeSprite(panel, "trans-bg.png", 384, 512);
    panel_board = placeSprite(panel, "select_level_popup_penal.png", 384, 512);
    // Never in view; kept far out as a float, never as an integer.
    close_mark = placeSprite(panel, "clouse.png", 7190000000000.999f, 877.999817f);
    for (int n = 1; n <= kPages; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "coloring_frame_%d.png", n);
        pages[n] = panel->addChild(Sprite::create(name));
        pages[n]->setPosition(20000, 20000);
        pages[n]->setScale(sx, sy);
    }
    for (int n = 1; n <= kPages; ++n) pages[n]->setPosition(kPageAt[n].x * sx, kPageAt[n].y * sy);
    for (int n = 1; n <= kPages; ++n) {
        badges[n] = panel->addChild(Sprite::create("level_add.png"));
        badges[n]->setScale(sx, sy);
        // Pages 1 to 3 get a badge too, parked out of view, so the lock table has an entry for
        // each page.
        if (n < kFirstLockedPage)
            badges[n]->setPosition(20000, 20000);
        else
            badges[n]->setPosition(pages[n]->getPosition());
        setLevelLock(n, badges[n]);
    }

    // A stored 1 means the page was unlocked earlier; a missing key reads as 0 and leaves the
    // badge showing.
    Store& store = Director::get().store();
    for (int n = 1; n <= kPages; ++n)
        if (store.getInt(colorKeyName(n), 0) == 1) badges[n]->setVisible(false);
    if (!LockManage) hide_locks();

    // The brush sound runs paused; a stroke on the page resumes it.
    paint_sound = Director::get().audio().play2d("paint_sound.mp3", true, 1.0f, this);
    Director::get().audio().pause(paint_sound);

    page = 1;

    listenToKeys(this);

    const WatchVideoPopup video = buildWatchVideoPopup(
        this, kPopupZ, sx, sy, [this](Node* s, Button::TouchEventType t) { Yes_touchEvent(s, t); },
        [this](Node* s, Button::TouchEventType t) { No_touchEvent(s, t); });
    popup = video.layer;
    popup_bg = video.background;
    yes_button = video.yes;
    no_button = video.no;

    listenToTouches(this);
    return true;
}

void Coloring_View::onExit() {
    forget_locks();
    Layer::onExit();
}

// The badges die with this scene; the table must not keep pointing at them. Entries another
// coloring scene has filled since are left alone.
void Coloring_View::forget_locks() {
    // Pointers are compared but never followed, so this works from the destructor too, and a
    // second call after onExit changes nothing.
    for (int n = 1; n <= kPages; ++n)
        if (levelLockAt(n) == badges[n]) setLevelLock(n, nullptr);
}

void Coloring_View::hide_locks() {
    for (int n = 1; n <= kPages; ++n) {
        Node* badge = levelLockAt(n);
        if (!badge) continue;
        badge->setVisible(false);
        badge->setPosition(20000, 2000);
    }
}

Vec2 Coloring_View::touchPoint(Touch* touch) const {
    return convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
}

// Exact comparison works because close_panel sets the scale to exactly 0 in one step.
bool Coloring_View::panelShown() const {
    return panel->getScaleX() == 1 && panel->getScaleY() == 1;
}

bool Coloring_View::panelClosed() const {
    return panel->getScaleX() == 0 && panel->getScaleY() == 0;
}

bool Coloring_View::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    if (panelShown())
        pageBegan(p);
    else if (panelClosed())
        paintBegan(p);
    return true;
}

// The page boxes are in the panel's space and p is in the layer's; the two agree because the panel
// stands at 0, 0 with scale 1 when this runs. Opacity serves as a flag: 255 means not opened yet,
// and opening a page sets 254, which looks almost the same but stops the page from answering
// again.
void Coloring_View::pageBegan(Vec2 p) {
    for (int n = 1; n <= kPages; ++n) {
        if (!pages[n]->getBoundingBox().containsPoint(p) || pages[n]->getOpacity() != 255) continue;
        Director::get().audio().play2d("Button_Click.mp3");
        page = n;
        WhichLock = n;
        if (n < kFirstLockedPage) {
            Brenvault::removeBrenvaultRewardListener();
            pages[n]->setOpacity(254);
            close_panel();
            Show_Method();
            continue;
        }
        // A hidden or missing badge counts as unlocked, whether the store, a reward or LockManage
        // hid it.
        Node* badge = levelLockAt(n);
        if (badge && badge->isVisible()) {
            open_popup();
            continue;
        }
        pages[n]->setOpacity(254);
        // The count is read before it is raised: at 0 the listener stays, from 1 on it is removed.
        if (fullAdManageAt(n) >= 1) Brenvault::removeBrenvaultRewardListener();
        incrementFullAdManage(n);
        close_panel();
        Show_Method();
    }
}

void Coloring_View::close_panel() {
    panel->setPosition(20000, 2000);
    panel->setScale(0);
}

void Coloring_View::open_popup() {
    openWatchVideoPopup(popup);
}

void Coloring_View::close_popup() {
    closeWatchVideoPopup(popup);
}

void Coloring_View::Yes_touchEvent(Node*, Button::TouchEventType type) {
    // Acting only on BEGAN makes one press count once; later phases of the same touch are ignored.
    if (type != Button::TouchEventType::BEGAN) return;
    watchRewardedVideo(this, popup);
}

void Coloring_View::No_touchEvent(Node*, Button::TouchEventType type) {
    if (type != Button::TouchEventType::BEGAN) return;
    close_popup();
}

// The reward only unlocks; the player has to press the page again to open it.
void Coloring_View::onUserEarnedReward() {
    // Only a real page is unlocked; a stray number stores nothing.
    const std::string key = colorKeyName(WhichLock);
    if (WhichLock > 0 && !key.empty()) {
        Director::get().store().setInt(key, 1);
        if (Node* badge = levelLockAt(WhichLock)) badge->setVisible(false);
    }
    Brenvault::removeBrenvaultRewardListener();
}

void Coloring_View::onKeyReleased(KeyCode, Event*) {
    Exit_PopUp_Ad_View::open_over(this, kColoringCode);
}
