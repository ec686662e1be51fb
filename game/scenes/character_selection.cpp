/*
 * Lets the player choose one of four puppies, of which 2 to 4 can be locked behind a rewarded
 * video. A tap stores the number in the global which_character; an open puppy bounces and leads to
 * the level screen, a locked one opens the popup. YES makes this scene the reward listener, and
 * onUserEarnedReward saves the unlock and hides the badges, after which the puppy has to be tapped
 * again. The badges are shared through the global table character_lock, so this scene must take
 * its entries out before it dies.
 */
#include "game/scenes/character_selection.h"

#include <string>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/events/Listen.h"
#include "engine/store/Store.h"
#include "game/app/GameState.h"
#include "game/scenes/HelloWorld.h"
#include "game/scenes/Level_Screen.h"
#include "game/scenes/WatchVideoPopup.h"

using namespace engine;

character_selection::~character_selection() {
    // A reward must never reach a scene that is gone.
    if (brenvaultRewardListener == this) Brenvault::removeBrenvaultRewardListener();
    // Covers a scene destroyed without onExit. After onExit the entries no longer match this
    // scene's badges, so nothing changes.
    forget_locks();
}

bool character_selection::init() {
    if (!Layer::init()) return false;
    readDesignSize();

    Brenvault::removeBrenvaultRewardListener();
    Brenvault::hideBannerAds();
    Brenvault::hideIconAd();
    Brenvault::hideRectangleBanner();

    background = placeSprite(this, "charactor-selection-screen-bg.png", 384, 512);

    const Vec2 card_at[5] = {{}, {173, 851}, {586, 851}, {173, 431}, {586, 431}};
    for (int n = 1; n <= 4; ++n) {
        Sprite* card = addChild(Sprite::create("charactor-bg.png"));
        card->setAnchorPoint({0.5f, 1});
        card->setPosition(card_at[n].x * sx, card_at[n].y * sy);
        // With the anchor on the top edge and a height of 0, growing to full scale unrolls the
        // card downwards.
        card->setScale(sx, 0);
        card->runAction(ScaleTo::create(0.5f, 1, 1));
        cards[n] = card;
    }

    for (int n = 1; n <= 4; ++n) {
        Sprite* puppy = addChild(Sprite::create("charactor-" + std::to_string(n) + ".png"));
        puppy->setAnchorPoint({0.5f, 1});
        puppy->setPosition(200000, 20000);
        puppy->setScale(sx, 0);
        // The 0.1 s delay makes each puppy trail its card: it is full size at 0.6 s, the card at
        // 0.5 s.
        puppy->runAction(Sequence::create(DelayTime::create(0.1f), ScaleTo::create(0.5f, 1, 1)));
        puppies[n] = puppy;
    }
    for (int n = 2; n <= 4; ++n) {
        Sprite* badge = puppies[n]->addChild(Sprite::create("Character_frame_video.png"));
        const Size s = puppies[n]->getContentSize();
        // As a child, the badge moves and scales with its puppy, so its position is the centre in
        // the puppy's own coordinates.
        badge->setPosition(s.width / 2, s.height / 2);
        badge->setScale(1);
        badges[n] = badge;
        // hide_locks and the tap test read this table; badges keeps a second copy so that
        // forget_locks can tell this scene's entries from another's.
        character_lock[n] = badge;
    }
    const Vec2 puppy_at[5] = {{}, {173, 770}, {586, 770}, {173, 350}, {586, 350}};
    for (int n = 1; n <= 4; ++n) puppies[n]->setPosition(puppy_at[n].x * sx, puppy_at[n].y * sy);

    home_button = placeSprite(this, "home.png", -65, 880);
    home_button->runAction(EaseBackOut::create(MoveTo::create(0.5f, {65 * sx, 880 * sy})));

    // Drawn above everything, the watch-video popup included.
    icon_frame = addChild(Sprite::create("Icon_Frame.png"), 1001);
    icon_frame->setPosition(200000, 200000);
    icon_frame->setScale(sx, sy);
    if (Brenvault::isIconADLoaded()) {
        icon_frame->setPosition(227 * sx, 923 * sy);
        Brenvault::showIconAd(227, 933, 100, 100);
    } else {
        Brenvault::hideIconAd();
    }

    video_button = addChild(Sprite::create("YoutubeButton.png"), 12);
    video_button->setPosition(483 * sx, 925 * sy);
    video_button->setScale(0);
    video_button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.6f), ScaleTo::create(0.5f, 0.5f))));

    more_button = placeSprite(this, "More.png", 660, 893, 1, 0.8f);

    // Has to follow the loop that fills the table, since hide_locks works on its entries. A saved
    // 1, or LockManage being off, opens all the puppies.
    if (Director::get().store().getInt("CharacterLockVideo", 0) == 1 || !LockManage) hide_locks();

    const WatchVideoPopup video = buildWatchVideoPopup(
        this, 1000, sx, sy, [this](Node* s, Button::TouchEventType t) { Yes_touchEvent(s, t); },
        [this](Node* s, Button::TouchEventType t) { No_touchEvent(s, t); });
    popup = video.layer;
    popup_bg = video.background;
    yes_button = video.yes;
    no_button = video.no;

    listenToTouches(this);

    listenToKeys(this);
    return true;
}

