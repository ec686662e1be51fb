/*
 * Builds the grooming screen and routes its input. Pieces for later stages are created up front
 * and parked far off screen or scaled to zero, so a stage starts by moving or scaling nodes that
 * already exist. Each touch is tested against the screen buttons, then passed to the bath handlers
 * and the tool handlers, which act only when their own state fields allow it. Two repeating timers
 * run beside the touches: one fills the progress bar, the other waits for three finished tools
 * before it brings in the next button.
 */
#include "game/activities/grooming/care_section.h"

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "engine/events/Listen.h"
#include "game/app/AppController.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "game/scenes/Loading_AD.h"

using namespace engine;

namespace {

constexpr int kLayerTag = 100;
// Higher than the z-orders given out in this class, which stop at 5, so the exit popup lies over
// the tools.
constexpr int kPopupZ = 100;
constexpr int kGroomingCode = 3;

void click() {
    Director::get().audio().play2d("Button_Click.mp3");
}

}  // namespace

// Design points, scaled through P when the bubbles are placed. The static local is built on the
// first call, so the returned reference stays valid. A list shorter than kBubbles would still
// compile and leave the last points default-built.
const std::array<Vec2, care_section::kBubbles>& care_section::bubbleTable() {
    static const std::array<Vec2, kBubbles> table{{
        {323.214844f, 725.531433f}, {426.954834f, 722.721802f}, {522.806274f, 659.829468f},
        {524.751343f, 547.012268f}, {430.953156f, 496.006744f}, {325.159973f, 494.926117f},
        {250.272690f, 566.895752f}, {232.334320f, 645.781372f}, {247.246933f, 460.130005f},
        {257.296753f, 363.306030f}, {285.176880f, 263.456299f}, {343.098358f, 198.618820f},
        {376.057404f, 245.517944f}, {462.939636f, 216.557190f}, {477.852264f, 292.417053f},
        {487.902069f, 389.241028f}, {497.843811f, 455.159149f}, {382.000854f, 402.208527f},
        {380.055725f, 326.348663f}, {330.130859f, 386.215271f},
    }};
    return table;
}

// Entry k is shared by clean and dirty nail k, whose pictures count from 1: entry 0 belongs to
// cline-nail1.png and dust-nail1.png.
const std::array<Vec2, 6>& care_section::nailTable() {
    static const std::array<Vec2, 6> table{{
        {306.140991f, 483.039246f},
        {380.055725f, 481.094147f},
        {441.975525f, 500.977631f},
        {527.777100f, 500.113129f},
        {586.671143f, 479.149017f},
        {662.531006f, 483.039246f},
    }};
    return table;
}

// Entry j is both the place of ear spot j and the origin of its burst. toolsBegan compares its
// count with a literal 5, so the table length and that number must change together.
const std::array<Vec2, 5>& care_section::earTable() {
    static const std::array<Vec2, 5> table{{
        {149.450394f, 770.485413f},
        {366.115662f, 518.051514f},
        {446.946381f, 231.469818f},
        {580.727722f, 761.624329f},
        {147.505280f, 306.249054f},
    }};
    return table;
}

// Takes a position in screen units, so callers scale design points through P first. The layer owns
// the sprite; the returned pointer only refers to it. Callers that want an even scale or a hidden
// sprite overwrite the scale afterwards.
Sprite* care_section::addSprite(const char* file, Vec2 at, int z) {
    auto* s = addChild(Sprite::create(file), z);
    s->setPosition(at);
    s->setScale(sx, sy);
    return s;
}

bool care_section::init() {
    if (!Layer::init()) return false;
    Brenvault::removeBrenvaultRewardListener();
    // Opens the chain of stages: bathBegan ignores the bowl until this is 1, and soap, shower and
    // towel each wait for the stage before them.
    bowl_state = 1;

    readDesignSize();
    // Must stand between reading the design size and building the layout, which uses sx, sy and
    // avg. With sx 1.0 and sy 1.2, avg is 1.1.
    avg = (sx + sy) / 2.0f;

    Brenvault::hideRectangleBanner();
    Brenvault::hideIconAd();
    AppController::keepBannerSqueezed(this);

    setTag(kLayerTag);
    buildLayout();

    schedule(&care_section::nextvisible_check, 0.5f);
    // An interval of 0 runs the callback every frame, so the bar follows the bubbles while they
    // grow.
    schedule(&care_section::progress_timer, 0.0f);

    listenToTouches(this);
    listenToKeys(this);
    return true;
}

