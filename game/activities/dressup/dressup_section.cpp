/*
 * Dresses a puppy: each press on one of five category buttons puts that category's next picture on
 * the pet. init() resets the counters, reads the screen scale, builds the sprites and the category
 * table, and registers the touch and key listeners last, because the handlers use those sprites
 * without null checks. onTouchBegan() sends a hit on a category button to categoryPress(), which
 * works only from the table row, so the five categories share one path. The other buttons open the
 * exit popup, show more apps or load the next scene.
 */
#include "game/activities/dressup/dressup_section.h"

#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/events/Listen.h"
#include "game/app/AppController.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "game/scenes/Loading_AD.h"

using namespace engine;

namespace {

void play(const char* file) {
    Director::get().audio().play2d(file);
}

std::string formatted(const char* pattern, int n) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

}  // namespace

std::shared_ptr<Scene> dressup_section::scene() {
    return sceneWith<dressup_section>();
}

std::shared_ptr<dressup_section> dressup_section::create() {
    return createLayer<dressup_section>();
}

std::string dressup_section::itemPicture(const Category& c, int n) {
    return formatted(c.pattern, n);
}

std::string dressup_section::petPicture(const char* pattern) const {
    return formatted(pattern, which_character);
}

Sprite* dressup_section::addSprite(const std::string& file, Vec2 at, int z) {
    auto* s = addChild(Sprite::create(file), z);
    s->setPosition(at);
    s->setScale(sx, sy);
    return s;
}

bool dressup_section::init() {
    if (!Layer::init()) return false;
    Brenvault::removeBrenvaultRewardListener();
    cloth_count = belt_count = goggle_count = hat_count = toy_count = 0;
    play("dog_hi.mp3");

    readDesignSize();
    avg = (sx + sy) / 2.0f;

    Brenvault::hideRectangleBanner();
    Brenvault::hideIconAd();
    AppController::keepBannerSqueezed(this);

    setTag(kLayerTag);
    buildLayout();

    listenToTouches(this);
    listenToKeys(this);
    return true;
}

void dressup_section::buildLayout() {
    if (Iphone5_Check == 1) {
        background = addChild(Sprite::create("play-area-selection-screen-bg-ip-5.png"));
        background->setPosition(winSize.width / 2, winSize.height / 2 + 44);
    } else {
        background = addSprite("dressup-screen-bg.png", P(384, 512));
    }
    next_button = addSprite("next.png", P(700, 875));
    back_button = addSprite("back.png", P(49, 875));
    // The 155 is added after scaling, so it stays the same on each screen: with sy = 0.5 the
    // button stands at y = 600 * 0.5 + 155 = 455.
    more_button = addSprite("More.png", {70 * sx, 600 * sy + 155});
    more_button->setScale(avg);

    body = addSprite(petPicture("dressup_charactor-%d.png"), P(313, 248));
    head = addSprite(petPicture("charactor-%d-head.png"), P(397, 462), 1);
    mouth = addSprite(petPicture("charactor-%d-mouth-exp-3.png"), P(400, 337), 1);
    nose = addSprite(petPicture("character-%d-nose.png"), P(397, 401), 1);
    eye = addSprite(petPicture("charactor-%d-eye-exp-1.png"), P(396, 447), 1);
    left_eye_shine = addSprite(petPicture("charactor-%d-left-eye-lance.png"), P(333, 436), 1);
    right_eye_shine = addSprite(petPicture("charactor-%d-right-eye-lance.png"), P(461, 436), 1);
    left_ear = addSprite(petPicture("charactor-%d-left-ear.png"), P(265, 547), 1);
    right_ear = addSprite(petPicture("charactor-%d-right-ear.png"), P(533, 510), 1);
    left_brow = addSprite(petPicture("charactor-%d-left-eye-bro.png"), P(325, 504), 1);
    right_brow = addSprite(petPicture("charactor-%d-right-eye-bro.png"), P(470, 502), 1);

    cloth_button = addSprite("cloth-button.png", P(689, 731));
    belt_button = addSprite("belt-button.png", P(689, 596));
    goggle_button = addSprite("goggle-button.png", P(689, 457));
    hat_button = addSprite("hat-button.png", P(689, 309));
    toy_button = addSprite("toy-button.png", P(689, 169));

    // Each item waits off-screen with the picture that fixes its rectangle for every later one.
    cloth_item = addSprite("cloth-1.png", P(3460, 232));
    belt_item = addSprite("belt-6.png", P(3960, 314));
    hat_item = addSprite("hat-5.png", P(3970, 608), 1);
    goggle_item = addSprite("goggle-1.png", P(3950, 439), 1);
    toy_item = addSprite("toy-4.png", P(5560, 196));

    // Each row ties a picture pattern, variant count, design position and sparkle size to pointers
    // to this layer's own counter and sprites, so the table can be filled only once the buttons
    // and items exist. Goggles have 7 pictures, the other categories 8; the count must match the
    // numbered pictures.
    categories[clothes] = {"cloth-%d.png", 8,         346, 232, 1.2f, &cloth_count,
                           cloth_button,   cloth_item};
    categories[hats] = {"hat-%d.png", 8, 397, 534, 1, &hat_count, hat_button, hat_item};
    categories[goggles] = {"goggle-%d.png", 7,          395, 439, 1, &goggle_count,
                           goggle_button,   goggle_item};
    categories[belts] = {"belt-%d.png", 8, 374, 301, 1, &belt_count, belt_button, belt_item};
    categories[toys] = {"toy-%d.png", 8, 556, 196, 1, &toy_count, toy_button, toy_item};
}

