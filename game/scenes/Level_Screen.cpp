/*
 * Shows seven activity frames and opens the one tapped. init places them at indexes 1 to 7 and
 * sets them swaying. A tap stores the index in chosen, clears the other choices away and plays the
 * choosing animation; go_caresection then copies chosen to the global LevelNo and opens that
 * activity. The back button and a released key both return to character selection.
 */
#include "game/scenes/Level_Screen.h"

#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/events/Listen.h"
#include "engine/particles/ParticleSystem.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/app/Routing.h"
#include "game/scenes/character_selection.h"

using namespace engine;

bool Level_Screen::init() {
    if (!Layer::init()) return false;
    readDesignSize();

    Brenvault::removeBrenvaultRewardListener();
    Brenvault::hideRectangleBanner();
    Brenvault::hideIconAd();
    Brenvault::hideBannerAds();

    background = placeSprite(this, "level_bg.png", 384, 512);
    back_button = placeSprite(this, "back.png", 100, 964);
    more_button = placeSprite(this, "More.png", 682.999023f, 964, 0, 0.7f);
    more_button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.7f), ScaleTo::create(0.5f, 0.8f))));

    icon_frame = addChild(Sprite::create("Icon_Frame.png"));
    icon_frame->setPosition(2000, 2000);
    icon_frame->setScale(sx, sy);
    if (Brenvault::isIconADLoaded()) {
        icon_frame->setPosition(98 * sx, 462 * sy);
        Brenvault::showIconAd(98, 472, 100, 100);
    } else {
        Brenvault::hideIconAd();
    }

    // Slot 0 stays empty so that an index is the activity number itself, as in frames. The number
    // also picks the image: 3 is level_frame_3.png, at about (642, 897).
    const Vec2 frame_at[8] = {{},
                              {126.999298f, 893.999878f},
                              {381.999176f, 896.999878f},
                              {641.999023f, 896.999878f},
                              {124.999336f, 337.000092f},
                              {377.999176f, 317.000122f},
                              {638.999023f, 308.000122f},
                              {372.999176f, 567.999939f}};
    for (int i = 1; i <= 7; ++i) {
        Sprite* frame = addChild(Sprite::create("level_frame_" + std::to_string(i) + ".png"));
        frame->setPosition(2000, 2000);
        frame->setScale(sx, sy);
        // Anchored at the middle of its top edge, the frame swings like a hung picture, and its
        // position is the place of that edge.
        frame->setAnchorPoint({0.5f, 1});
        frames[i] = frame;
    }
    for (int i = 1; i <= 7; ++i) {
        frames[i]->setPosition(frame_at[i].x * sx, frame_at[i].y * sy);
        frames[i]->runAction(RepeatForever::create(
            Sequence::create(RotateTo::create(1.0f, -5), RotateTo::create(1.0f, 5))));
    }

    video_button = addChild(Sprite::create("YoutubeButton.png"), 12);
    video_button->setPosition(673 * sx, 476 * sy);
    video_button->setScale(0);
    video_button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.6f), ScaleTo::create(0.5f, 0.5f))));

    listenToKeys(this);

    listenToTouches(this);
    return true;
}

bool Level_Screen::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
    if (video_button->getBoundingBox().containsPoint(p)) {
        Director::get().audio().play2d("Button_Click.mp3", false, 1.0f);
        AdSponsor::showVideoSponsorAds();
        // Returning here keeps a tap on the video button from also choosing a frame that its box
        // overlaps.
        return true;
    }
    if (back_button->getBoundingBox().containsPoint(p)) {
        Director::get().audio().play2d("Button_Click.mp3", false, 1.0f);
        Director::get().replaceScene(character_selection::scene());
    }
    if (more_button->getBoundingBox().containsPoint(p)) {
        Director::get().audio().play2d("Button_Click.mp3", false, 1.0f);
        Brenvault::showMoreApps();
    }
    for (int i = 1; i <= 7; ++i) {
        Sprite* frame = frames[i];
        if (!frame->getBoundingBox().containsPoint(p)) continue;
        Director::get().audio().play2d("Button_Click.mp3", false, 1.0f);
        chosen = i;

        // The endless sway would go on turning the frame while it moves to the centre, so it has
        // to stop first.
        frame->stopAllActions();
        frame->runAction(
            Sequence::create(MoveTo::create(0.2f, {391.999176f * sx, 655.999939f * sy}),
                             ScaleTo::create(0.5f, 1.5f), ScaleTo::create(0.5f, 1.0f)));

        // Out of the view, these sprites can no longer be hit by the tests above, so no other
        // frame can be picked during the animation.
        for (int j = 1; j <= 7; ++j)
            if (j != i) frames[j]->setPosition(20000, 2000);
        back_button->setPosition(20000, 2000);
        more_button->setPosition(20000, 2000);

        auto burst = ParticleSystem::create("selectedCharacter.plist");
        // The frame hangs from its top edge at y = 656, so the burst at 512 is centred 144 design
        // units below that edge.
        burst->setPosition(391.999176f * sx, 512 * sy);
        burst->setScale(1.5f);
        particle = addChild(std::move(burst));

        // 0.2 s of moving and twice 0.5 s of scaling make 1.2 s, so the activity opens as the
        // animation ends.
        scheduleOnce(&Level_Screen::go_caresection, 1.2f);
        break;
    }
    return true;
}

void Level_Screen::onKeyReleased(KeyCode, Event*) {
    Director::get().replaceScene(character_selection::scene());
}

void Level_Screen::go_caresection(float) {
    // Loading_AD reads LevelNo to know what to open, so the choice has to outlive this scene.
    LevelNo = chosen;
    Brenvault::showInterstitialAds();
    Brenvault::hideIconAd();
    Brenvault::showBannerAdsTop();
    openActivity(chosen);
}