void character_selection::onExit() {
    forget_locks();
    Layer::onExit();
}

// The badges die with this scene; the table must not keep pointing at them. Entries another
// character selection has filled since are left alone.
void character_selection::forget_locks() {
    for (int n = 2; n <= 4; ++n)
        if (character_lock[n] == badges[n]) character_lock[n] = nullptr;
}

void character_selection::hide_locks() {
    for (int n = 2; n <= 4; ++n) {
        // An entry is null once forget_locks has run, for instance when a reward arrives after
        // onExit.
        if (!character_lock[n]) continue;
        character_lock[n]->setPosition(20000, 2000);
        // The tap test asks for visibility, so this is what unlocks the puppy.
        character_lock[n]->setVisible(false);
    }
}

bool character_selection::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
    if (video_button->getBoundingBox().containsPoint(p)) {
        Director::get().audio().play2d("Tap_Button.mp3", false, 1.0f);
        AdSponsor::showVideoSponsorAds();
        return true;
    }
    if (more_button->getBoundingBox().containsPoint(p)) {
        Director::get().audio().play2d("Button_Click.mp3", false, 1.0f);
        more_button->runAction(
            Sequence::create(ScaleTo::create(0.1f, 1.05f), ScaleTo::create(0.1f, 1.0f)));
        Brenvault::showMoreApps();
    }
    if (home_button->getBoundingBox().containsPoint(p)) {
        Director::get().audio().play2d("Button_Click.mp3", false, 1.0f);
        Director::get().replaceScene(HelloWorld::scene());
    }
    // Puppy 1 never gets a badge, so it needs no lock test.
    if (puppies[1]->getBoundingBox().containsPoint(p)) {
        which_character = 1;
        choose_puppy(1);
    }
    for (int n = 2; n <= 4; ++n) {
        if (!puppies[n]->getBoundingBox().containsPoint(p)) continue;
        which_character = n;
        // If puppy 3 still shows its badge, which_character is already 3 but the scene stays. The
        // next tap on a puppy sets the number anew before any move to the level screen.
        if (character_lock[n] && character_lock[n]->isVisible())
            open_popup();
        else
            choose_puppy(n);
    }
    return true;
}

void character_selection::choose_puppy(int n) {
    Director::get().audio().play2d("Button_Click.mp3", false, 1.0f);
    puppies[n]->runAction(
        Sequence::create(ScaleTo::create(0.2f, 1.05f), ScaleTo::create(0.2f, 1.0f)));
    // The bounce lasts 0.4 s, which leaves 0.1 s before the scene changes.
    scheduleOnce(&character_selection::goto_levelscreen, 0.5f);
}

void character_selection::onKeyReleased(KeyCode, Event*) {
    Director::get().replaceScene(HelloWorld::scene());
}

void character_selection::open_popup() {
    openWatchVideoPopup(popup);
}

void character_selection::close_popup() {
    closeWatchVideoPopup(popup);
}

void character_selection::Yes_touchEvent(Node*, Button::TouchEventType type) {
    // One press reports several event types; acting on BEGAN alone asks for the video once per
    // press.
    if (type != Button::TouchEventType::BEGAN) return;
    watchRewardedVideo(this, popup);
}

void character_selection::No_touchEvent(Node*, Button::TouchEventType type) {
    if (type != Button::TouchEventType::BEGAN) return;
    close_popup();
}

void character_selection::onUserEarnedReward() {
    // One video opens all three locked puppies. init reads the stored 1, so they stay open on
    // later visits.
    Director::get().store().setInt("CharacterLockVideo", 1);
    hide_locks();
    Brenvault::removeBrenvaultRewardListener();
}

void character_selection::goto_levelscreen(float) {
    // The listener is dropped before the scene is replaced, so a late reward is not sent to a
    // scene on its way out.
    Brenvault::removeBrenvaultRewardListener();
    Director::get().replaceScene(Level_Screen::createScene());
}