Vec2 dressup_section::touchPoint(Touch* touch) const {
    return convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
}

// Tests every button on each touch and does not stop at the first hit, so overlapping boxes would
// each react.
bool dressup_section::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    if (more_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        // 0.5 * (sx + sy) is avg, the button's resting scale, and 0.525 * (sx + sy) is 5% more: at
        // avg = 1 it grows to 1.05 and returns to 1.
        more_button->runAction(Sequence::create(ScaleTo::create(0.1f, 0.525f * (sx + sy)),
                                                ScaleTo::create(0.1f, 0.5f * (sx + sy))));
        Brenvault::showMoreApps();
    }
    for (Category& c : categories) {
        if (c.button->getBoundingBox().containsPoint(p)) categoryPress(c);
    }
    if (back_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        Exit_PopUp_Ad_View::open_over(this, kExitCode);
    }
    if (next_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        LevelNo += 1;
        Director::get().replaceScene(Loading_AD::createScene());
    }
    return true;
}

// The key code is ignored, so any released key opens the exit popup.
void dressup_section::onKeyReleased(KeyCode, Event*) {
    Exit_PopUp_Ad_View::open_over(this, kExitCode);
}

void dressup_section::categoryPress(Category& c) {
    int& counter = *c.counter;
    counter += 1;
    play("star.wav");
    c.item->setPosition(P(c.x, c.y));
    // The sprite keeps the rectangle of its first picture; every variant is drawn at that size.
    c.item->setTexture(itemPicture(c, counter));
    // The burst takes the raw design point, while the item's position goes through P(). A null
    // result only skips the sparkle's settings.
    if (ParticleSystem* sparkle = bursts.add(this, "attrection_star.plist", {c.x, c.y}, 5)) {
        sparkle->setScale(sx * c.burst, sy * c.burst);
        sparkle->setDuration(0.5f);
    }
    // Wraps after the last picture has been shown: the goggles' seventh press shows goggle-7.png
    // and leaves 0, so the eighth shows goggle-1.png. A stored 0 therefore means either no press
    // yet or the last variant on show.
    if (counter >= c.variants) counter = 0;
}
