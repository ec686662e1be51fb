#include "game/scenes/Exit_PopUp_Ad_View.h"

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/Sprite.h"
#include "engine/events/Listen.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/scenes/Level_Screen.h"

using namespace engine;

Exit_PopUp_Ad_View* Exit_PopUp_Ad_View::open_over(Node* activity, int view_code) {
    Which_View_Redirect = view_code;
    if (open_check != 0 || !activity) return nullptr;
    return activity->addChild(create(), 100);
}

bool Exit_PopUp_Ad_View::init() {
    if (!Layer::init()) return false;
    readDesignSize();

    Brenvault::hideIconAd();
    Brenvault::hideBannerAds();
    Brenvault::showRectangleBanner(static_cast<rectangleBannerPostion>(1));
    Brenvault::removeBrenvaultRewardListener();

    open_check = 1;

    // Catches the taps around the buttons so they never reach the activity.
    auto backdrop_item =
        MenuItemImage::create("trans-bg.png", "trans-bg.png", [this](Node* s) { bg_METHOD(s); });
    backdrop_item->setPosition(384 * sx, 512 * sy);
    backdrop_item->setScale(sx, sy);
    backdrop = addChild(Menu::create(backdrop_item), 0);
    backdrop->setPosition(0, 0);

    box = placeSprite(this, "Lt_exit_box.png", 382.999146f, 323.000122f, 2);

    yes_button = addChild(Sprite::create("YES.png"), 0);
    yes_button->setPosition(131.999313f * sx, 170.000183f * sy - 90);
    yes_button->setScale(sx, sy);

    more_button = addChild(Sprite::create("newMORE.png"), 0);
    more_button->setPosition(386.999176f * sx, 170.000183f * sy - 90);
    more_button->setScale(sx, sy);

    no_button = addChild(Sprite::create("NO.png"), 0);
    no_button->setPosition(635.999023f * sx, 170.000183f * sy - 90);
    no_button->setScale(sx, sy);

    listener =
        listenToTouches(this, {.swallow = true, .priorityOf = no_button});
    return true;
}

// Hit areas are the design positions in GL coordinates, not the (possibly squeezed) layer space.
bool Exit_PopUp_Ad_View::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = Director::get().convertToGL(touch->getLocationInView());
    if (more_button->getBoundingBox().containsPoint(p)) Brenvault::showMoreApps();
    if (yes_button->getBoundingBox().containsPoint(p)) {
        hold_this_touch();
        open_check = 0;
        if (Which_View_Redirect >= 3 && Which_View_Redirect <= 9) {
            Brenvault::hideRectangleBanner();
            Brenvault::showInterstitialAds();
            Brenvault::removeBrenvaultRewardListener();
            Director::get().replaceScene(Level_Screen::createScene());
        }
    }
    if (no_button->getBoundingBox().containsPoint(p)) {
        Brenvault::showBannerAdsTop();
        Brenvault::hideRectangleBanner();
        Brenvault::hideIconAd();
        open_check = 0;
        hold_this_touch();
        backdrop->setPosition(2000, 20000);
        yes_button->setPosition(2000, 20000);
        no_button->setPosition(2000, 20000);
        more_button->setPosition(2000, 20000);
        box->setPosition(2000, 20000);
        // A closed popup has no more use; it leaves the activity once this frame is done.
        runAction(RemoveSelf::create());
    }
    return true;
}

// YES and NO stop swallowing, yet the touch that pressed them must not reach the activity's
// buttons beneath (NO lies on a doctor tool, YES on the house's pillow button).
void Exit_PopUp_Ad_View::hold_this_touch() {
    listener->setSwallowTouches(true);
    stop_swallowing_after_touch = true;
}

void Exit_PopUp_Ad_View::onTouchEnded(Touch*, Event*) {
    if (stop_swallowing_after_touch) listener->setSwallowTouches(false);
}