void care_section::buildLayout() {
    if (Iphone5_Check == 1) {
        background = addChild(Sprite::create("care-screen-bg-ip-5.png"));
        background->setPosition(winSize.width / 2, winSize.height / 2 + 44);
    } else {
        background = addSprite("care-screen-bg.png", {winSize.width / 2, winSize.height / 2});
    }
    back_button = addSprite("back.png", P(49, 875));
    more_button = addSprite("More.png", {60 * sx, 600 * sy + 155});
    more_button->setScale(0.9f * avg);
    // onTouchBegan tests this button without asking for any state, so its place to the right is
    // what holds it back until nextvisible_check moves it to design x 700.
    next_button = addSprite("next.png", {725 * sx + 100, 875 * sy});
    next_button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 1.1f * avg), ScaleTo::create(0.3f, avg))));

    pet.build(this, 0, 0, 0, false);

    bowl = addSprite("charator-1-3-bowl.png", P(385, 608), 1);
    hint_hand = addSprite("tap.png", P(628, 550));
    hint_hand->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(0.2f, P(620, 550)), MoveTo::create(0.2f, P(628, 550)))));
    shower = addSprite("shower.png", P(384, 929));
    dust = addSprite("dust.png", P(412, 456));
    // Parked at a hundred times its later x: 41200 here, 412 once the shower is tapped. The y is
    // nearly the only part that stays on screen scale.
    water = addSprite("water.png", P(41200, 500));

    auto* drops = addChild(ParticleSystem::create("showerDropsSplash2.plist"), 5);
    drops->setPosition(P(38800, 864));
    drops->setScale(sx, sy);
    shower_drops = WeakHandle<ParticleSystem>(drops);

    for (int n = 0; n < kBubbles; ++n) {
        bubbles[n] = addSprite("shop_bubble.png", P(bubbleTable()[n].x, bubbleTable()[n].y));
        // Scale 0 hides a bubble but keeps its place, so the soap can still meet it and make it
        // grow.
        bubbles[n]->setScale(0);
    }
    soap = addSprite("soap.png", P(kStoreX, kStoreY));
    towel = addSprite("towel.png", P(kStoreX, kStoreY));

    buildPanel();
    buildCloseUps();

    progress_frame = addSprite("progress-bar-1.png", P(34000, 418));
    auto fill = ProgressTimer::create(Sprite::create("progress-bar-3.png"));
    fill->setType(ProgressTimer::Type::Bar);
    // Midpoint y 0 with a change rate of {0, 1} makes the bar grow in height only, upwards from
    // its bottom edge.
    fill->setMidpoint({1, 0});
    fill->setBarChangeRate({0, 1});
    fill->setPercentage(0);
    progress_fill = addChild(fill);
    progress_fill->setPosition(P(33000, 417));
    progress_fill->setScale(sx, sy);
}

void care_section::buildPanel() {
    // Builds one tool button and hands back its menu, item and star through the reference
    // parameters. The member pointer is wrapped in a lambda, so the same code serves all three
    // tools.
    auto makeButton = [this](const char* picture, void (care_section::*action)(Node*), float x,
                             Menu*& menu, MenuItemImage*& item, Sprite*& star) {
        auto button = MenuItemImage::create(
            picture, picture, [this, action](Node* sender) { (this->*action)(sender); });
        button->setScale(sx, sy);
        item = button.get();
        auto m = Menu::create(button);
        menu = addChild(m);
        // Starts below the screen edge. carescreen_start slides the menu up to +kMenuY and repeats
        // the same x, so the two lists of x values must agree or the button drifts sideways.
        menu->setPosition(P(x, -kMenuY));
        auto* s = item->addChild(Sprite::create("staronpanel.png"), 1);
        s->setPosition(0, 0);
        s->setScale(sx, sy);
        s->setVisible(false);
        star = s;
    };
    makeButton("brush-button.png", &care_section::brush_method, 193, brush_menu, brush_button,
               brush_star);
    makeButton("ear-strimmer-button.png", &care_section::earclener_method, 382, ear_menu,
               ear_button, ear_star);
    makeButton("nail-clinner-button.png", &care_section::nailclener_method, 568, nail_menu,
               nail_button, nail_star);
}

