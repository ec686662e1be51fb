/*
 * Builds the title screen, lets its pieces glide in and leads on to character selection. init
 * hides the ads, places the sprites and starts their actions, and registers for touches last, when
 * the sprites the handler tests exist. A tap is matched against bounding boxes, and Play schedules
 * the scene change instead of making it at once, so that its bounce can be seen.
 */
#include "game/scenes/HelloWorld.h"

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/events/Listen.h"
#include "game/app/Bridge.h"
#include "game/scenes/character_selection.h"

using namespace engine;

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    readDesignSize();

    Brenvault::hideRectangleBanner();
    Brenvault::removeBrenvaultRewardListener();
    Brenvault::hideBannerAds();
    Brenvault::hideIconAd();

    background = placeSprite(this, "main_BG.png", 384, 512);
    puppy = placeSprite(this, "main_Character.png", -159, 244);
    // The puppy starts beyond the left edge at x = -159 and slides to 159. Action targets are
    // multiplied by sx and sy here, while placeSprite is handed plain design numbers.
    puppy->runAction(MoveTo::create(0.3f, {159 * sx, 244 * sy}));

    title = placeSprite(this, "Tittle_01.png", 385, 1200);
    // The title drops in from y = 1200, above the 1024 high design. The steps run one after
    // another for 0.5 + 0.5 + 5 * 0.2 = 2 s, and it comes to rest upright at scale 1.2.
    title->runAction(Sequence::create(MoveTo::create(0.5f, {385 * sx, 758 * sy}),
                                      JumpTo::create(0.5f, {385 * sx, 758 * sy}, 20, 2),
                                      ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.2f),
                                      RotateTo::create(0.2f, -10), RotateTo::create(0.2f, 10),
                                      RotateTo::create(0.2f, 0)));

    icon_frame = addChild(Sprite::create("Icon_Frame.png"));
    // Parked far outside the view, so the empty frame shows only when an icon ad is ready to fill
    // it.
    icon_frame->setPosition(200000, 200000);
    icon_frame->setScale(sx, sy);
    if (Brenvault::isIconADLoaded()) {
        icon_frame->setPosition(624 * sx, 408 * sy);
        Brenvault::showIconAd(624, 418, 100, 100);
    } else {
        Brenvault::hideIconAd();
    }

    play_button = placeSprite(this, "Play.png", 1000, 235);
    play_button->runAction(
        Sequence::create(EaseBackOut::create(MoveTo::create(0.5f, {635 * sx, 235 * sy})),
                         ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f)));

    more_button = placeSprite(this, "More.png", 1000, 137);
    more_button->runAction(
        Sequence::create(EaseBackOut::create(MoveTo::create(0.5f, {635 * sx, 90 * sy})),
                         ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f)));

    video_button = addChild(Sprite::create("YoutubeButton.png"), 12);
    video_button->setPosition(657 * sx, 946 * sy);
    video_button->setScale(0);
    Sprite* pulsing = video_button;
    // The first half second grows the button from 0 to 0.6; after that it swings between 0.5 and
    // 0.6.
    video_button->runAction(CallFunc::create([pulsing] {
        pulsing->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.5f, 0.6f), ScaleTo::create(0.5f, 0.5f))));
    }));

    scheduleOnce(&HelloWorld::animation_apply, 1.0f);

    listenToTouches(this);

    listenToKeys(this);
    return true;
}

bool HelloWorld::onTouchBegan(Touch* touch, Event*) {
    // The sprites' bounding boxes are in this layer's space, so the touch goes from view to GL to
    // node coordinates before the tests.
    const Vec2 p = convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
    if (play_button->getBoundingBox().containsPoint(p)) {
        Director::get().audio().play2d("Button_Click.mp3", false, 1.0f);
        play_button->runAction(
            Sequence::create(ScaleTo::create(0.1f, 1.08f), ScaleTo::create(0.1f, 1.0f)));
        // The bounce takes 0.2 s, so it has ended when the scene is replaced at 0.5 s.
        scheduleOnce(&HelloWorld::levelsceen_move, 0.5f);
    }
    if (title->getBoundingBox().containsPoint(p))
        title->runAction(
            Sequence::create(ScaleTo::create(0.1f, 1.05f), ScaleTo::create(0.1f, 1.0f)));
    if (more_button->getBoundingBox().containsPoint(p)) {
        Director::get().audio().play2d("Button_Click.mp3", false, 1.0f);
        more_button->runAction(
            Sequence::create(ScaleTo::create(0.1f, 1.05f), ScaleTo::create(0.1f, 1.0f)));
        Brenvault::showMoreApps();
    }
    if (video_button->getBoundingBox().containsPoint(p)) {
        Director::get().audio().play2d("Button_Click.mp3", false, 1.0f);
        AdSponsor::showVideoSponsorAds();
    }
    return true;
}

void HelloWorld::onKeyReleased(KeyCode, Event*) {
    Director::get().end();
}

void HelloWorld::animation_apply(float) {
    Director::get().audio().play2d("dog_a.mp3", false, 1.0f);
    puppy->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1.0f, 1.02f), ScaleTo::create(1.0f, 1.0f))));
}

void HelloWorld::levelsceen_move(float) {
    Director::get().replaceScene(character_selection::scene());
}
