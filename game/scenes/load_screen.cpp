/*
 * Builds the loading screen and drives it through a chain of timers. init() places everything and
 * starts a one-second wait, progressbar_come slides the bar in, and progressbar_start begins two
 * repeating timers that share the count: progress_done raises it and AdLoad decides how fast.
 * Reaching 100 stops both timers and replaces the scene.
 */
#include "game/scenes/load_screen.h"

#include <string>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "engine/core/ProgressTimer.h"
#include "engine/core/Sprite.h"
#include "engine/events/Listen.h"
#include "engine/store/Store.h"
#include "game/app/AppController.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/scenes/HelloWorld.h"

using namespace engine;

bool load_screen::init() {
    if (!Layer::init()) return false;
    readDesignSize();

    Brenvault::removeBrenvaultRewardListener();

    AppController::keepBannerSqueezed(this);

    setTag(1000);

    background = placeSprite(this, "loding_screen_poitrate_bg.png", 384, 512);

    // The play and more buttons sit outside the visible area on purpose.
    play_button = placeSprite(this, "play_button.png", 384, -350);
    more_button = placeSprite(this, "more_game_button.png", 900, 60);
    // The frame and plate start left of the screen at x -384; progressbar_come moves them to x 384
    // at the same heights.
    bar_frame = placeSprite(this, "poitrat_loading_02.png", -384, 354);
    count_plate = placeSprite(this, "count_button.png", -384, 280);

    progress_bar = addChild(ProgressTimer::create(Sprite::create("poitrat_loading_01.png")));
    progress_bar->setType(ProgressTimer::Type::Bar);
    progress_bar->setMidpoint({0, 1});
    // A change rate of {1, 0} makes the bar grow in width only, from the left edge that midpoint x
    // 0 names.
    progress_bar->setBarChangeRate({1, 0});
    progress_bar->setPosition(384 * sx, 354 * sy);
    progress_bar->setScale(sx, sy);
    progress_bar->setPercentage(0);

    count_label = addChild(Label::createWithTTF("0", "Marker Felt.ttf", 30));
    count_label->setTextColor({0, 0, 0, 255});
    count_label->setPosition(384 * sx, 280 * sy);
    // Scale 0 keeps the number hidden until progressbar_come grows it.
    count_label->setScale(0);

    count = 0;

    scheduleOnce(&load_screen::progressbar_come, 1.0f);

    listenToTouches(this);
    return true;
}

void load_screen::progressbar_come(float) {
    bar_frame->runAction(EaseBackOut::create(MoveTo::create(1.0f, {384 * sx, 354 * sy})));
    count_plate->runAction(EaseBackOut::create(MoveTo::create(1.0f, {384 * sx, 280 * sy})));
    // The delay and growth take 0.8 s together, so the label is in place before progressbar_start
    // runs at 1.0 s.
    count_label->runAction(EaseBackOut::create(
        Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.5f, 1.0f))));
    scheduleOnce(&load_screen::progressbar_start, 1.0f);
}

void load_screen::progressbar_start(float) {
    // At this pace 100 steps take 60 s, unless AdLoad finds an interstitial first.
    schedule(&load_screen::progress_done, 0.6f);
    schedule(&load_screen::AdLoad, 1.0f);
}

void load_screen::AdLoad(float) {
    if (!Brenvault::isInterstitalADLoaded()) return;
    unschedule(&load_screen::AdLoad);
    // The old timer is removed before the faster one is set, and the count carries on. From 20,
    // the remaining 80 steps take about 4 s instead of 48.
    unschedule(&load_screen::progress_done);
    schedule(&load_screen::progress_done, 0.05f);
}

void load_screen::progress_done(float) {
    count += 1;
    progress_bar->setPercentage(static_cast<float>(count));
    count_label->setScale((sx + sy) / 2);
    count_label->setString(std::to_string(count));
    if (count < 100) return;

    // AdLoad is still polling here if no interstitial ever became ready, so both timers are
    // stopped before the scene changes.
    unschedule(&load_screen::AdLoad);
    unschedule(&load_screen::progress_done);

    Store& store = Director::get().store();
    // The first completed load only stores the flag; later ones find it and set RateUsManage.
    if (store.getBool("FirstTimeRateUs", false))
        RateUsManage = true;
    else
        store.setBool("FirstTimeRateUs", true);

    Director::get().replaceScene(HelloWorld::scene());
}

bool load_screen::onTouchBegan(Touch* touch, Event*) {
    // The touch goes from view to GL to this layer's space, the space in which the children's
    // bounding boxes are measured.
    const Vec2 p = convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
    if (play_button->getBoundingBox().containsPoint(p)) {
        Director::get().audio().play2d("button 2.mp3", false, 1.0f);
        Brenvault::ShowOverlayAD();
        Director::get().replaceScene(HelloWorld::scene());
    }
    if (more_button->getBoundingBox().containsPoint(p)) Brenvault::showMoreApps();
    return true;
}
