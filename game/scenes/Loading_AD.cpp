/*
 * Fills a progress bar and then opens the activity numbered by the global LevelNo. init asks for
 * an interstitial, builds the bar and waits two seconds; progressbar_fill_start then starts a
 * repeating tick that runs progress_done. The percentage held by progress_bar is the record of
 * progress: the tick reads it back to decide when to ask for a rating, when to go on filling and
 * when to leave.
 */
#include "game/scenes/Loading_AD.h"

#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "engine/core/ProgressTimer.h"
#include "engine/core/Sprite.h"
#include "engine/events/Listen.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/app/Routing.h"

using namespace engine;

bool Loading_AD::init() {
    if (!Layer::init()) return false;
    readDesignSize();

    Brenvault::removeBrenvaultRewardListener();
    Brenvault::hideIconAd();
    Brenvault::hideBannerAds();
    Brenvault::showInterstitialAds();

    rating_asked = false;

    background = placeSprite(this, "loading_bg.png", 384, 512);

    bar_plate = addChild(Sprite::create("loading_progress_back.png"));
    // The plate waits 1 s beyond the left edge and has slid in by 1.5 s, so it is in place when
    // the fill starts at 2 s.
    bar_plate->setPosition(-384, 170.366409f * sy + 60);
    bar_plate->setScale(sx, sy);
    bar_plate->runAction(Sequence::create(
        DelayTime::create(1.0f),
        EaseElasticInOut::create(MoveTo::create(0.5f, {385.199188f * sx, 170.366409f * sy + 140}),
                                 0.3f)));

    progress_bar = addChild(ProgressTimer::create(Sprite::create("loading_progress_front.png")));
    progress_bar->setType(ProgressTimer::Type::Bar);
    // A change rate of {1, 0} varies the width only, and midpoint x = 0 fixes the left edge, so
    // the bar grows to the right.
    progress_bar->setMidpoint({0, 1});
    progress_bar->setBarChangeRate({1, 0});
    // This is the point where the plate's slide ends. Added after the plate, the bar draws over
    // it.
    progress_bar->setPosition(385.199188f * sx, 170.366409f * sy + 140);
    progress_bar->setScale(sx, sy);
    progress_bar->setPercentage(0);

    more_button = placeSprite(this, "load_more.png", 100, 64.000214f);

    percent_label = addChild(Label::createWithTTF("0%", "Marker Felt.ttf", 40));
    percent_label->setTextColor({255, 255, 255, 255});
    percent_label->setPosition(573.599121f * sx, 311.887451f * sy + 60);
    // Both labels stay hidden until the first tick, so no text shows while the plate arrives.
    percent_label->setVisible(false);

    loading_label = addChild(Label::createWithTTF("Loading....", "Marker Felt.ttf", 45));
    loading_label->setTextColor({255, 255, 255, 255});
    loading_label->setPosition(573.599121f * sx - 200, 311.887451f * sy + 60);
    loading_label->setVisible(false);

    icon_frame = addChild(Sprite::create("Icon_Frame.png"), 1);
    icon_frame->setPosition(200000, 200000);
    icon_frame->setScale(sx, sy);
    if (Brenvault::isIconADLoaded()) {
        icon_frame->setPosition(650 * sx, 90 * sy);
        Brenvault::showIconAd(650, 101, 100, 100);
    } else {
        Brenvault::hideIconAd();
    }

    video_button = addChild(Sprite::create("YoutubeButton.png"), 12);
    video_button->setPosition(384 * sx, 71 * sy);
    video_button->setScale(0);
    video_button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.6f), ScaleTo::create(0.5f, 0.5f))));

    scheduleOnce(&Loading_AD::progressbar_fill_start, 2.0f);

    listenToTouches(this);
    return true;
}

bool Loading_AD::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
    if (more_button->getBoundingBox().containsPoint(p)) Brenvault::showMoreApps();
    if (video_button->getBoundingBox().containsPoint(p)) AdSponsor::showVideoSponsorAds();
    return true;
}

void Loading_AD::progressbar_fill_start(float) {
    schedule(&Loading_AD::progress_done, 0.1f);
}

void Loading_AD::progress_done(float) {
    const float p = progress_bar->getPercentage();
    // Ticks that read 52 or more pass the first test, so rating_asked limits the question to once
    // per visit.
    if (p > 50 && RateUsManage && !rating_asked) {
        rating_asked = true;
        AdSponsor::RateGame();
    }
    // Fifty ticks of 0.1 s take the bar from 0 to 100 in steps of 2. The next tick reads 100,
    // skips this block and leaves the screen.
    if (p < 100) {
        percent_label->setVisible(true);
        loading_label->setVisible(true);
        progress_bar->setPercentage(p + 2);
        // "%%" is the defined way to print the one percent sign.
        char text[16];
        std::snprintf(text, sizeof text, "%3.0f%%",
                      static_cast<double>(progress_bar->getPercentage()));
        percent_label->setString(text);
        return;
    }
    percent_label->setVisible(false);
    loading_label->setVisible(false);
    // The tick is stopped before the activity opens, so that a further one cannot open it again.
    unschedule(&Loading_AD::progress_done);
    Brenvault::hideRectangleBanner();
    Brenvault::showBannerAdsTop();
    openActivity(LevelNo);
}