void care_section::buildCloseUps() {
    const std::string pet_no = std::to_string(which_character);

    // The mouth parts wait at ten times their working x, such as 4370 for 437, with y already
    // right; brush_method moves them in.
    open_mouth = addSprite(("charactor-" + pet_no + "-mouth.png").c_str(), P(4370, 390));
    teeth = addSprite("teeth.png", P(4370, 413));
    tooth_dirt[0] = addSprite("teeth-dust.png", P(4370, 413));
    tooth_dirt[1] = addSprite("teeth-dust-1.png", P(3620, 403));
    tooth_dirt[2] = addSprite("teeth-dust-2.png", P(5170, 405));
    brush = addSprite("brush.png", P(2120, 81));
    brush_probe = addSprite("tap.png", P(2120, 81));
    // The probes are invisible but still have a bounding box, which serves as the touching tip of
    // the tool.
    brush_probe->setVisible(false);
    spinning_star = addSprite("Star_c.png", P(2120, 81));

    reward_star = addSprite("star_particle.png", P(357, 467), 1);
    reward_star->setScale(0);

    auto* foam = addChild(ParticleSystem::create("shampooBubbles.plist"));
    foam->setPosition(P(38400, 512));
    foam->setScale(sx, sy);
    tooth_foam = WeakHandle<ParticleSystem>(foam);

    paw = addSprite(("charactor-" + pet_no + "-nail.png").c_str(), P(4790, 385), 1);
    for (int k = 0; k < 6; ++k) {
        const Vec2 at = P(nailTable()[k].x, nailTable()[k].y);
        clean_nails[k] = addSprite(("cline-nail" + std::to_string(k + 1) + ".png").c_str(), at, 1);
        clean_nails[k]->setScale(0);
    }
    // Added after the clean nails at the same points and z-order, so the dirty ones are drawn on
    // top and uncover the clean ones as they fade.
    for (int k = 0; k < 6; ++k) {
        const Vec2 at = P(nailTable()[k].x, nailTable()[k].y);
        dirty_nails[k] = addSprite(("dust-nail" + std::to_string(k + 1) + ".png").c_str(), at, 1);
        dirty_nails[k]->setScale(0);
    }
    clipper = addSprite("nail-clinner.png", P(3750, 55), 5);
    clipper_probe = addSprite("drop.png", P(3750, 55), 1);
    clipper_probe->setVisible(false);

    ear_bg = addSprite("ear-cline-bg.png", P(3840, 512));
    for (auto& spot : ear_spots) {
        spot = addSprite("ear-dust.png", {200000, 20000});
        spot->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.2f, 1.1f * avg), ScaleTo::create(0.2f, avg))));
    }
    bud = addSprite("move-image.png", P(38400, 51200));
    bud_probe = addSprite("tap.png", P(38400, 51200));
    bud_probe->setVisible(false);
}

// convertToGL flips the y axis to a bottom-left origin; the second step brings the point into this
// layer's space, where the children's bounding boxes are measured.
Vec2 care_section::touchPoint(Touch* touch) const {
    return convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
}

void care_section::openExitPopup() {
    if (open_check == 0) addChild(Exit_PopUp_Ad_View::create(), kPopupZ);
}

// The tests do not exclude each other, and the bath and tool handlers run after a button hit too.
// Returning true claims the touch, so its moves and its end are delivered here.
bool care_section::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    if (more_button->getBoundingBox().containsPoint(p)) {
        click();
        Brenvault::showMoreApps();
    }
    if (back_button->getBoundingBox().containsPoint(p)) {
        click();
        Which_View_Redirect = kGroomingCode;
        openExitPopup();
    }
    if (next_button->getBoundingBox().containsPoint(p)) {
        click();
        LevelNo += 1;
        Director::get().replaceScene(Loading_AD::createScene());
    }
    bathBegan(p);
    toolsBegan(p);
    return true;
}

void care_section::onTouchMoved(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    bathMoved(p);
    toolsMoved(p);
}

void care_section::onTouchEnded(Touch*, Event*) {
    bathEnded();
    toolsEnded();
}

void care_section::onKeyReleased(KeyCode, Event*) {
    openExitPopup();
    Which_View_Redirect = kGroomingCode;
}

// Runs one second after the towel has dried the puppy, and so the tools stay out of reach during
// the bath.
void care_section::carescreen_start(float) {
    Director::get().audio().play2d("dog_hi.mp3");
    const std::pair<Menu*, float> menus[] = {{brush_menu, 193}, {ear_menu, 382}, {nail_menu, 568}};
    for (auto [menu, x] : menus)
        menu->runAction(EaseBackOut::create(MoveTo::create(0.5f, P(x, kMenuY))));
}

void care_section::allbutton_desabled() {
    brush_button->setEnabled(false);
    ear_button->setEnabled(false);
    nail_button->setEnabled(false);
}

// Takes a float because it is scheduled as a timer callback, 0.1 s after a tool closes; its
// counterpart is called directly when a tool opens.
void care_section::allbutton_enabled(float) {
    brush_button->setEnabled(true);
    ear_button->setEnabled(true);
    nail_button->setEnabled(true);
}

void care_section::setToolPicture(MenuItemImage* item, const char* file) {
    item->setNormalImage(file);
    item->setSelectedImage(file);
}

// State 4 is set only by star_display, so the button waits until all three stars have landed.
// Later polls set the same position again, which changes nothing.
void care_section::nextvisible_check(float) {
    if (brush_state == 4 && nail_state == 4 && ear_state == 4)
        next_button->setPosition(P(700, 875));
}
